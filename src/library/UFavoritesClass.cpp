/*
 * Fills the favourites from a program's XML settings file and writes them back. Loading expands
 * the music folder mark, so the items hold the expanded path.
 */
#include "library/UFavoritesClass.h"

namespace quorlin {

void Tfavorites::LoadFromSettings(const QString& fAppName)
{
    static const QString musicFolderMark = "#MYMUSIC#";
    for (QStringList row : LoadFromXML(TXMLIO::XMLSettingsFileName(fAppName), "favorites//ROW")) {
        // Only the first mark in a path is expanded; a path without one is kept as it is.
        if (const qsizetype position = row[1].indexOf(musicFolderMark); position >= 0)
            row[1].replace(position, musicFolderMark.size(), MyMusicFolder());
        Items << TFavoriteRec{row[0], row[1]};
    }
}

bool Tfavorites::SaveToSettings(const QString& fAppName) const
{
    return UpdateXML(TXMLIO::XMLSettingsFileName(fAppName), "favorites");
}

void Tfavorites::AddDefault(const QString& fAppName, const QString& fLibrary)
{
    Tfavorites favorites;
    favorites.LoadFromSettings(fAppName);
    // Existing favourites are loaded first, so the default is added only to an empty list.
    if (favorites.Items.isEmpty())
        favorites.Items << TFavoriteRec{tr("Quorlin Library"), fLibrary};
    favorites.SaveToSettings(fAppName);
}

} // namespace quorlin
