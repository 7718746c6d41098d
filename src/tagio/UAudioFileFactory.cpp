// The static side of TAudioFile: which class serves which file, and the services that take a path.
#include "tagio/UAudioFileClass.h"

#include "foundation/UMyDates.h"
#include "foundation/UMySysutils.h"
#include "tagio/files/UContainerFileClass.h"
#include "tagio/files/UCorvaneFileClass.h"
#include "tagio/files/UFlacFileClass.h"
#include "tagio/files/UM4aFileClass.h"

#include <QFileInfo>

namespace quorlin {

namespace {

// The default values are the answer for an extension that matches no row: FormatOfExtension
// returns a plain TFormat(), so callers see eafUnknown and etgUnknown and need no separate "not
// found" result.
struct TFormat
{
    const char* Extension = "";
    TEnumAudioFormats Format = eafUnknown;
    TEnumTaggingModel Model = etgUnknown;
    TAudioContent Content = TAudioContent::Unknown;
};

// Extensions stand here without a dot, as FormatOfExtension compares them. Two rows may share a
// content, as m4a and mp4 do, but then they must also share the format, because GetFileAudioType
// stops at the first match. SupportedTypes lists the rows in this order.
constexpr TFormat Formats[] = {
    {"flac", eafflac, etgVorbis, TAudioContent::Flac}, {"mp3", eafmp3, etgID3V2, TAudioContent::Mp3},
    {"m4a", eafm4a, etgApple, TAudioContent::Mp4},     {"wma", efawma, etgWma, TAudioContent::Wma},
    {"ape", eafApe, etgVorbis, TAudioContent::Ape},    {"mp4", eafm4a, etgApple, TAudioContent::Mp4},
    {"wav", eafwav, etgID3V2, TAudioContent::Wav},     {"aif", eafaiff, etgID3V2, TAudioContent::Aiff},
    {"aiff", eafaiff, etgID3V2, TAudioContent::Aiff},
};

TFormat FormatOfExtension(const QString& fExtension)
{
    // Asked for every file of a batch: compared in place, without a lower-case copy.
    const QStringView trimmed = QStringView(fExtension).trimmed();
    // Only one leading dot is dropped: " .MP3 " becomes "MP3" and matches, while "..mp3" keeps a
    // dot and matches nothing. An empty extension also stays empty and matches no row.
    const QStringView extension = trimmed.sliced(trimmed.startsWith('.') ? 1 : 0);
    const auto found = std::ranges::find_if(Formats, [&](const TFormat& fFormat) {
        return extension.compare(QLatin1StringView(fFormat.Extension), Qt::CaseInsensitive) == 0;
    });
    return found == std::end(Formats) ? TFormat() : *found;
}

} // namespace

TEnumAudioFormats TAudioFile::DefineAudioTypeFromExt(const QString& fExtension)
{
    return FormatOfExtension(fExtension).Format;
}

TEnumAudioFormats TAudioFile::DefineAudioType(const QString& fPath)
{
    return DefineAudioTypeFromExt(ExtractFileExt(fPath));
}

TEnumTaggingModel TAudioFile::DefineTaggingModel(const QString& fPath)
{
    return FormatOfExtension(ExtractFileExt(fPath)).Model;
}

TEnumAudioFormats TAudioFile::GetFileAudioType(const QString& fPath)
{
    // No row has the content Unknown, so a file whose content is not recognized falls through to
    // eafUnknown.
    const auto found = std::ranges::find(Formats, AnalyzeAudioFile(fPath).Content, &TFormat::Content);
    return found == std::end(Formats) ? eafUnknown : found->Format;
}

QString TAudioFile::SupportedTypes()
{
    QStringList extensions;
    for (const TFormat& format : Formats)
        extensions.append(format.Extension);
    return extensions.join('~');
}

std::unique_ptr<TAudioFile> TAudioFile::AudioType(TEnumAudioFormats fFormat)
{
    // MP3, WAV and AIFF share one class and differ only in the tag map that they hand to it. The
    // switch has no default, so a compiler can warn when a new format lacks its case.
    switch (fFormat) {
    case eafflac:
        return std::make_unique<TFlacFileCorvane>();
    case eafmp3:
        return std::make_unique<TCorvane>(TagMaps().Mp3TagMap);
    case eafwav:
        return std::make_unique<TCorvane>(TagMaps().WavTagMap);
    case eafaiff:
        return std::make_unique<TCorvane>(TagMaps().AifTagMap);
    case eafm4a:
    case eafmp4:
        return std::make_unique<TM4aFile>();
    case efawma:
        return std::make_unique<TWmaFile>();
    case eafApe:
        return std::make_unique<TAPEFile>();
    case eafUnknown:
        break;
    }
    return nullptr;
}

std::unique_ptr<TAudioFile> TAudioFile::ForFile(const QString& fPath)
{
    // The extension alone picks the class; the content is not looked at. A folder named "x.mp3"
    // fails isFile and gives null, just as an unknown extension does.
    auto file = QFileInfo(fPath).isFile() ? AudioType(DefineAudioType(fPath)) : nullptr;
    if (file)
        file->SetFileName(fPath);
    return file;
}

std::optional<TAudioDataWrite> TAudioFile::GetTags(const QString& fPath, bool fWithCover)
{
    const auto file = ForFile(fPath);
    if (!file)
        return std::nullopt;
    // GetAll returns a record even on failure, so its Failed mark has to be turned into an empty
    // result here.
    const TAudioDataWrite record(file->GetAll(fWithCover));
    return record.Failed ? std::nullopt : std::optional(record);
}

bool TAudioFile::SetTags(const QString& fPath, TAudioDataWrite fRecord, bool fWithCover)
{
    const auto file = ForFile(fPath);
    if (!file)
        return false;
    // The order matters: all fields are flagged first, then those that read the same lose the
    // flag, then SetAll writes the rest. A stored "2004-05-17" that reads as "2004" thus survives
    // a record that says "2004".
    fRecord.AssignAll(true);
    file->UnflagUnchanged(fRecord);
    if (!file->SetAll(fRecord))
        return false;
    if (fWithCover)
        file->WriteCoverGraphic(fRecord.CoverInMem); // a track without a cover is no failure
    // SetAll reports a picture that it could not embed through LastError alone, so the text is
    // checked as well. False can therefore also mean that the file was saved but an error
    // remained.
    return file->SaveFile() && file->LastError().isEmpty();
}

QImage TAudioFile::GetEmbeddedCover(const QString& fPath)
{
    const auto file = ForFile(fPath);
    return file ? file->GetEmbeddedCover() : QImage();
}

QDateTime TAudioFile::GetDurationTDateTime(const QString& fPath)
{
    // The cast drops any fraction, so 215.9 seconds count as 215.
    return SecondsToTime(static_cast<qint64>(AnalyzeAudioFile(fPath).Duration));
}

} // namespace quorlin
