// A collection of tagged FLAC files for the benchmarks that scan or browse a large library.
#pragma once

#include <QString>

namespace quorlin::bench {

inline constexpr int TracksPerAlbum = 12;

/// FLAC files without sound, twelve to an album, each album with a cover of its own.
void MakeCollection(const QString& fRoot, int fTracks);
/// Twelve tracks to an album as well, but in the formats of a collection that grew over the years: three albums in
/// five of FLAC, a quarter of MP3, a tenth of M4A, and a few of WMA, WAV and AIFF, each file with half a second of
/// sound and each album with a cover of its own in every file.
void MakeMixedCollection(const QString& fRoot, int fTracks);

} // namespace quorlin::bench
