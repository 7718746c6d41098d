#include "tagio/UAudioFileClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMyDates.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "tagio/UTagMaps.h"
#include "tagio/bytes/UBytes.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>

namespace quorlin {

namespace {

constexpr std::pair<TEnumTags, TEnumTags> NumberPairs[] = {{etTrackNumber, etTrackCount}, {etCDNumber, etCDCount}};

QString FileTypeName(TAudioContent fContent)
{
    // Literals, whose copies share their characters without counting them, on any thread.
    static const QString names[] = {QStringLiteral(""),           QStringLiteral("MP3"),  QStringLiteral("WMA"),
                                    QStringLiteral("APE"),        QStringLiteral("FLAC"), QStringLiteral("WAV"),
                                    QStringLiteral("OGG VORBIS"), QStringLiteral("MPP"),  QStringLiteral("AAC"),
                                    QStringLiteral("MP4/M4A"),    QStringLiteral("TTA"),  QStringLiteral("Wavpack"),
                                    QStringLiteral("AIFF")};
    return fContent == TAudioContent::Unknown ? TDMTrans::strgsUnknownFormat() : names[static_cast<int>(fContent)];
}

TPictureStream DescribePicture(const QByteArray& fBytes)
{
    // The codecs hand out the picture of the file before again when it is the same: its size is not read again.
    thread_local TPictureStream last;
    if (fBytes.constData() == last.Bytes.constData() && fBytes.size() == last.Bytes.size())
        return last;
    TPictureStream picture{GraphicClassOfContent(fBytes), fBytes, PictureStreamSize(fBytes)};
    if (fBytes.size() <= MostPictureBytesShared)
        last = picture;
    return picture;
}

/// "dd MMM yyyy hh:mm:ss" as QDateTime writes it, with the months' names of the C locale, without reading the format
/// anew for every file.
QString DayAndTimeText(const QDateTime& fTime)
{
    const QDate date = fTime.date();
    if (!fTime.isValid() || date.year() < 1000 || date.year() > 9999)
        return fTime.toString(u"dd MMM yyyy hh:mm:ss");
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QTime time = fTime.time();
    // Put digit by digit: formatting them costs more than the rest of a file's facts.
    char text[] = "dd MMM yyyy hh:mm:ss";
    const auto putDigits = [&text](int fAt, int fValue, int fCount) {
        for (int digit = fCount - 1; digit >= 0; --digit, fValue /= 10)
            text[fAt + digit] = static_cast<char>('0' + fValue % 10);
    };
    putDigits(0, date.day(), 2);
    std::memcpy(text + 3, months[date.month() - 1], 3);
    putDigits(7, date.year(), 4);
    putDigits(12, time.hour(), 2);
    putDigits(15, time.minute(), 2);
    putDigits(18, time.second(), 2);
    return QString::fromLatin1(text, sizeof text - 1);
}

bool ReadsTheSame(TEnumTags fTag, const QString& fValue, const QString& fInFile)
{
    if (fValue == fInFile)
        return true;
    if (NumberTags.Contains(fTag))
        return fValue.isEmpty() && fInFile == u"0";
    // An exported track list holds a rating of 80 as 4.
    return fTag == etRating && !fValue.isEmpty() && fValue == RatingInStars(fInFile);
}

} // namespace

void TAudioFile::SetFileName(const QString& fPath)
{
    oFileName = fPath;
    oError.clear();
    oState = TState::NotLoaded;
    oChanged = false;
}

bool TAudioFile::Fail(const QString& fReason)
{
    oError = fReason;
    return false;
}

bool TAudioFile::Prepare(TState fWanted)
{
    if (oState >= fWanted)
        return oState != TState::Failed;
    if (fWanted == TState::LoadedToWrite) {
        const std::optional<TPictureLoading> pictures = LoadTagToWrite();
        oState = !pictures                             ? TState::Failed
                 : *pictures == TPictureLoading::Whole ? TState::Loaded
                                                       : TState::LoadedToWrite;
    } else {
        const bool loaded = LoadTag(fWanted == TState::Loaded ? TPictureLoading::Whole : TPictureLoading::HeadsOnly);
        oState = loaded ? fWanted : TState::Failed;
    }
    return oState != TState::Failed;
}

// Reading

TAudioDataRead TAudioFile::GetAll(bool fWithCover)
{
    return Read(fWithCover, fWithCover ? TState::Loaded : TState::LoadedToRead);
}

TAudioDataRead TAudioFile::GetAllToWrite()
{
    return Read(false, TState::LoadedToWrite);
}

TAudioDataRead TAudioFile::Read(bool fWithCover, TState fWanted)
{
    SetFileName(oFileName);
    TAudioDataRead record;
    if (!Prepare(fWanted)) {
        record.Error();
        record.FilePath = oFileName;
        return record;
    }
    record = ReadFields();
    ReadFileFacts(record);
    ReadAudioProperties(record);
    record.IsCoverEmbedded = HasFrontCover();
    if (fWithCover && record.IsCoverEmbedded)
        record.SetCover(ReadCoverGraphic());
    else if (fWithCover)
        record.LoadCoverFromFile();
    // Every picture, a file without a front cover too, so that the Undo of a change of the cover gives back exactly
    // those that were there.
    if (fWithCover && KeepsStoredForms())
        record.StoredForms.insert(etPictureFileName, PicturesForm());
    return record;
}

void TAudioFile::ReadFileFacts(TAudioDataRead& fRecord) const
{
    fRecord.FilePath = oFileName;
    // The file is looked at only where its loading took no look at it.
    const std::optional<TFileFacts>* loaded = FactsOfLoading();
    std::optional<TFileFacts> looked;
    if (!loaded || !*loaded) {
        const QFileInfo file(oFileName);
        looked = TFileFacts{.Size = file.size(),
                            .Modified = file.lastModified(),
                            .Accessed = FileLastAccessTime(file),
                            .Born = FileCreationTime(file)};
    }
    const TFileFacts& facts = looked ? *looked : **loaded;
    fRecord.FileSizeInKB = static_cast<float>(std::rint(static_cast<double>(facts.Size) / 1024));
    fRecord.FileDate = fRecord.DateModified = facts.Modified;
    fRecord.DateCreated = facts.Born.isValid() ? facts.Born : facts.Modified;
    fRecord.DateLastAccessed = DayAndTimeText(facts.Accessed);
}

void TAudioFile::ApplyProperties(const TAudioProperties& fProperties, TAudioDataRead& fRecord)
{
    static const QString channelModes[] = {QStringLiteral("Unknown"), QStringLiteral("Mono"), QStringLiteral("Stereo"),
                                           QStringLiteral("Multi Ch.")};
    fRecord.AudioType = FileTypeName(fProperties.Content);
    fRecord.DurationSec = static_cast<float>(fProperties.Duration);
    fRecord.BitRate = fProperties.BitRate;
    fRecord.SampleRate = fProperties.SampleRate;
    fRecord.Version = fProperties.Version;
    fRecord.ChannelMode = channelModes[std::clamp(fProperties.Channels, 0, 3)];

    const bool isExact = fProperties.Content == TAudioContent::Flac || fProperties.Content == TAudioContent::Aiff;
    fRecord.BitDepth = isExact ? fProperties.BitDepth : 0;
    fRecord.StrDuration = DurationToMinSec(isExact ? fProperties.Duration : std::trunc(fProperties.Duration));
}

QString TAudioFile::Separator() const
{
    const QString separator = LineSeparator();
    return separator.isEmpty() ? DefaultLineSeparator : separator;
}

TAudioDataRead TAudioFile::ReadFields() const
{
    TAudioDataRead record;
    const QString separator = Separator();
    const auto readElsewhere = [&](TEnumTags fTag, QString& fValue) {
        if (const auto other = fValue.isEmpty() ? TextElsewhere(fTag) : std::nullopt; other && !other->isEmpty()) {
            fValue = *other;
            record.ReadElsewhere.Include(fTag);
        }
    };
    for (const TEnumTags tag : AllTags - NumberTags) {
        const TFieldKey key = KeyOf(tag);
        if (key.OnePerValue && !key.Name.isEmpty()) {
            // Mostly a field has one value at most, which is its text as it stands.
            const QStringList values = Values(key.Name);
            record[tag] = values.size() == 1 ? values.front() : values.join(separator);
        } else if (!key.Name.isEmpty()) {
            record[tag] = Text(key.Name);
        }
        readElsewhere(tag, record[tag]);
    }
    for (const TEnumTags tag : OnePerLineTags)
        record[tag].replace(separator, CRLF);
    // A year read from a full date keeps the date, so that giving back the year gives back the date.
    const QString date = record[etYear];
    record[etYear] = YearOf(date);
    if (record[etYear] != date)
        record.StoredForms.insert(etYear, date.toUtf8());

    for (const auto& [number, count] : NumberPairs) {
        const QString numberKey = KeyOf(number).Name;
        const QString countKey = KeyOf(count).Name;
        QString numberText = Text(numberKey);
        QString countText = countKey == numberKey ? QString() : Text(countKey);
        readElsewhere(number, numberText);
        if (countKey != numberKey)
            readElsewhere(count, countText);
        // Another program's "2/3" under its own name still holds the count once the number is under ours.
        if (countKey != numberKey && countText.isEmpty() && !numberText.contains('/')) {
            if (const auto other = TextElsewhere(number); other && other->contains('/')) {
                countText = SplitAtFirst(*other, "/", true).Right;
                record.ReadElsewhere.Include(count);
            }
        }
        // A count that comes with a number read elsewhere, as "2/3", was read there too.
        if (record.ReadElsewhere.Contains(number) && countText.isEmpty())
            record.ReadElsewhere.Include(count);
        record.FormatNumberAndCount(numberText, countText, number, count);
        if (countKey != numberKey && countText.isEmpty() && numberText.contains('/'))
            record.StoredForms.insert(count, PairOnlyForm(record[count]));
        // A number that the file writes otherwise than we would, as "03", comes back in its own text.
        // The plain text of a number always holds digits: one of blanks alone differs from it without a parse.
        const auto keepText = [&](TEnumTags fTag, const QString& fText) {
            const QString trimmed = fText.trimmed();
            if (!record.ReadElsewhere.Contains(fTag) && !record.StoredForms.contains(fTag) &&
                (trimmed.isEmpty() || trimmed != PlainNumberText(fText)))
                record.StoredForms.insert(fTag, NumberTextForm(fText));
        };
        keepText(number, numberText);
        keepText(count, countKey == numberKey ? numberText : countText);
    }
    return record;
}

std::optional<QString> TAudioFile::TextUnderCommonName(TEnumTags fTag, const QStringList& fMoreNames) const
{
    // Most fields have none, and are asked for file after file.
    static const std::array<QStringList, TagCount> commonNames = [] {
        std::array<QStringList, TagCount> names;
        names[etAlbumArtists] = {"ALBUMARTIST", "ALBUM ARTIST"};
        names[etCDNumber] = {"DISCNUMBER"};
        names[etCDCount] = {"DISCTOTAL", "TOTALDISCS"};
        names[etTrackCount] = {"TRACKTOTAL", "TOTALTRACKS"};
        return names;
    }();
    const QStringList& common = commonNames[fTag];
    if (fMoreNames.isEmpty() && common.isEmpty())
        return std::nullopt;
    const QString mapped = KeyOf(fTag).Name;
    for (const QString& name : fMoreNames.isEmpty() ? common : fMoreNames + common) {
        if (name.size() == mapped.size() && name.compare(mapped, Qt::CaseInsensitive) == 0)
            continue;
        if (const QStringList values = Values(name); !values.isEmpty())
            return values.join(Separator());
    }
    return std::nullopt;
}

QList<TRawTag> TAudioFile::ListAllTags()
{
    return Prepare(TState::LoadedToRead) ? RawTags() : QList<TRawTag>();
}

// Writing

void TAudioFile::UnflagUnchanged(TAudioDataWrite& fRecord)
{
    if (!Prepare(TState::LoadedToWrite))
        return;
    const bool changesCover = fRecord.Embeddable() ? fRecord.EmbedCover : fRecord.RemoveCover && HasFrontCover();
    const TAudioDataRead inFile = ReadFields();
    for (const TEnumTags tag : TSetEnumTags(fRecord.ToModify)) {
        if (ReadsTheSame(tag, fRecord[tag], inFile[tag]) && !(tag == etPictureFileName && changesCover))
            fRecord.ToModify.Exclude(tag);
    }
}

bool TAudioFile::SetAll(const TAudioDataWrite& fRecord)
{
    if (!Prepare(TState::LoadedToWrite))
        return false;
    // The record is copied only where the cover request changes it, as the embedding of a picture file does.
    std::optional<TAudioDataWrite> changed;
    if (fRecord.Failed ? Fail(tr("Its tags could not be read, so nothing was written."))
                       : ApplyCoverRequest(fRecord, changed) && WriteFields(changed ? *changed : fRecord)) {
        oChanged = oChanged || (changed ? *changed : fRecord).IsModified();
        return true;
    }
    oState = TState::Failed;
    return false;
}

bool TAudioFile::ApplyCoverRequest(const TAudioDataWrite& fRecord, std::optional<TAudioDataWrite>& fChanged)
{
    if (!TakesPictures())
        return true;
    if (fRecord.RestorePictures) {
        // Pictures of another file, or of a reading that kept none, would cost this one its own.
        if (fRecord.FilePath != oFileName || !fRecord.StoredForms.contains(etPictureFileName) ||
            !PutBackPictures(fRecord.StoredForms.value(etPictureFileName)))
            return Fail(tr("Its pictures could not be given back."));
        oChanged = true;
    } else if (fRecord.Embeddable() && fRecord.EmbedCover) {
        fChanged = fRecord;
        if (WriteCoverGraphic(fRecord[etPictureFileName]))
            (*fChanged)[etPictureFileName].clear(); // the file now holds the picture itself
        else
            fChanged->ToModify.Exclude(etPictureFileName);
    } else if (fRecord.RemovableEmbedded() && fRecord.RemoveCover) {
        RemoveAllFrontCovers();
    }
    return true;
}

bool TAudioFile::WriteFields(const TAudioDataWrite& fRecord)
{
    const auto valueOf = [&](TEnumTags fTag) {
        const QString date = fTag == etYear ? QString::fromUtf8(StoredFormOf(fRecord, fTag)) : QString();
        return !date.isEmpty() && YearOf(date) == fRecord[fTag] ? date : fRecord[fTag];
    };
    return std::ranges::all_of(fRecord.ToModify - NumberTags,
                               [&](TEnumTags fTag) {
                                   return WriteField(fTag, valueOf(fTag), fRecord.GivenBackAbsent.Contains(fTag));
                               }) &&
           std::ranges::all_of(NumberPairs,
                               [&](auto fPair) { return WriteNumberAndCount(fRecord, fPair.first, fPair.second); });
}

bool TAudioFile::WriteField(TEnumTags fTag, QString fValue, bool fGoesWhole)
{
    const TFieldKey key = KeyOf(fTag);
    if (key.Name.isEmpty() || !IsWritableKey(key.Name))
        return Fail(tr("The tag mapping gives \"%1\" the unusable key \"%2\".").arg(TagCaption(fTag), key.Name));
    if (fGoesWhole && fValue.isEmpty()) {
        RemoveKey(key.Name);
        return true;
    }
    if (OnePerLineTags.Contains(fTag))
        fValue.replace(CRLF, Separator());
    if (key.OnePerValue)
        SetValues(key.Name, SplitToList(fValue, Separator()));
    else
        SetText(key.Name, fValue);
    return true;
}

bool TAudioFile::WriteNumberAndCount(const TAudioDataWrite& fRecord, TEnumTags fNumber, TEnumTags fCount)
{
    if (!fRecord.ToModify.Intersects({fNumber, fCount}))
        return true;
    const QString numberKey = KeyOf(fNumber).Name;
    const QString stored = Text(numberKey);
    const bool shareOneTag = numberKey == KeyOf(fCount).Name;
    // Other programs store "3/12" where we have two tags; a new number must not cost the count. A count that the
    // file held only there, and is given back, goes back there alone, also where a change has left the number alone.
    const bool givesBackPairOnly = !shareOneTag && !stored.isEmpty() && fRecord.IsModified(fCount) &&
                                   StoredFormOf(fRecord, fCount) == PairOnlyForm(fRecord[fCount]);
    if (!shareOneTag && fRecord.IsModified(fCount)) {
        if (givesBackPairOnly)
            RemoveKey(KeyOf(fCount).Name);
        else if (!WriteField(fCount, KeptNumberText(fRecord, fCount, WithoutZero(fRecord[fCount])),
                             fRecord.GivenBackAbsent.Contains(fCount)))
            return false;
    }
    if (shareOneTag || stored.contains('/') || givesBackPairOnly) {
        // A number that was read from an older tag, as ID3v1's, joins a new count in place of a missing one.
        TAudioDataWrite record = fRecord;
        if (stored.isEmpty() && !fRecord.IsModified(fNumber) && fRecord.ReadElsewhere.Contains(fNumber))
            record.Modify(fNumber, fRecord[fNumber]);
        // Where one tag holds both, giving back the count gives back the text of the tag, as "1 of 2".
        const TEnumTags textOf = shareOneTag && !fRecord.IsModified(fNumber) ? fCount : fNumber;
        return WriteField(fNumber, KeptNumberText(fRecord, textOf, MergeNumberPair(stored, record, fNumber, fCount)));
    }
    return !fRecord.IsModified(fNumber) ||
           WriteField(fNumber, KeptNumberText(fRecord, fNumber, WithoutZero(fRecord[fNumber])),
                      fRecord.GivenBackAbsent.Contains(fNumber));
}

QByteArray TAudioFile::PairOnlyForm(const QString& fCount)
{
    return "pair " + fCount.toUtf8();
}

QByteArray TAudioFile::NumberTextForm(const QString& fText)
{
    return "text " + fText.toUtf8();
}

QString TAudioFile::PlainNumberText(const QString& fText)
{
    const TNumberPair pair = ParseNumberPair(fText).value_or(TNumberPair());
    return QString::number(pair.First) + (pair.Second > 0 ? '/' + QString::number(pair.Second) : QString());
}

QString TAudioFile::KeptNumberText(const TAudioDataWrite& fRecord, TEnumTags fTag, const QString& fValue) const
{
    const QByteArray form = StoredFormOf(fRecord, fTag);
    if (fValue.isEmpty() || !form.startsWith("text "))
        return fValue;
    const QString text = QString::fromUtf8(form.mid(5));
    return PlainNumberText(text) == PlainNumberText(fValue) ? text : fValue;
}

/// A record holds "0" for a number that the file lacks; written back, it must stay absent.
QString TAudioFile::WithoutZero(const QString& fNumber)
{
    const QString number = fNumber.trimmed();
    return StrToIntOrDefault(number, -1) == 0 ? QString() : number;
}

QString TAudioFile::MergeNumberPair(const QString& fStored, const TAudioDataWrite& fRecord, TEnumTags fNumber,
                                    TEnumTags fCount)
{
    auto [number, count] = SplitAtFirst(fStored, "/", true);
    // A pair that another program spells otherwise, as "3-12" or "1 of 2", is taken as it reads, so that the result
    // is not "3-12/13", which would read as the old count.
    if (!number.isEmpty() && !TryStrToInt(number)) {
        const TNumberPair pair = ParseNumberPair(fStored).value_or(TNumberPair());
        number = QString::number(pair.First);
        count = pair.Second > 0 ? QString::number(pair.Second) : QString();
    }
    if (fRecord.IsModified(fNumber)) {
        const auto [newNumber, countInNumber] = SplitAtFirst(fRecord[fNumber], "/", true);
        number = newNumber;
        count = countInNumber.isEmpty() ? count : countInNumber;
    }
    if (fRecord.IsModified(fCount))
        count = fRecord[fCount].trimmed();
    number = WithoutZero(number);
    count = WithoutZero(count);
    return count.isEmpty() ? number : (number.isEmpty() ? "0" : number) + '/' + count;
}

void TAudioFile::SetText(const QString& fKey, const QString& fText)
{
    QStringList values = Values(fKey).mid(1);
    if (!fText.isEmpty())
        values.prepend(fText);
    SetValues(fKey, values);
}

void TAudioFile::DeleteTag(const QString& fName)
{
    if (Prepare(TState::LoadedToWrite)) {
        RemoveTag(fName);
        oChanged = true;
    }
}

bool TAudioFile::SaveFile()
{
    if (oState == TState::Failed)
        return false;
    oChanged = oChanged && !StoreTag();
    CloseFile();
    return !oChanged;
}

// Covers

QString TAudioFile::MimeTypeOf(TGraphicClass fClass)
{
    return "image/" + (fClass == TGraphicClass::Jpeg ? "jpeg" : GraphicClassExt(fClass));
}

TPictureStream TAudioFile::ReadCoverGraphic()
{
    return Prepare(TState::Loaded) ? DescribePicture(FrontCover()) : TPictureStream();
}

QString TAudioFile::ResizeAlbumCover(TAudioDataRead& fRecord, int fSide)
{
    fRecord.SetCover(fRecord.IsCoverEmbedded ? FitPictureStream(ReadCoverGraphic().Bytes, fSide)
                                             : LoadFittedPictureFile(fRecord[etPictureFileName], fSide));
    return GraphicClassExt(fRecord.GraphicType);
}

bool TAudioFile::WriteCoverGraphic(const QString& fPictureFile, const QString& fDescription)
{
    const TPictureStream picture = LoadPictureFileToStream(fPictureFile);
    if (picture.IsEmpty())
        return Fail(tr("The picture \"%1\" cannot be read, so it was not embedded.").arg(fPictureFile));
    return WriteCover(picture, fDescription);
}

bool TAudioFile::WriteCoverGraphic(const QByteArray& fStream, const QString& fDescription)
{
    const TPictureStream picture = DescribePicture(fStream);
    return !picture.Size.isEmpty() && WriteCover(picture, fDescription);
}

bool TAudioFile::WriteCover(const TPictureStream& fPicture, const QString& fDescription)
{
    if (!TakesPictures() || !Prepare(TState::LoadedToWrite))
        return false;
    if (!ReplaceFrontCovers(fPicture, fDescription))
        return Fail(tr("Error while adding cover art."));
    return oChanged = true;
}

TEmbedResult TAudioFile::EmbedCoverGraphic(const QString& fPictureFile, bool fOverwrite, const QString& fDescription)
{
    if (!TakesPictures() || !QFileInfo::exists(fPictureFile))
        return TEmbedResult::Missing;
    if (!Prepare(TState::LoadedToWrite) || (!fOverwrite && HasFrontCover()))
        return TEmbedResult::NotEmbedded;
    return WriteCoverGraphic(fPictureFile, fDescription) ? TEmbedResult::Embedded : TEmbedResult::NotEmbedded;
}

void TAudioFile::RemovePicturesOfFile(bool fFrontCoversOnly)
{
    if (Prepare(TState::LoadedToWrite)) {
        RemovePictures(fFrontCoversOnly);
        oChanged = true;
    }
}

} // namespace quorlin
