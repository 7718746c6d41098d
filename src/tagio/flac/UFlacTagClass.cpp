/*
 * Keeps the comments and pictures of a FLAC file in memory, where they are looked up and edited,
 * and writes them back. The loading methods all end in Load, which takes a TFlacLayout apart into
 * fields, picture blocks and other blocks. The saving methods share Save, which plans one edit and
 * either overwrites bytes in place or calls the rewrite it was given, for a file or a buffer. The
 * layout from loading is handed on to the first save and then dropped. How the pictures were
 * loaded decides whether a save is possible at all.
 */
#include "tagio/flac/UFlacTagClass.h"

#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "tagio/flac/UFlacWriter.h"

#include <QBuffer>
#include <QDateTime>

#include <algorithm>
#include <climits>
#include <cmath>

namespace quorlin {

using enum TFlacResult;

namespace {

constexpr auto DefaultVendor = "reference libFLAC 1.1.0 20030126";

/// ASCII without small letters, as names are read.
bool IsPlainCapitals(QStringView fText)
{
    // An empty text passes too, which is why the name is tested for emptiness before its first
    // character is read.
    return std::ranges::all_of(
        fText, [](QChar fChar) { return fChar.unicode() < 0x80 && (fChar.unicode() < 'a' || fChar.unicode() > 'z'); });
}

/// The name must outlive the test.
auto IsNamed(const QString& fName)
{
    // Names are compared file after file. Texts that ignore case are equal only at the same length, and two of plain
    // capitals only when they are the same; only the rest needs the comparison of their cases.
    return [fName = QStringView(fName), plain = IsPlainCapitals(fName)](const TVorbisComment& fField) {
        if (fField.Name.size() != fName.size())
            return false;
        if (plain && !fName.isEmpty()) {
            // Most names of the same length differ in their first characters already: one in ASCII matches only in
            // its capital. Others may fold to one, as the Kelvin sign does.
            const char16_t first = fField.Name.front().unicode();
            // Looking for "TITLE", a field "album" of the same length is turned down here, since
            // its 'a' becomes 'A' and not 'T'.
            if (first < 0x80 && (first >= 'a' && first <= 'z' ? first - 'a' + 'A' : first) != fName.front().unicode())
                return false;
        }
        if (plain && IsPlainCapitals(fField.Name))
            return fField.Name == fName;
        return fField.Name.compare(fName, Qt::CaseInsensitive) == 0;
    };
}

// An index outside the list changes nothing and returns false.
template <typename TItem>
bool RemoveAt(QList<TItem>& fList, int fIndex)
{
    const bool exists = fIndex >= 0 && fIndex < fList.size();
    if (exists)
        fList.removeAt(fIndex);
    return exists;
}

// Gives the index of the first match, or -1.
template <typename TPredicate>
int FindField(const QList<TVorbisComment>& fFields, TPredicate fMatches)
{
    const auto found = std::ranges::find_if(fFields, fMatches);
    return found == fFields.end() ? -1 : found - fFields.begin();
}

TFlacResult RewriteFile(TTagFile& fFile, const TFlacEdit& fEdit)
{
    if (IsFileLocked(fFile.FileName()))
        return Locked;
    TReplacingFile target(fFile.FileName());
    const auto sink = [&target](QByteArrayView fBytes) { return target.Write(fBytes); };
    // Commit comes only after the whole new content was accepted, so a failure on the way does not
    // put a partial file in place.
    if (WriteEditedFlac(fFile, fEdit, sink) && target.Commit())
        return Success;
    // When the target is still in order, the fault lies in reading or editing the source, and its
    // error text is the one to report.
    NoteWriteFailure(target.Ok() ? fFile.errorString() : target.Error());
    return target.Ok() ? Failed : WriteFailed;
}

} // namespace

void TFlacTag::Clear()
{
    // The write options, such as PaddingSizeToWrite and ForceReWrite, are not touched and hold
    // across loads.
    Tags.clear();
    VendorString.clear();
    MetaBlocksCoverArts.clear();
    aMetaBlockOther.clear();
    StreamType = fstUnknown;
    Loaded = oExists = oLacksPictureData = oPicturesLeftInFile = oCommentsDamaged = false;
    oInfo = {};
    oFileLength = oAudioOffset = 0;
    oLoadedLayout.reset();
    oFileFacts.reset();
    oFileToWrite.reset();
}

TFlacResult TFlacTag::LoadFromFile(const QString& fFileName, TPictureLoading fPictures)
{
    Clear();
    TTagFile file(fFileName);
    if (!file.OpenExisting(QIODevice::ReadOnly))
        return CannotOpen;
    const TFlacResult result = LoadFromStream(file, fPictures);
    // Set after the load, because Load calls Clear, which resets them.
    oFileFacts = file.Facts();
    return result;
}

TFlacResult TFlacTag::LoadToWrite(const QString& fFileName)
{
    Clear();
    auto file = std::make_unique<TTagFile>(fFileName);
    // A file that cannot be written is still read; its save then says why it cannot be.
    if (!file->OpenExisting(QIODevice::ReadWrite) && !file->OpenExisting(QIODevice::ReadOnly))
        return CannotOpen;
    // Only the heads of the pictures are read. The final true records that their bodies stay in
    // the file, which is what lets Save accept them.
    const TFlacResult result = Load(*file, TPictureLoading::HeadsOnly, true);
    oFileFacts = file->Facts();
    // Assigned after Load, whose Clear would drop it. A file that could be opened only for reading
    // is closed on return, and SaveToFile opens it anew.
    if ((result == Success || result == NoTag) && file->openMode().testFlag(QIODevice::WriteOnly))
        oFileToWrite = std::move(file);
    return result;
}

TFlacResult TFlacTag::LoadFromStream(QIODevice& fStream, TPictureLoading fPictures)
{
    return Load(fStream, fPictures, false);
}

TFlacResult TFlacTag::Load(QIODevice& fStream, TPictureLoading fPictures, bool fForSave)
{
    Clear();
    TFlacLayout layout = ReadMetaBlocks(fStream, fPictures);
    // NoTag goes on, since the audio properties are known even without any blocks behind
    // STREAMINFO. Other failures leave the tag as Clear made it.
    if (layout.Result != Success && layout.Result != NoTag)
        return layout.Result;

    // Fields of several comment blocks are joined in file order, and the vendor of the last one
    // stays. Save builds a single block from them.
    for (const TMetaData& block : layout.BlocksOf(TFlacBlockType::VorbisComment)) {
        TVorbisComments comments = ReadVorbisComments(block.Data);
        oCommentsDamaged = oCommentsDamaged || !comments.Whole;
        VendorString = comments.Vendor;
        if (Tags.isEmpty())
            Tags = std::move(comments.Fields);
        else
            Tags += std::move(comments.Fields);
    }
    MetaBlocksCoverArts = layout.BlocksOf(TFlacBlockType::Picture);
    aMetaBlockOther = layout.OtherBlocks();
    StreamType = layout.StreamType;
    Loaded = layout.ReachedLastBlock;
    oInfo = layout.Info;
    oFileLength = layout.FileLength;
    oAudioOffset = Valid() ? layout.AudioOffset : 0;
    oExists = !Tags.isEmpty();
    oLacksPictureData = fPictures == TPictureLoading::HeadsOnly;
    // Heads alone are enough for a save only if the load was made for one. After a plain HeadsOnly
    // load, Save refuses, as the picture data is missing.
    oPicturesLeftInFile = oLacksPictureData && fForSave;
    // Copied before the layout is moved from below.
    const TFlacResult result = layout.Result;
    if (!oLacksPictureData || fForSave)
        oLoadedLayout = std::make_shared<const TFlacLayout>(std::move(layout));
    return result;
}

TFlacResult TFlacTag::SaveToFile(const QString& fFileName)
{
    // The file that was opened to be read for this save serves it, unless another has its name now.
    std::unique_ptr<TTagFile> opened = std::exchange(oFileToWrite, nullptr);
    if (!opened || opened->FileName() != fFileName || !opened->LookAgain())
        opened = std::make_unique<TTagFile>(fFileName);
    TTagFile& file = *opened;
    oExists = false;
    NoteWriteFailure({});
    if (!file.isOpen() && !file.OpenExisting(QIODevice::ReadWrite)) {
        NoteWriteFailure(file.errorString());
        return CannotOpen;
    }
    // Read before anything is written, since writing changes it.
    const QDateTime date = bTAG_PreserveDate ? file.Facts().Modified : QDateTime();
    const TFlacResult result = Save(file, [&file](const TFlacEdit& fEdit) { return RewriteFile(file, fEdit); });
    if (date.isValid() && result == Success) {
        // Opened again by name, because a rewrite may have put another file there. If the date
        // cannot be set, the save still counts as a success.
        if (QFile saved(fFileName); saved.open(QIODevice::ReadOnly))
            saved.setFileTime(date, QFileDevice::FileModificationTime);
    }
    return result;
}

TFlacResult TFlacTag::SaveToStream(QBuffer& fStream)
{
    const TFlacResult result = Save(fStream, [&fStream](const TFlacEdit& fEdit) {
        QByteArray content;
        // The new content is gathered apart, because the edit still reads the old content from the
        // buffer. The buffer is replaced only once all of it is there.
        const auto sink = [&content](QByteArrayView fBytes) {
            content.append(fBytes);
            return true;
        };
        if (!WriteEditedFlac(fStream, fEdit, sink))
            return Failed;
        fStream.buffer() = content;
        return Success;
    });
    fStream.seek(0);
    return result;
}

TFlacResult TFlacTag::Save(QIODevice& fStream, const std::function<TFlacResult(const TFlacEdit&)>& fRewrite)
{
    oExists = false;
    if (oLacksPictureData && !oPicturesLeftInFile)
        return Failed;
    if (oCommentsDamaged) {
        NoteWriteFailure(QStringLiteral("A length inside the comment block runs past its end, so the fields behind it "
                                        "cannot be told apart."));
        return Failed;
    }
    // Stays in VendorString after the save, unlike in BuildVorbisComments, which fills in the
    // default for its result only.
    if (VendorString.isEmpty())
        VendorString = DefaultVendor;
    const TMetaData comments{TFlacBlockType::VorbisComment, BuildVorbisComments()};
    const TNewFlacMetadata metadata{comments, MetaBlocksCoverArts, PaddingSizeToWrite, ForceReWrite};
    // Once saved, the file no longer holds what was loaded.
    const std::shared_ptr<const TFlacLayout> loaded = std::exchange(oLoadedLayout, nullptr);
    // A second save without a new load has no layout to pass and plans from the stream as it now
    // is.
    const auto edit = loaded ? PlanFlacEdit(fStream, metadata, *loaded) : PlanFlacEdit(fStream, metadata);
    if (!edit)
        return Failed;
    // An edit that would touch more than one page of the file in place gets the same bytes in a new file instead.
    const TOverwrite overwrite =
        edit->InPlace ? OverwriteWithinOnePage(fStream, edit->Offset, edit->Bytes) : TOverwrite::TooWide;
    // TooWide also stands for an edit that cannot be made in place, so both reach the rewrite. Any
    // other outcome means that overwriting failed.
    const TFlacResult result = overwrite == TOverwrite::Written   ? Success
                               : overwrite == TOverwrite::TooWide ? fRewrite(*edit)
                                                                  : WriteFailed;
    oExists = result == Success;
    return result;
}

QByteArray TFlacTag::BuildVorbisComments() const
{
    const QString vendor = VendorString.isEmpty() ? DefaultVendor : VendorString;
    return WriteVorbisComments({vendor, Tags}, UpperCaseFieldNamesToWrite);
}

double TFlacTag::Playtime() const
{
    // Samples are counted for each channel, so the number of channels plays no part: 441000 at
    // 44100 Hz last 10 seconds.
    return Valid() ? static_cast<double>(SampleCount()) / SampleRate() : 0;
}

int TFlacTag::Bitrate() const
{
    if (!Valid())
        return 0;
    // In kilobits per second, without the metadata in front of the audio: 9,000,000 bytes over 100
    // seconds give 720. The cap keeps a very short playtime from exceeding an int.
    return std::lrint(std::min<double>((oFileLength - oAudioOffset) / 1000.0 * 8 / Playtime(), INT_MAX));
}

double TFlacTag::Ratio() const
{
    // Per cent of the uncompressed size, with the tags counted in. Ten seconds of 16-bit stereo at
    // 44100 Hz take 1,764,000 bytes, so a file of 1,058,400 gives 60.
    return Valid() ? 100.0 * oFileLength / (SampleCount() * Channels() * BitsPerSample() / 8.0) : 0;
}

QString TFlacTag::ChannelMode() const
{
    if (!Valid())
        return {};
    return Channels() == 1   ? QStringLiteral("Mono")
           : Channels() == 2 ? QStringLiteral("Stereo")
                             : QStringLiteral("Multi Channel");
}

namespace {

quint64 LengthBit(qsizetype fLength)
{
    // Lengths of 63 and more share the top bit, which keeps the shift within 64 bits.
    return quint64(1) << std::min<qsizetype>(fLength, 63);
}

} // namespace

// Notes which name lengths occur, so that lookups of absent names can skip the scan. The set is
// taken once: a field added later with a name of a new length is denied by MayHold while this set
// applies.
TFlacTag::TLookups::TLookups(const TFlacTag& fTag) : oTag(fTag), oBefore(fTag.oNameLengths)
{
    quint64 lengths = 0;
    for (const TVorbisComment& field : oTag.Tags)
        lengths |= LengthBit(field.Name.size());
    oTag.oNameLengths = lengths;
}

bool TFlacTag::MayHold(const QString& fName) const
{
    // False is certain, true is not. With TITLE and ARTIST present, bits 5 and 6 are set:
    // ALBUMARTIST is ruled out at once, while GENRE, also five long, still needs the scan.
    return !oNameLengths || (*oNameLengths & LengthBit(fName.size())) != 0;
}

int TFlacTag::IndexOf(const QString& fName) const
{
    return MayHold(fName) ? FindField(Tags, IsNamed(fName)) : -1;
}

int TFlacTag::FrameExists(const QString& fName) const
{
    // Unlike IndexOf, this compares case exactly. Names that were read are in upper case, so a
    // name in small letters does not find them.
    return FindField(Tags, [&fName](const TVorbisComment& fField) { return fField.Name == fName; });
}

int TFlacTag::AddTextTag(const QString& fName, const QString& fText)
{
    if (fText.isEmpty())
        return -1;
    // Appended even if the name is already there. StoredName stays empty, so the block is written
    // with the name given here.
    Tags += TVorbisComment{fName, WithoutControlCharacters(fText.toUtf8())};
    return Count() - 1;
}

bool TFlacTag::DeleteFrame(int fFrameIndex)
{
    // The fields behind it move down by one, which makes indices obtained earlier stale.
    return RemoveAt(Tags, fFrameIndex);
}

QString TFlacTag::ReadFrameByNameAsText(const QString& fName) const
{
    const int index = IndexOf(fName);
    // A missing field and one with an empty value both read as an empty text.
    return index < 0 ? QString() : Tags[index].GetAsText();
}

void TFlacTag::SetTextFrameText(const QString& fName, const QString& fText)
{
    // Only the first field of this name is changed or removed, and further ones stay. A changed
    // field keeps its place and its stored spelling.
    const int index = IndexOf(fName);
    if (index < 0)
        AddTextTag(fName, fText);
    else if (fText.isEmpty())
        DeleteFrame(index);
    else
        Tags[index].Stream = WithoutControlCharacters(fText.toUtf8());
}

QStringList TFlacTag::GetMultipleValues(const QString& fTagName) const
{
    if (!MayHold(fTagName))
        return {};
    const auto matches = IsNamed(fTagName);
    QStringList values;
    for (const TVorbisComment& field : Tags) {
        if (matches(field))
            values += field.GetAsText();
    }
    return values;
}

void TFlacTag::SetMultipleValues(const QString& fTagName, const QStringList& fValues, QStringList fSpellings)
{
    const QString name = fTagName; // it may be the name of a field that is removed here
    // Gathered before the old fields are removed, as they are the source of the spellings.
    if (fSpellings.isEmpty())
        fSpellings = Spellings(name);
    // The values stand where the first of the old ones stood, so that an edit and its Undo keep the order.
    const int first = IndexOf(name);
    Tags.removeIf(IsNamed(name));
    // The index still fits after the removal, since no removed field stood before the first. In A,
    // X, B, X the new values go in at 1, between A and B.
    qsizetype at = first < 0 ? Tags.size() : first;
    qsizetype spelling = 0;
    for (const QString& value : fValues) {
        // Empty values are left out and use up no spelling. Past the end of the list, value()
        // gives an empty one, and the field is written under its name.
        if (!value.isEmpty())
            Tags.insert(at++, {name, WithoutControlCharacters(value.toUtf8()), fSpellings.value(spelling++)});
    }
}

QStringList TFlacTag::Spellings(const QString& fTagName) const
{
    const auto matches = IsNamed(fTagName);
    QStringList spellings;
    for (const TVorbisComment& field : Tags) {
        // Fields without a stored spelling add an empty text, so that positions here match those
        // of the fields.
        if (matches(field))
            spellings += field.StoredName;
    }
    return spellings;
}

QList<TFlacTag::TPlacedField> TFlacTag::PlacedFields(const QString& fTagName) const
{
    const auto matches = IsNamed(fTagName);
    QList<TPlacedField> fields;
    for (qsizetype index = 0; index < Tags.size(); ++index) {
        // The index counts all fields, not just those of this name, as PutBackFields needs it.
        if (matches(Tags[index]))
            fields.append({index, Tags[index]});
    }
    return fields;
}

void TFlacTag::PutBackFields(const QString& fTagName, const QList<TPlacedField>& fFields)
{
    const QString name = fTagName; // it may be the name of a field that is removed here
    Tags.removeIf(IsNamed(name));
    // Relies on ascending indices, as PlacedFields returns them, so that each insertion makes room
    // for the next. With 1 and 3 noted, A, B becomes A, X, B and then A, X, B, X. The clamp serves
    // a list that has become shorter.
    for (const auto& [index, field] : fFields)
        Tags.insert(std::clamp<qsizetype>(index, 0, Tags.size()), field);
}

std::optional<TFlacTagCoverArtInfo> TFlacTag::GetCoverArt(int fIndex) const
{
    // An index out of range yields an empty block, which cannot be read as a picture and gives
    // nothing. After a HeadsOnly load, the picture comes without its data.
    return ReadPictureBlock(MetaBlocksCoverArts.value(fIndex).Data, !oLacksPictureData);
}

std::optional<TFlacTagCoverArtInfo> TFlacTag::GetCoverArtInfo(int fIndex) const
{
    // PictureData stays empty, while SizeOfPictureData still tells the declared size.
    return ReadPictureBlock(MetaBlocksCoverArts.value(fIndex).Data, false);
}

std::optional<quint32> TFlacTag::GetCoverArtType(int fIndex) const
{
    return ReadPictureType(MetaBlocksCoverArts.value(fIndex).Data);
}

bool TFlacTag::SetCoverArt(int fIndex, const TFlacTagCoverArtInfo& fPicture)
{
    // The new block is first appended, so AddCoverArt can refuse it for its size while the old
    // picture is still untouched.
    if (fIndex < 0 || fIndex >= CoverArtCount() || !AddCoverArt(fPicture))
        return false;
    const TMetaData block = MetaBlocksCoverArts.takeLast();
    MetaBlocksCoverArts[fIndex] = block;
    return true;
}

bool TFlacTag::AddCoverArt(const TFlacTagCoverArtInfo& fPicture)
{
    const QByteArray body = WritePictureBlock(fPicture);
    // The length field of a block has three bytes, so the body, with its texts and numbers, can
    // have at most 16,777,215.
    if (body.size() > MaxFlacBlockSize)
        return false;
    MetaBlocksCoverArts += TMetaData{TFlacBlockType::Picture, body};
    return true;
}

bool TFlacTag::DeleteCoverArt(int fIndex)
{
    return RemoveAt(MetaBlocksCoverArts, fIndex);
}

} // namespace quorlin
