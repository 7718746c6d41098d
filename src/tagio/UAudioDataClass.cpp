#include "tagio/UAudioDataClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyXMLClass.h"

#include <cstring>

namespace quorlin {

namespace {

/// ASCII that XML takes as it is, and that our escapes leave alone.
bool IsPlainAscii(QChar fCharacter)
{
    const char16_t code = fCharacter.unicode();
    return ((code >= ' ' && code < 0x80) || code == '\t' || code == '\n') && !TXMLIO::IsSpecialChar(fCharacter);
}

void AppendElement(QByteArray& fStream, const QByteArray& fName, const QString& fText)
{
    // Most values are such ASCII, and go in as they are; only the others are escaped and turned into UTF-8 first.
    const bool isPlain = std::ranges::all_of(fText, IsPlainAscii);
    const QByteArray text =
        isPlain ? QByteArray() : TXMLIO::EncodeSpecialChar(TXMLIO::WithoutForbiddenChars(fText), true).toUtf8();
    // In one piece, for an undo copy holds an element for each field of thousands of files.
    const qsizetype at = fStream.size();
    const qsizetype length = 2 * fName.size() + (isPlain ? fText.size() : text.size()) + 7;
    if (fStream.capacity() < at + length)
        fStream.reserve(std::max(2 * fStream.capacity(), at + length));
    fStream.resize(at + length);
    char* out = fStream.data() + at;
    const auto put = [&out](QByteArrayView fBytes) {
        if (!fBytes.isEmpty())
            std::memcpy(out, fBytes.data(), static_cast<size_t>(fBytes.size()));
        out += fBytes.size();
    };
    put("<");
    put(fName);
    put(">");
    if (isPlain) {
        for (const QChar character : fText)
            *out++ = static_cast<char>(character.unicode());
    } else {
        put(text);
    }
    put("</");
    put(fName);
    put(">\r\n");
}

QString DisplayLine(const QString& fName, const QVariant& fValue)
{
    return fName + ": " + fValue.toString() + '\r';
}

} // namespace

QString RatingInStars(const QString& fRating)
{
    bool isNumber = false;
    const double value = fRating.left(3).replace(',', '.').toDouble(&isNumber);
    if (!isNumber || !(value >= 0 && value < 120))
        return {};
    const int whole = static_cast<int>(value);
    return QString::number(whole > 5 ? whole / 20 : whole);
}

void TAudioDataRead::blank()
{
    Assign({});
}

void TAudioDataRead::Error()
{
    blank();
    Failed = true;
    for (const TEnumTags tag : {etTitle, etArtist, etAlbum, etGenre, etComposer})
        TagValues[tag] = QStringLiteral("Err.");
}

void TAudioDataRead::Assign(const TAudioDataRead& fSource)
{
    AssignFixed(fSource);
    AssignTags(fSource);
}

void TAudioDataRead::Intersection(const TAudioDataRead& fFirst, const TAudioDataRead& fSecond)
{
    for (const TEnumTags tag : AllTags)
        TagValues[tag] = fFirst[tag] == fSecond[tag] ? fFirst[tag] : QString();
}

TTagChanges TAudioDataRead::HasChanged(const TAudioDataRead& fSource) const
{
    TTagChanges changes;
    for (const TEnumTags tag : AllTags) {
        if (QStringView(TagValues[tag]).trimmed() != QStringView(fSource[tag]).trimmed()) {
            changes.Changed.Include(tag);
            changes.NewValues[tag] = TagValues[tag];
        }
    }
    return changes;
}

void TAudioDataRead::NormalizeTrackNumber()
{
    TagValues[etTrackNumber] = PadTwoDigits(TagValues[etTrackNumber]);
}

void TAudioDataRead::FormatNumberAndCount(const QString& fNumber, const QString& fCount, TEnumTags fNumberTag,
                                          TEnumTags fCountTag)
{
    const TNumberPair pair = fNumber.isEmpty() ? TNumberPair() : ParseNumberPair(fNumber).value_or(TNumberPair());
    const bool countIsUnset = fCount.isEmpty() || fCount == u"0" || fCount == u"00";
    const int count = pair.Second > 0 && countIsUnset ? pair.Second : StrToIntOrDefault(fCount, 0);
    TagValues[fNumberTag] = QString::number(pair.First);
    TagValues[fCountTag] = QString::number(count);
}

void TAudioDataRead::WriteXMLToStream(QByteArray& fStream, int fIndex, bool fRatingAsStored) const
{
    static const QByteArrayList names = ListEnumTags(false).join(' ').toLatin1().split(' ');

    fStream.append("<track>\r\n");
    if (fIndex != -1)
        AppendElement(fStream, "id", QString::number(fIndex));
    AppendElement(fStream, "Filename", ExtractFileName(FilePath));
    AppendElement(fStream, "FileDir", ExtractFilePath(FilePath));
    for (const TEnumTags tag : AllTags) {
        const bool inStars = tag == etRating && !fRatingAsStored;
        AppendElement(fStream, names[tag], inStars ? RatingInStars(TagValues[tag]) : TagValues[tag]);
    }
    fStream.append("</track>\r\n");
}

QString TAudioDataRead::Display() const
{
    const std::pair<const char*, QVariant> facts[] = {
        {"FilePath", FilePath},         {"FileDate", FileDate},
        {"FileSizeInKB", FileSizeInKB}, {"AudioType", AudioType},
        {"StrDuration", StrDuration},   {"DurationSec", DurationSec},
        {"BitRate", BitRate},           {"SampleRate", SampleRate},
        {"BitDepth", BitDepth},         {"Version", Version},
        {"ChannelMode", ChannelMode},   {"DateCreated", DateCreated},
        {"DateModified", DateModified}, {"DateLastAccessed", DateLastAccessed},
    };
    QString text;
    for (const auto& [name, value] : facts)
        text += DisplayLine(name, value);
    for (const TEnumTags tag : AllTags)
        text += DisplayLine(EnumTagName(tag), TagValues[tag]);
    return text;
}

void TAudioDataRead::SetCover(const TPictureStream& fPicture)
{
    CoverInMem = fPicture.Bytes;
    GraphicType = fPicture.Class;
    CoverWidth = fPicture.Size.width();
    CoverHeight = fPicture.Size.height();
}

void TAudioDataRead::LoadCoverFromFile()
{
    SetCover(LoadPictureFileToStream(TagValues[etPictureFileName]));
}

QString TAudioDataRead::PictureResize(int fSide)
{
    SetCover(FitPictureStream(CoverInMem, fSide));
    return GraphicClassExt(GraphicType);
}

TAudioDataWrite TAudioDataWrite::GivingBack(const TAudioDataRead& fNow, const TAudioDataRead& fBefore,
                                            TSetEnumTags fChanged)
{
    TAudioDataWrite record(fNow);
    record.LacksOwnTag = fBefore.LacksOwnTag;
    for (const TEnumTags tag : fChanged - TSetEnumTags{etPictureFileName}) {
        // A field that the file held only under another name, or in an older tag, had no key of its own.
        const bool wasElsewhere = fBefore.ReadElsewhere.Contains(tag);
        const QString value = wasElsewhere ? QString() : fBefore[tag];
        const bool isNumber = NumberTags.Contains(tag);
        // A text that the file held under its key, though empty, has left its form behind.
        const bool wasAbsent =
            (value.isEmpty() && (wasElsewhere || !fBefore.StoredForms.contains(tag))) || (isNumber && value == u"0");
        // "04" and "4" read as one number; only their stored texts tell them apart.
        const bool readsTheSame =
            (fNow[tag] == value || (isNumber && value.isEmpty() && fNow[tag] == u"0")) &&
            (!isNumber || wasElsewhere || fNow.StoredForms.value(tag) == fBefore.StoredForms.value(tag));
        // One that now reads the same only from another tag, as an ID3v1 comment behind a cleared one, or reads
        // empty from a frame that hides the other tag, is written all the same.
        if (readsTheSame && wasElsewhere == fNow.ReadElsewhere.Contains(tag))
            continue;
        record.Modify(tag, value);
        record.StoredForms.remove(tag);
        if (const auto form = fBefore.StoredForms.constFind(tag); form != fBefore.StoredForms.cend())
            record.StoredForms.insert(tag, *form);
        if (wasAbsent)
            record.GivenBackAbsent.Include(tag);
    }
    return record;
}

void TAudioDataWrite::blank()
{
    TAudioDataRead::blank();
    ClearRequests();
}

void TAudioDataWrite::ClearRequests()
{
    ToModify = {};
    EmbedCover = false;
    RemoveCover = false;
    RestorePictures = false;
    GivenBackAbsent = {};
}

void TAudioDataWrite::Assign(const TAudioDataWrite& fSource)
{
    TAudioDataRead::Assign(fSource);
    EmbedCover = fSource.EmbedCover;
    RemoveCover = fSource.RemoveCover;
}

void TAudioDataWrite::AssignAll(bool fModify)
{
    ToModify = fModify ? AllTags : TSetEnumTags();
    if (IsCoverEmbedded && !RemoveCover)
        ToModify.Exclude(etPictureFileName);
}

void TAudioDataWrite::AssignModify(TSetEnumTags fTags)
{
    if (fTags == AllTags)
        AssignAll(true);
    else
        ToModify = fTags;
}

TTagValues TAudioDataWrite::ModifiedValues(TSetEnumTags fTags) const
{
    TTagValues values;
    for (const TEnumTags tag : (fTags & ToModify))
        values[tag] = TagValues[tag];
    return values;
}

bool TAudioDataWrite::Embeddable() const
{
    return IsModified(etPictureFileName) && !TagValues[etPictureFileName].trimmed().isEmpty();
}

bool TAudioDataWrite::RemovableEmbedded() const
{
    return IsModified(etPictureFileName) && !Embeddable();
}

void TAudioDataWrite::Modify(TEnumTags fTag, const QString& fValue)
{
    TagValues[fTag] = fValue;
    ToModify.Include(fTag);
}

void TAudioDataWrite::UpdateaTag(TEnumTags fTag, const QString& fValue)
{
    ToModify = {};
    Modify(fTag, fValue);
}

QString TAudioDataWrite::Display() const
{
    QString text = TAudioDataRead::Display();
    for (const TEnumTags tag : AllTags)
        text += DisplayLine(EnumTagName(tag), IsModified(tag) ? "True" : "False");
    return text;
}

} // namespace quorlin
