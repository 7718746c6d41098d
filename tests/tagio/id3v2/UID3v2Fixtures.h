// Tags put together byte by byte.
#pragma once

#include "support/UCodecTestSupport.h"
#include "tagio/bytes/UBytes.h"
#include "tagio/id3v2/UID3v2TagClass.h"

namespace quorlin::test {

inline const QByteArray MpegAudio = "\xFF\xFB audio";

inline QByteArray Frame3(const QByteArray& fID, const QByteArray& fBody, quint16 fFlags = 0)
{
    return fID + ToBigEndian(fBody.size(), 4) + ToBigEndian(fFlags, 2) + fBody;
}

// Version 2.4 puts 7 bits into each size byte, so from 128 on the size differs from Frame3's: 200
// becomes 00 00 01 48.
inline QByteArray Frame4(const QByteArray& fID, const QByteArray& fBody, quint16 fFlags = 0)
{
    return fID + ToSynchsafe(fBody.size()) + ToBigEndian(fFlags, 2) + fBody;
}

inline QByteArray Tag(int fVersion, const QByteArray& fBody, quint8 fFlags = 0)
{
    // Version and flags share three bytes: version 4 with flags 0x10 gives 04 00 10. The size
    // leaves out this header of 10 bytes.
    return "ID3" + ToBigEndian(fVersion << 16 | fFlags, 3) + ToSynchsafe(fBody.size()) + fBody;
}

// A failed load fails the test but does not stop it; the tag is returned regardless.
inline TID3v2Tag LoadTag(const QString& fPath)
{
    TID3v2Tag tag;
    EXPECT_EQ(tag.LoadFromFile(fPath), TID3v2Result::Success);
    return tag;
}

inline TID3v2Result SaveTitle(const QString& fPath, const QString& fTitle)
{
    TID3v2Tag tag;
    // The result is ignored because the file may have no tag yet. Frames that are found go back
    // into the file with the new title.
    tag.LoadFromFile(fPath);
    tag.SetUnicodeText("TIT2", fTitle);
    return tag.SaveToFile(fPath);
}

/// Prints a Python expression over "t", the file's tag as mutagen reads it.
inline QByteArray AskMutagen(const QString& fPath, const QString& fExpression)
{
    const QString script = "import sys, mutagen, mutagen.id3\n"
                           "p = sys.argv[1]\n"
                           "t = mutagen.id3.ID3(p) if p.endswith('mp3') else mutagen.File(p).tags\n"
                           "print(%1)";
    return RunPython(script.arg(fExpression), {fPath}).trimmed();
}

} // namespace quorlin::test
