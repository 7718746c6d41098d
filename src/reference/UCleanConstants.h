// The kinds of search of a cleaning run, and how they end.
#pragma once

#include <QString>

#include <array>

namespace quorlin {

enum TeCleanSearches { ecsComposer, ecsAlbumArtist, ecsComposition };

/// The status of one search for one track, shown as an icon in the grids.
enum TeCleanStatusGUI { ecstInactive, ecstNoInfo, ecstFound, ecstNotFound, ecstComposerNoCatalog, ecstManual };

/// The outcome of a failed query, as it is reported to the user.
enum TeCleanStatus { emcNotFound, emcSkipped, emcComposerNotFound, emcComposerNoCatalog, emcManual };

/// Indexed by TeCleanSearches.
using TCleanSearchesStatus = std::array<TeCleanStatusGUI, ecsComposition + 1>;

// What a packed answer gives in place of a name.
inline const QString NotFoundMarker = QStringLiteral("!NF!");
inline const QString ComposerNotFoundMarker = QStringLiteral("!NC!");
inline const QString ComposerNoCatalogMarker = QStringLiteral("!NG!");

/// From the code that a status column of the tag grid stores.
inline TeCleanStatusGUI CleanStatusFromGridCode(int fCode)
{
    constexpr std::array statuses{ecstInactive, ecstNotFound, ecstNoInfo, ecstComposerNoCatalog, ecstFound, ecstManual};
    return fCode > 0 && fCode < std::ssize(statuses) ? statuses[fCode] : ecstInactive;
}

inline TeCleanStatus CleanStatusFromAnswerName(const QString& fName)
{
    if (fName == ComposerNoCatalogMarker)
        return emcComposerNoCatalog;
    return fName == ComposerNotFoundMarker ? emcComposerNotFound : emcNotFound;
}

} // namespace quorlin
