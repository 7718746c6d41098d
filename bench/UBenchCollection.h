// A collection of tagged FLAC files for the benchmarks that scan or browse a large library.
#pragma once

#include <QString>

namespace quorlin::bench {

inline constexpr int TracksPerAlbum = 12;

/// FLAC files without sound, twelve to an album, each album with a cover of its own.
void MakeCollection(const QString& fRoot, int fTracks);

} // namespace quorlin::bench
