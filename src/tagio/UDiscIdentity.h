#pragma once

#include <QStringList>

namespace quorlin {

/// What album services know a disc by. Offsets are in sectors; they and the length include the two seconds of lead-in.
struct TDiscIdentity
{
    QList<int> Offsets;
    int Seconds = 0;

    // Each is empty for a disc without tracks.
    /// The CDDB disc id: eight hexadecimal digits.
    QString Id() const;
    /// The id, the number of tracks, their offsets and the seconds.
    QString Query() const;
    /// The offsets of the tracks and of the lead-out.
    QString TOC() const;
};

} // namespace quorlin
