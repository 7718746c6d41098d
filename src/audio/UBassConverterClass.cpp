/*
 * Encodes one sound file to MP3, whole or only its first seconds. SetFileName opens the source and
 * ConvertToMp3 uses it up, so each conversion needs a SetFileName before it. For an excerpt,
 * TExcerpt wraps the source and the encoder reads it like any other.
 */
#include "audio/UBassConverterClass.h"

#include "audio/UBassPlayerClass.h"
#include "audio/UEncoder.h"
#include "platform/desktop/UReplacingFileClass.h"

namespace quorlin {

namespace {

/// The first seconds of another source, of which the last fades to silence.
class TExcerpt : public TSoundSource
{
public:
    // The end is counted in frames: 30 seconds at 44100 Hz make 1323000. A negative length counts
    // as 0.
    TExcerpt(std::unique_ptr<TSoundSource> fSource, int fSeconds)
        : oSource(std::move(fSource)), oEnd(qint64{std::max(fSeconds, 0)} * oSource->Format().SampleRate)
    {}

    TSoundFormat Format() const override { return oSource->Format(); }
    qint64 Length() const override { return std::min(oEnd, oSource->Length()); }

    TSoundError Read(TSamples& fSamples) override
    {
        fSamples.clear();
        // At the end nothing more is read, and the caller gets an empty buffer without an error.
        if (const TSoundError error = oPosition < oEnd ? oSource->Read(fSamples) : TSoundError{})
            return error;
        const TSoundFormat format = Format();
        fSamples.resize(std::min<qint64>(fSamples.size(), (oEnd - oPosition) * format.Channels));
        for (size_t index = 0; index < fSamples.size(); ++index) {
            // Dividing by the channels gives all samples of a frame the same factor. With 22050
            // frames left at 44100 Hz, the sound is at half its level.
            const qint64 framesLeft = oEnd - oPosition - index / format.Channels;
            if (framesLeft < format.SampleRate)
                fSamples[index] = fSamples[index] * framesLeft / format.SampleRate;
        }
        oPosition += fSamples.size() / format.Channels;
        return {};
    }

    TSoundError Seek(qint64 fFrame) override
    {
        oPosition = std::min(fFrame, oEnd);
        return oSource->Seek(oPosition);
    }

private:
    std::unique_ptr<TSoundSource> oSource;
    qint64 oEnd;
    qint64 oPosition = 0;
};

} // namespace

bool TBassConverter::SetFileName(const QString& fFileName)
{
    TOpenedSound opened = OpenStream(fFileName);
    oSource = std::move(opened.Source);
    SetError(opened.Error);
    return oSource != nullptr;
}

bool TBassConverter::ConvertToMp3(const QString& fOutputFileName, TenumMP3Quality fMP3Quality, int fSeconds)
{
    // Taking the source out of the member releases it on every return.
    std::unique_ptr<TSoundSource> source = std::move(oSource);
    if (!source)
        return false;
    if (fSeconds != WholeFile)
        source = std::make_unique<TExcerpt>(std::move(source), fSeconds);

    const auto report = [this](int fPercent) {
        if (CB_Progress)
            CB_Progress(fPercent);
        // False tells the encoder to stop.
        return !oCancelOp;
    };
    TReplacingFile target(fOutputFileName);
    TEncodeResult result = EncodeSound(*source, {easmp3, fMP3Quality}, target, report);
    // A failed commit is entered before SetError, so that ErrorString tells of it too.
    if (result.Succeeded() && !target.Commit())
        result.Error = {TSoundFault::CannotCreateFile, target.Error()};
    SetError(result.Error);
    report(0);
    return result.Succeeded();
}

} // namespace quorlin
