// Loads FLAC or Ogg FLAC metadata from any bytes, changes it, saves it and loads it again.
#include "UFuzzSupport.h"

#include "tagio/flac/UFlacTagClass.h"

#include <QBuffer>

using namespace quorlin;

extern "C" int LLVMFuzzerTestOneInput(const char* fData, size_t fSize)
{
    const QByteArray original(fData, fSize);
    QBuffer file;
    file.setData(original);
    file.open(QIODevice::ReadWrite);

    TFlacTag tag;
    tag.LoadFromStream(file, TPictureLoading::HeadsOnly);
    tag.LoadFromStream(file);
    tag.Bitrate();
    for (int index = 0; index < tag.CoverArtCount(); ++index)
        tag.GetCoverArt(index);
    const QString title(fSize % 300, 'x');
    tag.SetMultipleValues("TITLE", {title});
    if (tag.SaveToStream(file) != TFlacResult::Success) {
        Require(file.data() == original, "a refused file is untouched");
        return 0;
    }
    TFlacTag saved;
    Require(saved.LoadFromStream(file) == TFlacResult::Success, "a saved file loads");
    Require(saved.ReadFrameByNameAsText("TITLE") == title, "the title is saved");
    Require(saved.MetaBlocksCoverArts == tag.MetaBlocksCoverArts, "the pictures survive");
    Require(saved.aMetaBlockOther == tag.aMetaBlockOther, "the other blocks survive");
    // Where the stream's facts are no facts, the audio's offset is not told either.
    if (!tag.Valid())
        return 0;
    const QByteArray before = original.mid(tag.AudioOffset());
    const QByteArray after = file.data().mid(saved.AudioOffset());
    Require(tag.StreamType == fstOggFlac ? after.size() == before.size() : after == before, "the audio survives");
    return 0;
}
