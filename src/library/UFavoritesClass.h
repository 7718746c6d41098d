#pragma once

#include "foundation/UListObjRootClass.h"

#include <QCoreApplication>

namespace quorlin {

struct TFavoriteRec
{
    QString Name;
    QString Path;

    bool operator==(const TFavoriteRec&) const = default;
};

/// The favourite libraries, which each program keeps in its own settings file.
class Tfavorites : public TListObjRoot<TFavoriteRec>
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::Tfavorites)

public:
    Tfavorites() : TListObjRoot({"name", "path"}) {}

    QString Line(qsizetype fIndex) const override { return FormatRow({Items[fIndex].Name, Items[fIndex].Path}); }

    /// Appends to the list.
    void LoadFromSettings(const QString& fAppName = ProductName);
    bool SaveToSettings(const QString& fAppName = ProductName) const;
    /// Makes the library a favourite when there is none yet, named in the language of the moment.
    static void AddDefault(const QString& fAppName, const QString& fLibrary);
};

} // namespace quorlin
