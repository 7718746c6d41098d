#pragma once

#include "tagio/bytes/UBytes.h"

#include <QIODevice>

#include <optional>

namespace quorlin::id3v2 {

/// The ten bytes with which every tag begins. A footer is as long.
struct THeader
{
    static constexpr qint64 Length = 10;
    enum TFlag : quint8 { Unsynchronised = 0x80, ExtendedOrCompressed = 0x40, Experimental = 0x20, Footer = 0x10 };

    quint8 MajorVersion = 0;
    quint8 MinorVersion = 0;
    quint8 Flags = 0;
    /// With the header, without a footer.
    qint64 TagLength = 0;

    bool IsSupported() const { return MajorVersion >= 2 && MajorVersion <= 4; }

    static std::optional<THeader> Parse(const QByteArray& fBytes);
    QByteArray Stored() const;
};

/// The length of the tag at this offset, with the footer that it announces if that is really there.
qint64 OccupiedLength(QIODevice& fStream, qint64 fOffset, const THeader& fHeader);

} // namespace quorlin::id3v2
