#pragma once

#include "library/database/UDBFirebirdClass.h"
#include "tagio/UTrackFields.h"

namespace quorlin {

/// The library data module. Each program creates one at its start and hands LibDBobj to all that needs the library.
class TDM
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TDM)

public:
    /// Connects to the library of the program's settings, and sees to it that there is a favourite.
    TDM() { InitialiseDBobj(); }

    TDBFirebirdIBDAC LibDBobj;
    /// Called with True after an upgrade, for the owner to fill the new library.
    std::function<void(bool)> CB_reconstitutelib;

    /// Connects unless that file is the connected one, and gives its name.
    std::optional<QString> DBConnection(const QString& fPath);

    /// The library's distinct values of a field that begin with the text, or with a "*" in it contain it, in order.
    /// None for a field that is not picked from the library.
    QStringList PickFromLibOther(TEnumTags fTag, const QString& fSearch);
    /// The same, into the third field of a table in memory.
    bool PickFromLibOther(TEnumTags fTag, const QString& fSearch, TDataset& fItems);

    /// Replaces the connected library by an empty one of the present structure; only its screen settings are kept.
    /// After a failure the old library is in its place.
    bool BatchMoveToNewDBStructure(const TMethod1String& fProgress);

private:
    void InitialiseDBobj();
    bool FillFromTemplate(const QString& fFile, const QList<QVariantList>& fScreenSettings,
                          const TMethod1String& fReport);
};

} // namespace quorlin
