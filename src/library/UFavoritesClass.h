#pragma once

#include "foundation/UListObjRootClass.h"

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
public:
    Tfavorites() : TListObjRoot({"name", "path"}) {}

    QString Line(qsizetype fIndex) const override { return FormatRow({Items[fIndex].Name, Items[fIndex].Path}); }

    /// Appends to the list.
    void LoadFromSettings(const QString& fAppName = ProductName);
    bool SaveToSettings(const QString& fAppName = ProductName) const;
    /// Makes the library a favourite when there is none yet.
    static void AddDefault(const QString& fAppName, const QString& fLibrary);
};

} // namespace quorlin
