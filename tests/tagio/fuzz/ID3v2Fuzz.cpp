// Loads a tag from any bytes, changes it, saves it and loads it again.
#include "UFuzzSupport.h"

#include "platform/desktop/UFileSystem.h"
#include "tagio/id3v2/UID3v2TagClass.h"

#include <QTemporaryDir>

using namespace quorlin;

namespace {

// Calls each reader on each frame, whatever the frame's ID, so that every parser also meets bodies
// that were never meant for it. The results are dropped; only a crash counts.
void ReadEverything(const TID3v2Tag& fTag)
{
    for (int index = 0; index < fTag.FrameCount(); ++index) {
        fTag.GetUnicodeTextMultiple(index);
        fTag.GetUnicodeComment(index);
        fTag.GetUnicodeUserDefinedTextInformation(index);
        fTag.GetUnicodeCoverPictureStream(index);
        fTag.GetPopularimeter(index);
    }
}

// Joins ID and content, in order, for the frames that can be written. Flags and stored form are
// left out of the comparison.
QList<QByteArray> WritableContents(const TID3v2Tag& fTag)
{
    QList<QByteArray> contents;
    for (const TID3v2Frame& frame : fTag.Frames) {
        if (frame.IsWritable())
            contents += frame.ID.Bytes().toByteArray() + frame.Content();
    }
    return contents;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* fData, size_t fSize)
{
    static const QTemporaryDir folder;
    const QString path = folder.filePath("track.mp3");
    const QByteArray original(fData, fSize);
    // The file lives only within this statement, so it is closed and its bytes are written before
    // the tag is loaded.
    if (QFile file(path); !file.open(QIODevice::WriteOnly) || file.write(original) != original.size())
        return 0;

    TID3v2Tag tag;
    tag.LoadFromFile(path, TPictureLoading::HeadsOnly);
    // The full load must come last, as a tag without its pictures cannot be saved.
    tag.LoadFromFile(path);
    ReadEverything(tag);
    tag.SetUnicodeText("TIT2", QString(fSize % 50, QChar(0xFF)));
    tag.PaddingToWrite = fSize % 7;
    if (tag.SaveToFile(path) != TID3v2Result::Success) {
        Require(ReadWholeFile(path) == original, "a refused file is untouched");
        return 0;
    }
    TID3v2Tag saved;
    Require(saved.LoadFromFile(path) == TID3v2Result::Success, "a saved tag loads");
    Require(WritableContents(saved) == WritableContents(tag), "a saved tag has the same frames");
    return 0;
}
