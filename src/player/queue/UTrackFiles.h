// From files and folders to tracks, and from a track to its pictures.
#pragma once

#include "library/UTrackRecord.h"

#include <QImage>
#include <QStringList>

#include <functional>

namespace quorlin {

/// The audio files among the paths and below the folders, each once, sorted ignoring case.
QStringList ExpandPlaylistLines(const QStringList& fPaths);
/// Without those whose tags cannot be read. Events are pumped meanwhile.
TTrackList ReadTracks(const QStringList& fFiles);

/// The embedded picture, else the one that the tags name, else the album's in the track's folder; null without any.
QImage FindTrackCover(const TTrack& fTrack);

/// The cover of that digest in the connected library; null without one.
using TLibraryCover = std::function<QImage(const QString& fMD5)>;
/// The library's small copy where there is one, which spares reading the file.
QImage FetchThumbnail(const TTrack& fTrack, const TLibraryCover& fLibraryCover);

} // namespace quorlin
