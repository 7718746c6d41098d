#include "tagio/UAudioDataClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyXMLClass.h"

#include <array>
#include <cstring>
#include <vector>

namespace quorlin {

namespace {

/// ASCII that XML takes as it is and that our escapes leave alone. The table asks the escaping which characters it
/// escapes.
const std::array<bool, 0x80>& PlainAscii()
{
    static const auto plain = [] {
        std::array<bool, 0x80> table{};
        for (char16_t code = 0; code < 0x80; ++code)
            table[code] = (code >= ' ' || code == '\t' || code == '\n') && !TXMLIO::IsSpecialChar(QChar(code));
        return table;
    }();
    return plain;
}

/// Puts the UTF-8 of the text, as long as it needs no escape and no removal: plain ASCII, and characters below the
/// surrogates beyond ASCII. Null at the first character that does, for the escaping to take over.
char* PutPlainUtf8(char* fOut, QStringView fText)
{
    const std::array<bool, 0x80>& plain = PlainAscii();
    for (const QChar character : fText) {
        const char16_t code = character.unicode();
        if (code < 0x80) {
            if (!plain[code])
                return nullptr;
            *fOut++ = static_cast<char>(code);
        } else if (code < 0x800) {
            *fOut++ = static_cast<char>(0xC0 | code >> 6);
            *fOut++ = static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0xD800) {
            *fOut++ = static_cast<char>(0xE0 | code >> 12);
            *fOut++ = static_cast<char>(0x80 | (code >> 6 & 0x3F));
            *fOut++ = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            return nullptr;
        }
    }
    return fOut;
}

QByteArray Escaped(const QString& fText)
{
    return TXMLIO::EncodeSpecialChar(TXMLIO::WithoutForbiddenChars(fText), true).toUtf8();
}

/// Puts a track's elements into a stream through a pointer, for an undo copy holds an element for each field of
/// thousands of files. Room is made ahead for several elements at a time, and the stream gets its true size at the end.
class TElementWriter
{
public:
    explicit TElementWriter(QByteArray& fStream) : oStream(fStream), oAt(fStream.size()) {}
    ~TElementWriter() { oStream.resize(oAt); }
    Q_DISABLE_COPY_MOVE(TElementWriter)

    void Put(QByteArrayView fBytes)
    {
        MakeRoom(fBytes.size());
        oAt = Put(oStream.data() + oAt, fBytes) - oStream.constData();
    }

    /// Most values need no escape and go in as their UTF-8 at once; only the others are escaped first, or given as
    /// they are already.
    void Element(const QByteArray& fName, const QString& fText, const QByteArray* fEscaped = nullptr)
    {
        const auto head = [&](char* fOut) { return Put(Put(Put(fOut, "<"), fName), ">"); };
        char* out = nullptr;
        if (!fEscaped) {
            MakeRoom(2 * fName.size() + 3 * fText.size() + 7);
            out = PutPlainUtf8(head(oStream.data() + oAt), fText);
        }
        if (!out) {
            const QByteArray text = fEscaped ? QByteArray() : Escaped(fText);
            const QByteArray& bytes = fEscaped ? *fEscaped : text;
            MakeRoom(2 * fName.size() + bytes.size() + 7);
            out = Put(head(oStream.data() + oAt), bytes);
        }
        out = Put(Put(Put(out, "</"), fName), ">\r\n");
        oAt = out - oStream.constData();
    }

    /// An element's tags, "<name>" and "</name>" with the line's end.
    struct TTags
    {
        QByteArray Open;
        QByteArray Close;
    };
    static TTags TagsOf(const QByteArray& fName) { return {'<' + fName + '>', "</" + fName + ">\r\n"}; }

    /// The same as Element, for the many elements of a few names.
    void Element(const TTags& fTags, const QString& fText)
    {
        const qsizetype tagsSize = fTags.Open.size() + fTags.Close.size();
        MakeRoom(tagsSize + 3 * fText.size());
        char* out = PutPlainUtf8(Put(oStream.data() + oAt, fTags.Open), fText);
        if (!out) {
            const QByteArray text = Escaped(fText);
            MakeRoom(tagsSize + text.size());
            out = Put(Put(oStream.data() + oAt, fTags.Open), text);
        }
        oAt = Put(out, fTags.Close) - oStream.constData();
    }

private:
    static char* Put(char* fOut, QByteArrayView fBytes)
    {
        if (!fBytes.isEmpty())
            std::memcpy(fOut, fBytes.data(), static_cast<size_t>(fBytes.size()));
        return fOut + fBytes.size();
    }

    void MakeRoom(qsizetype fBytes)
    {
        if (oStream.size() - oAt >= fBytes)
            return;
        constexpr qsizetype ahead = 4096;
        const qsizetype size = oAt + std::max(fBytes, ahead);
        if (oStream.capacity() < size)
            oStream.reserve(std::max(2 * oStream.capacity(), size));
        oStream.resize(size);
    }

    QByteArray& oStream;
    /// Where the next byte goes; the stream's bytes from there on are only room.
    qsizetype oAt;
};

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

void TAudioDataRead::Assign(TAudioDataRead&& fSource)
{
    static_cast<TAudioFacts&>(*this) = std::move(static_cast<TAudioFacts&>(fSource));
    TagValues = std::move(fSource.TagValues);
    ReadElsewhere = fSource.ReadElsewhere;
    StoredForms = std::move(fSource.StoredForms);
    LacksOwnTag = fSource.LacksOwnTag;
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
    static const std::vector<TElementWriter::TTags> tags = [] {
        std::vector<TElementWriter::TTags> all;
        for (const QByteArray& name : ListEnumTags(false).join(' ').toLatin1().split(' '))
            all.push_back(TElementWriter::TagsOf(name));
        return all;
    }();

    TElementWriter writer(fStream);
    writer.Put("<track>\r\n");
    if (fIndex != -1)
        writer.Element("id", QString::number(fIndex));
    writer.Element("Filename", ExtractFileName(FilePath));
    // Its slashes are escaped, and the files of a folder follow one another.
    thread_local QString lastFolder;
    thread_local QByteArray lastFolderEscaped;
    if (const QString folder = ExtractFilePath(FilePath); folder != lastFolder) {
        lastFolderEscaped = Escaped(folder);
        lastFolder = folder;
    }
    writer.Element("FileDir", lastFolder, &lastFolderEscaped);
    for (const TEnumTags tag : AllTags) {
        const bool inStars = tag == etRating && !fRatingAsStored;
        writer.Element(tags[tag], inStars ? RatingInStars(TagValues[tag]) : TagValues[tag]);
    }
    writer.Put("</track>\r\n");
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
