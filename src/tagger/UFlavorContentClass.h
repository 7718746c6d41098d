#pragma once

#include "library/UPickListClasses.h"

namespace quorlin {

/// A header of a pick tree, such as an instrument family, with its members.
struct TFlavorHeader
{
    QString Name;
    QStringList Members;

    bool operator==(const TFlavorHeader&) const = default;
};
using TFlavorTree = QList<TFlavorHeader>;

/// What a flavor file holds, in the form that its editor shows: periods, and the trees of genres and instruments
/// with two levels each.
struct TFlavorContent
{
    QStringList Periods;
    TFlavorTree Styles;
    TFlavorTree Instruments;

    /// Nothing for a file that is missing or cannot be read.
    static std::optional<TFlavorContent> Load(const QString& fFile);
    /// The blocks of the file, for TFlavors::WriteXmlFlavorFile.
    QStringList Lines() const;

    /// Deeper levels go into the members of their header; the root row is left out.
    static TFlavorTree TreeOf(const TCodedList& fList);
    /// Headers are coded "01", "02"; the members of the first "01.01", "01.02".
    static void FillList(TCodedList& fList, const TFlavorTree& fTree);
};

} // namespace quorlin
