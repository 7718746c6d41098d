/*
 * Reads and writes the ID3v2 tag of MP3, AAC, WAV and AIFF files, with an MP3's ID3v1 tag as a
 * read-only fallback. LoadTag fills the tag in memory, the field and picture methods work on that
 * copy, and StoreTag writes it back, so loading comes first and saving last. KeyOf turns a field
 * into a frame ID or a user text's description, and the methods that take a key branch on that.
 * ReadFields also records raw frame bodies, which WriteFields puts back where they still read as
 * the record's value. Frame indexes hold just until a frame is deleted.
 */
#include "tagio/files/UCorvaneFileClass.h"

#include "foundation/UMessageService.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "platform/desktop/UFolders.h"
#include "tagio/UCustomLabels.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <ranges>

namespace quorlin {

namespace {

/// The number that a failure is known by, and what it means; the reason found, in place of the meaning where the
/// number alone says nothing.
QString CodeAndText(TID3v2Result fCode, const QString& fReason = {})
{
    const QString meaning =
        fCode == TID3v2Result::Failed && !fReason.isEmpty() ? fReason : ID3v2TagErrorText(fCode) + WithReason(fReason);
    // The number ends the first line and the meaning has the second, so a message reads "error
    // code: 3", a line break, and then the text.
    return QString::number(static_cast<int>(fCode)) + '\n' + meaning;
}

// These four frames hold more than one plain text: a language and description, image data, a
// rating with a play count, or a description and value. Each is therefore told apart by its ID
// before the general text calls are reached.
const TFrameID CommentID = "COMM";
const TFrameID PictureID = "APIC";
const TFrameID RatingID = "POPM";
const TFrameID UserTextID = "TXXX";
/// Begins the stored form of a text field: its frame's body follows.
const QByteArray TextFrameForm = QByteArrayLiteral("frame ");
/// The bodies of the user-defined frames that share the field's description, in their order.
const QByteArray UserFramesForm = QByteArrayLiteral("frames ");
/// A number's: the body of its frame, and the form that the writing which all formats share keeps for it.
const QByteArray NumberFrameForm = QByteArrayLiteral("number ");

/// For "0" to "5": the byte that is written, which is also the highest that reads so. Byte 0 means no rating.
constexpr std::array<quint8, 6> RatingBytes{1, 51, 102, 153, 204, 255};

// An empty result means that the key names a frame by its ID; otherwise the result is the
// description that picks out one user-defined text. Most key methods test this first.
std::optional<QString> DescriptionOf(const QString& fKey)
{
    return KeyBehindPrefix(fKey, UserTextPrefix);
}

// In ID3v2 the frames whose ID begins with T hold text alone, except TXXX, whose body has a
// description before the value and cannot be read as one text.
bool IsPlainTextFrame(const QString& fKey)
{
    return fKey.startsWith('T') && TFrameID(fKey) != UserTextID;
}

/// iTunes keeps its loudness and gapless data in comments of its own, often ahead of the user's, and other players
/// their own fields.
bool IsMachineComment(const TID3v2Comment& fComment)
{
    // Compares the start of the description, with case: "iTunNORM" and "iTunSMPB" are both caught
    // by "iTun", while a comment described as "itunes note" counts as the user's.
    return std::ranges::any_of(std::array{u"iTun", u"Songs-DB", u"MusicMatch"},
                               [&](const char16_t* fPrefix) { return fComment.Description.startsWith(fPrefix); });
}

/// "0" to "5", or empty for no rating.
QString RatingOf(const std::optional<TID3v2Popularimeter>& fFrame)
{
    // A missing frame and a rating byte of 0 read alike, as no rating. Byte 1 is something else:
    // it reads as "0".
    if (!fFrame || fFrame->Rating == 0)
        return {};
    // Finds the first entry that is not below the byte, and its position is the rating. Byte 196
    // lies above 153 and not above 204, so it gives position 4 and "4"; 255 gives "5". The last
    // entry is the highest value a byte can have, so a position is found for each byte.
    return QString::number(std::ranges::lower_bound(RatingBytes, fFrame->Rating) - RatingBytes.begin());
}

/// The fields whose frame holds more than their text.
constexpr std::array<std::pair<TEnumTags, const char*>, 2> FieldsInWholeFrames{
    {{etComments, "COMM"}, {etRating, "POPM"}}};

/// ID3v1's genres by number, and the extension that every player knows.
const std::array<const char*, 126> ID3v1Genres{"Blues",
                                               "Classic Rock",
                                               "Country",
                                               "Dance",
                                               "Disco",
                                               "Funk",
                                               "Grunge",
                                               "Hip-Hop",
                                               "Jazz",
                                               "Metal",
                                               "New Age",
                                               "Oldies",
                                               "Other",
                                               "Pop",
                                               "R&B",
                                               "Rap",
                                               "Reggae",
                                               "Rock",
                                               "Techno",
                                               "Industrial",
                                               "Alternative",
                                               "Ska",
                                               "Death Metal",
                                               "Pranks",
                                               "Soundtrack",
                                               "Euro-Techno",
                                               "Ambient",
                                               "Trip-Hop",
                                               "Vocal",
                                               "Jazz+Funk",
                                               "Fusion",
                                               "Trance",
                                               "Classical",
                                               "Instrumental",
                                               "Acid",
                                               "House",
                                               "Game",
                                               "Sound Clip",
                                               "Gospel",
                                               "Noise",
                                               "AlternRock",
                                               "Bass",
                                               "Soul",
                                               "Punk",
                                               "Space",
                                               "Meditative",
                                               "Instrumental Pop",
                                               "Instrumental Rock",
                                               "Ethnic",
                                               "Gothic",
                                               "Darkwave",
                                               "Techno-Industrial",
                                               "Electronic",
                                               "Pop-Folk",
                                               "Eurodance",
                                               "Dream",
                                               "Southern Rock",
                                               "Comedy",
                                               "Cult",
                                               "Gangsta",
                                               "Top 40",
                                               "Christian Rap",
                                               "Pop/Funk",
                                               "Jungle",
                                               "Native American",
                                               "Cabaret",
                                               "New Wave",
                                               "Psychadelic",
                                               "Rave",
                                               "Showtunes",
                                               "Trailer",
                                               "Lo-Fi",
                                               "Tribal",
                                               "Acid Punk",
                                               "Acid Jazz",
                                               "Polka",
                                               "Retro",
                                               "Musical",
                                               "Rock & Roll",
                                               "Hard Rock",
                                               "Folk",
                                               "Folk-Rock",
                                               "National Folk",
                                               "Swing",
                                               "Fast Fusion",
                                               "Bebob",
                                               "Latin",
                                               "Revival",
                                               "Celtic",
                                               "Bluegrass",
                                               "Avantgarde",
                                               "Gothic Rock",
                                               "Progressive Rock",
                                               "Psychedelic Rock",
                                               "Symphonic Rock",
                                               "Slow Rock",
                                               "Big Band",
                                               "Chorus",
                                               "Easy Listening",
                                               "Acoustic",
                                               "Humour",
                                               "Speech",
                                               "Chanson",
                                               "Opera",
                                               "Chamber Music",
                                               "Sonata",
                                               "Symphony",
                                               "Booty Bass",
                                               "Primus",
                                               "Porn Groove",
                                               "Satire",
                                               "Slow Jam",
                                               "Club",
                                               "Tango",
                                               "Samba",
                                               "Folklore",
                                               "Ballad",
                                               "Power Ballad",
                                               "Rhythmic Soul",
                                               "Freestyle",
                                               "Duet",
                                               "Punk Rock",
                                               "Drum Solo",
                                               "A capella",
                                               "Euro-House",
                                               "Dance Hall"};

/// The last 128 bytes of the file: "TAG", title, artist, album (30 bytes each), year (4), comment (30, or 28, a zero
/// byte and the track number), genre.
QHash<TEnumTags, QString> ReadID3v1(const QString& fPath)
{
    constexpr qint64 size = 128;
    TTagFile file(fPath);
    // A file shorter than the tag has none, and the check also keeps the offset computed below
    // from becoming negative.
    if (!file.OpenExisting(QIODevice::ReadOnly) || file.size() < size)
        return {};
    const QByteArray tag = ReadAt(file, file.size() - size, size);
    // A short read is refused here, so the fixed offsets used from here on lie within the bytes.
    if (tag.size() != size || !tag.startsWith("TAG"))
        return {};
    const auto text = [&](int fStart, int fLength) {
        const QByteArray bytes = tag.mid(fStart, fLength);
        // A field ends at its first zero byte, or fills its whole length when there is none; what
        // follows the zero is ignored, and padding by spaces is trimmed off.
        return DecodeWindows1252(bytes.left(bytes.indexOf('\0') < 0 ? fLength : bytes.indexOf('\0'))).trimmed();
    };
    QHash<TEnumTags, QString> fields{{etTitle, text(3, 30)},
                                     {etArtist, text(33, 30)},
                                     {etAlbum, text(63, 30)},
                                     {etYear, text(93, 4)},
                                     {etComments, text(97, 30)}};
    // A zero in byte 125 followed by a byte other than zero marks a track number: with 7 in byte
    // 126 the track is "7". The comment read above then stops at that same zero, its 29th byte, so
    // the number does not get into its text.
    if (tag[125] == '\0' && tag[126] != '\0')
        fields[etTrackNumber] = QString::number(static_cast<quint8>(tag[126]));
    // The byte is an index into the list: 17 gives "Rock". Numbers past the end, such as 255,
    // leave the field out.
    if (const auto genre = static_cast<quint8>(tag[127]); genre < ID3v1Genres.size())
        fields[etGenre] = ID3v1Genres[genre];
    // Blank fields are dropped so that a tag found in this table means a text to show.
    // TextElsewhere and WriteFields test for the entry alone, not for its text.
    fields.removeIf([](const auto& fField) { return fField.value().isEmpty(); });
    return fields;
}

} // namespace

bool TCorvane::LoadTag(TPictureLoading fPictures)
{
    // A file without a tag is no failure: it loads as an empty tag, and oHadTag records the
    // difference for StoreTag.
    const TID3v2Result code = oID3v2Tag.LoadFromFile(FileName(), fPictures);
    if (code != TID3v2Result::Success && code != TID3v2Result::NoTag)
        return Fail("Error reading ID3v2 tag, error code: " + CodeAndText(code));

    // A tag in front of a misnamed file of another format would ruin that file.
    using enum TAudioContent;
    const QFileInfo file(FileName());
    // The content is analysed again only when path, size or time of change differ from the last
    // analysis, so loading an unchanged file twice reuses oProperties.
    if (const TAnalysedFile analysed{FileName(), file.size(), file.lastModified()}; analysed != oAnalysed) {
        oProperties = AnalyzeAudioFile(FileName());
        oAnalysed = analysed;
    }
    const TAudioContent content = oProperties.Content;
    // Content that cannot be recognised is accepted as long as an ID3v2 tag was found. Recognised
    // content must be one of the four formats, whether it has a tag or not.
    if (content == Unknown ? code == TID3v2Result::NoTag
                           : content != Mp3 && content != Aac && content != Wav && content != Aiff)
        return Fail(tr("The file is damaged, or not of the format that its name says."));

    // What follows describes the file as it was loaded. WriteFields, StoreTag and TextElsewhere
    // depend on it, so it has to be set anew for each file.
    oHadTag = code == TID3v2Result::Success;
    oGivesBackNoTag = false;
    // For the other formats the table is emptied, or the texts of an MP3 loaded before would show
    // up as this file's.
    oID3v1 = content == Mp3 ? ReadID3v1(FileName()) : QHash<TEnumTags, QString>();
    // Taken before the frames are converted, so that StoreTag knows to apply the same scheme
    // again. In between, the frames are worked on in plain form.
    oWasUnsynchronised = oID3v2Tag.Unsynchronised;
    oID3v2Tag.RemoveUnsynchronisationOnAllFrames();
    return true;
}

bool TCorvane::StoreTag()
{
    // A version 2.2 tag is saved as version 2.3, which has no place for a frame that it does not know; nor can a
    // frame be written back whose name is not of capitals and digits, as "Tenc" that some taggers leave.
    QStringList unknown;
    // A frame without a body has no data to lose, so it does not raise the question.
    for (const TID3v2Frame& frame : oID3v2Tag.Frames) {
        if (!frame.ID.IsValid() && !frame.Stream.isEmpty())
            unknown.append(frame.ID.ToString().trimmed());
    }
    if (!unknown.isEmpty()) {
        const bool isVersion22 = oID3v2Tag.MajorVersion == 2;
        const QString question =
            isVersion22 ? tr("The tag of %1 is of version 2.2, and its frames %2 have no counterpart in version 2.3, "
                             "in which it would be saved. Save it without them?")
                        : tr("The tag of %1 holds frames whose names cannot be written back: %2. Save it without "
                             "them?");
        // Asked before a frame is removed or a byte written: with an answer other than yes, both
        // the file and the tag in memory stay as they are.
        if (AskQuestion(question.arg(FileName(), unknown.join(", "))) != mrYes)
            return Fail(isVersion22 ? tr("This file's tag is of version 2.2, and its frames %1 have no counterpart in "
                                         "the version that it would be saved in. Nothing was written, so that they "
                                         "are not lost.")
                                          .arg(unknown.join(", "))
                                    : tr("This file's tag holds frames whose names cannot be written back: %1. "
                                         "Nothing was written, so that they are not lost.")
                                          .arg(unknown.join(", ")));
        oID3v2Tag.Frames.removeIf([](const TID3v2Frame& fFrame) { return !fFrame.ID.IsValid(); });
    }
    // What the file holds when every field is cleared, or a field that it lacked is taken back.
    const bool isEmpty = oID3v2Tag.CalculateTotalFramesSize() == 0;
    // The file had no tag and there is nothing to put into one, so success is reported without
    // touching the file.
    if (isEmpty && !oHadTag)
        return true;
    // Reached when the file has a tag now but the record being written back was read when it had
    // none. The tag is then taken off whole, where otherwise an empty one would be left in the
    // file.
    if (isEmpty && oGivesBackNoTag) {
        const TID3v2Result removed = TID3v2Tag::RemoveFromFile(FileName());
        return removed == TID3v2Result::Success ||
               Fail("Error removing ID3v2 tag, error code: " + CodeAndText(removed, LastWriteFailure()));
    }
    // Comes after all that inspects the frames and right before the save, since the rest of the
    // class expects them in plain form.
    if (oWasUnsynchronised)
        oID3v2Tag.ApplyUnsynchronisationOnAllFrames();
    // An empty tag is let through only where this method has found it to be empty; in other cases
    // the save is told to refuse one.
    const TID3v2Result code =
        oID3v2Tag.SaveToFile(FileName(), isEmpty ? TID3v2Tag::TEmptyTag::Allowed : TID3v2Tag::TEmptyTag::Refused);
    return code == TID3v2Result::Success ||
           Fail("Error saving ID3v2 tag, error code: " + CodeAndText(code, LastWriteFailure()));
}

// Chooses between the two frames that can hold the year. With the year mapped to TYER, a 2.4 tag
// without a TYER frame uses TDRC, and a 2.3 tag does so only if it has TDRC and no TYER. A file
// with both stays with TYER, and a year mapped to another key is not affected.
bool TCorvane::UsesRecordingTime() const
{
    // Some writers put "TDRC" into a version 2.3 tag too; the year stays where the file holds it.
    return oMap.Keys[etYear] == u"TYER" && oID3v2Tag.FrameExists("TYER") < 0 &&
           (oID3v2Tag.MajorVersion == 4 || oID3v2Tag.FrameExists("TDRC") >= 0);
}

// The one place where a field is matched to its key, so reading, writing and the stored forms
// agree on the frame. The answer can change with the tag's version and frames, as the year shows,
// so it is asked for anew and not kept across edits.
TAudioFile::TFieldKey TCorvane::KeyOf(TEnumTags fTag) const
{
    if (IsCustomTag(fTag))
        return {UserTextPrefix + '+' + CustomTables().ID3v2CustomNames[CustomIndex(fTag)]};
    if (fTag == etYear && UsesRecordingTime())
        return {"TDRC"};

    const QString& key = oMap.Keys[fTag];
    // ID3v2 holds number and count in one frame, as "3/12", so a count has the key of its number
    // unless the map gives it a user text of its own. The call goes one level deep, as neither
    // number is a count.
    if ((fTag == etTrackCount || fTag == etCDCount) && !DescriptionOf(key))
        return KeyOf(fTag == etTrackCount ? etTrackNumber : etCDNumber);
    // Only a plain text frame can keep several values apart, so a joined field that is mapped to a
    // user text or a comment is treated as one text.
    return {key, JoinedValueTags.Contains(fTag) && IsPlainTextFrame(key)};
}

// A user text can be written under its description. The bare ID TXXX is refused because it names
// no description, and APIC because its body is a picture, which the cover methods handle.
bool TCorvane::IsWritableKey(const QString& fKey) const
{
    const TFrameID id = fKey;
    return DescriptionOf(fKey) || (id.IsValid() && id != PictureID && id != UserTextID);
}

QString TCorvane::Text(const QString& fKey) const
{
    if (const auto description = DescriptionOf(fKey))
        return UserText(*description);
    const TFrameID id = fKey;
    // CommentFrame may give -1 here, so GetUnicodeComment has to accept an index that stands for
    // no frame.
    if (id == CommentID)
        return oID3v2Tag.GetUnicodeComment(CommentFrame()).Text;
    return id == RatingID ? ReadRating() : oID3v2Tag.GetUnicodeText(id);
}

// Branches in the same order as Text, so what is written to a key is read back from the same
// frame. For a plain frame an empty text becomes an empty list, on which SetValues deletes the
// frame.
void TCorvane::SetText(const QString& fKey, const QString& fText)
{
    if (const auto description = DescriptionOf(fKey))
        SetUserText(*description, fText);
    else if (TFrameID(fKey) == CommentID)
        SetComment(fText);
    else if (TFrameID(fKey) == RatingID)
        WriteRating(fText);
    else
        SetValues(fKey, fText.isEmpty() ? QStringList() : QStringList(fText));
}

void TCorvane::SetValues(const QString& fKey, const QStringList& fValues)
{
    // No values at all means that the frame goes. A list with one empty string is not empty and
    // takes the other branch, which writes a frame.
    if (fValues.isEmpty())
        oID3v2Tag.DeleteFrame(fKey);
    else
        oID3v2Tag.SetTextMultiple(fKey, fValues, oID3v2Tag.EncodingFor(fKey, fValues));
}

// Takes a name and not a key. It is tried as a user text's description, and a name of four
// characters also as a frame ID in capitals: "tenc" removes a user text of that description and
// the TENC frame.
void TCorvane::RemoveTag(const QString& fName)
{
    oID3v2Tag.DeleteFrame(oID3v2Tag.FindTXXXByDescription(fName));
    if (fName.size() == 4)
        oID3v2Tag.DeleteFrame(fName.toUpper());
}

void TCorvane::RemoveKey(const QString& fKey)
{
    if (const auto description = DescriptionOf(fKey)) {
        // Runs from the last frame to the first, because a deletion moves the later frames down.
        // With matches at 4 and 7, deleting 4 first would leave the other at 6, and index 7 would
        // hit a different frame or none.
        for (const int frame : UserTextFrames(*description) | std::views::reverse)
            oID3v2Tag.DeleteFrame(frame);
    } else if (TFrameID(fKey) == CommentID) {
        // Removes just the comment that counts as the field's; those that programs keep for
        // themselves stay.
        oID3v2Tag.DeleteFrame(CommentFrame());
    } else {
        oID3v2Tag.DeleteFrame(oID3v2Tag.FrameExists(TFrameID(fKey)));
    }
}

// Asks whether a frame is there, not whether it has text: a blank frame counts as holding the key.
// That is how a cleared field keeps ID3v1's text from showing through.
bool TCorvane::HoldsKey(const QString& fKey) const
{
    if (const auto description = DescriptionOf(fKey))
        return !UserTextFrames(*description).isEmpty();
    return TFrameID(fKey) == CommentID ? CommentFrame() >= 0 : oID3v2Tag.FrameExists(TFrameID(fKey)) >= 0;
}

// Leaves the field present but blank, which SetText cannot do for a plain frame or a comment, as
// it deletes them on an empty text. WriteFields uses it where a missing frame would bring ID3v1's
// text back.
void TCorvane::WriteEmptyFrame(const QString& fKey)
{
    if (TFrameID(fKey) != CommentID) {
        // A new frame gets encoding 0, as there is no earlier one to keep; an existing frame is
        // asked for an encoding that suits it.
        const bool isNew = oID3v2Tag.FrameExists(TFrameID(fKey)) < 0;
        oID3v2Tag.SetTextMultiple(fKey, {QString()}, isNew ? 0 : oID3v2Tag.EncodingFor(fKey, {QString()}));
        return;
    }
    const int frame = CommentFrame();
    TID3v2Comment comment = oID3v2Tag.GetUnicodeComment(frame);
    comment.Text.clear();
    // A comment frame must have a language, so a new one is given English. An existing one keeps
    // its language and description and loses just its text.
    if (frame < 0) {
        comment.Language = EnglishLanguageID;
        oID3v2Tag.SetComment(oID3v2Tag.AddFrame(CommentID), comment, 0);
    } else {
        oID3v2Tag.SetComment(frame, comment, oID3v2Tag.EncodingFor(frame, {comment.Description}));
    }
}

// Finds the frames by trimmed description without regard to case, so " mood " and "MOOD" both
// belong to "Mood". The indexes come in ascending order, on which the callers that delete
// backwards depend.
QList<int> TCorvane::UserTextFrames(const QString& fDescription) const
{
    const auto isOther = [&](QStringView fTrimmed) { return fTrimmed.compare(fDescription, Qt::CaseInsensitive) != 0; };
    QList<int> frames;
    // The list is there only while ReadFields runs and spares decoding each description again for
    // each field. Its indexes would be wrong after an edit, so it must not outlive the reading.
    if (oUserTexts) {
        for (const auto& [frame, description] : *oUserTexts) {
            if (!isOther(description))
                frames.append(frame);
        }
        return frames;
    }
    frames = oID3v2Tag.FrameIndexesOf(UserTextID);
    frames.removeIf([&](int fFrame) {
        const QString description = oID3v2Tag.GetUserDefinedTextDescription(fFrame);
        return isOther(QStringView(description).trimmed());
    });
    return frames;
}

/// Of several frames with one description, the last that is not blank counts.
QString TCorvane::UserText(const QString& fDescription) const
{
    // Frames that hold "Calm", "Dark" and a blank, in this order, give "Dark": the blank one does
    // not hide the text before it.
    QString text;
    for (const int frame : UserTextFrames(fDescription)) {
        if (const QString value = oID3v2Tag.GetUnicodeUserDefinedTextInformation(frame).Value.trimmed();
            !value.isEmpty())
            text = value;
    }
    return text;
}

void TCorvane::SetUserText(const QString& fDescription, const QString& fText)
{
    const QList<int> frames = UserTextFrames(fDescription);
    // An empty text for a description that has no frame falls through both steps and creates
    // nothing.
    if (frames.isEmpty() && !fText.isEmpty())
        oID3v2Tag.SetUnicodeUserDefinedTextInformation(oID3v2Tag.AddFrame(UserTextID), fDescription, fText);
    for (const int frame : frames) { // all of them, or a later one would hide the new text
        // The frame keeps its own spelling of the description, even where it differs in case from
        // the mapped one. The encoding is chosen for both strings, because a TXXX frame has a
        // single encoding for description and value.
        const QString spelling = oID3v2Tag.GetUserDefinedTextDescription(frame);
        oID3v2Tag.SetUserDefinedTextMultiple(frame, spelling, {fText}, oID3v2Tag.EncodingFor(frame, {spelling, fText}));
    }
}

/// The comment without a description, as players take it; else the first that holds no program's data.
int TCorvane::CommentFrame() const
{
    // Two passes, so that a comment without a description wins even when it stands behind a
    // described one. With "iTunNORM" first and "Note" second, the second pass gives "Note"; with
    // "iTunNORM" alone the result is -1, and SetComment adds a frame beside it.
    const QList<int> frames = oID3v2Tag.FrameIndexesOf(CommentID);
    for (const int frame : frames) {
        if (oID3v2Tag.GetUnicodeComment(frame).Description.isEmpty())
            return frame;
    }
    for (const int frame : frames) {
        if (!IsMachineComment(oID3v2Tag.GetUnicodeComment(frame)))
            return frame;
    }
    return -1;
}

/// A comment that is emptied goes. One that is changed keeps its language, whatever it is, and its encoding.
void TCorvane::SetComment(const QString& fText)
{
    const int frame = CommentFrame();
    TID3v2Comment comment = oID3v2Tag.GetUnicodeComment(frame);
    // A text that has not changed leaves the frame as it is, byte for byte.
    if (comment.Text == fText)
        return;
    if (fText.isEmpty()) {
        oID3v2Tag.DeleteFrame(frame);
        return;
    }
    comment.Text = fText;
    if (frame < 0) {
        comment.Language = EnglishLanguageID;
        oID3v2Tag.SetUnicodeComment(oID3v2Tag.AddFrame(CommentID), comment);
        return;
    }
    // Description and text share one encoding in a COMM frame, so both are considered in choosing
    // it.
    oID3v2Tag.SetComment(frame, comment, oID3v2Tag.EncodingFor(frame, {comment.Description, comment.Text}));
}

QString TCorvane::ReadRating() const
{
    return RatingOf(oID3v2Tag.GetPopularimeter(RatingID));
}

void TCorvane::WriteRating(const QString& fRating)
{
    // A text that is no number becomes -1, which turns into a huge value as size_t, so the single
    // comparison below turns away both it and numbers above 5. "4" gives byte 204, "0" gives 1,
    // and "7" or an empty text gives 0.
    const auto stars = static_cast<size_t>(StrToIntOrDefault(fRating.trimmed(), -1));
    const quint8 byte = stars < RatingBytes.size() ? RatingBytes[stars] : 0;
    // Clearing a rating that is not there creates no frame. Where there is one, it stays with byte
    // 0, so its play count is not lost with the rating.
    if (byte == 0 && oID3v2Tag.FrameExists(RatingID) < 0)
        return;
    // The first rating frame is taken over whoever wrote it; the play count that its program kept stays.
    const auto previous = oID3v2Tag.GetPopularimeter(RatingID);
    oID3v2Tag.SetPopularimeter(RatingID, {ProductName, byte, previous ? previous->PlayCounter : 0});
}

// Gives the frame only while the field is mapped to its standard frame. If the rating is mapped to
// a user text, for example, the result is -1, and the field goes the way of other texts.
int TCorvane::FrameOfField(TEnumTags fTag) const
{
    const TFrameID id = KeyOf(fTag).Name;
    if (id == CommentID && fTag == etComments)
        return CommentFrame();
    return id == RatingID && fTag == etRating ? oID3v2Tag.FrameExists(RatingID) : -1;
}

/// A comment keeps its language, description and encoding, and a rating frame its owner, rating byte and play count,
/// which the texts of the record do not hold.
TAudioDataRead TCorvane::ReadFields() const
{
    // The tag does not change while it is read.
    oUserTexts.emplace();
    // Descriptions are stored trimmed, which is the form in which UserTextFrames compares them.
    for (const int frame : oID3v2Tag.FrameIndexesOf(UserTextID))
        oUserTexts->append({frame, oID3v2Tag.GetUserDefinedTextDescription(frame).trimmed()});
    // Drops the list on each way out, the early return included. Left in place, it would give
    // UserTextFrames old indexes after the next edit.
    const auto forget = qScopeGuard([this] { oUserTexts.reset(); });
    TAudioDataRead record = TAudioFile::ReadFields();
    // The mark travels with the record: WriteFields takes it up, and StoreTag may then remove a
    // tag that the file did not have when it was read.
    record.LacksOwnTag = !oHadTag;
    // Kept as bare bodies without a prefix, and before the check below, so a comment or rating has
    // its form even when the others are not kept.
    for (const auto& [tag, id] : FieldsInWholeFrames) {
        if (const int frame = FrameOfField(tag); frame >= 0)
            record.StoredForms.insert(tag, oID3v2Tag.GetContent(frame));
    }
    if (!KeepsStoredForms())
        return record;
    for (const TEnumTags tag : NumberTags) {
        // A number that several frames hold, or that was read from elsewhere, gets no frame form,
        // as there is no one body that stands for it.
        if (const int frame = OnlyFrameOfKey(KeyOf(tag).Name); frame >= 0 && !record.ReadElsewhere.Contains(tag)) {
            QByteArray form = NumberFrameForm;
            QDataStream out(&form, QIODevice::Append);
            // The body goes first and the form already in the record second, even if that is
            // empty. WriteFields unpacks them in this order.
            out << oID3v2Tag.GetContent(frame) << record.StoredForms.value(tag);
            record.StoredForms.insert(tag, form);
        }
    }
    for (const TEnumTags tag : AllTags - NumberTags - TSetEnumTags{etComments, etRating, etPictureFileName}) {
        // The year's frame holds the full date that its form would keep, and its encoding beside.
        if (record.StoredForms.contains(tag) && tag != etYear)
            continue;
        const QString key = KeyOf(tag).Name;
        // Covers a plain frame as well as a user text that occurs once. The bytes are kept as they
        // stand, so the encoding can be given back with the text.
        if (const int frame = OnlyFrameOfKey(key); frame >= 0) {
            record.StoredForms.insert(tag, TextFrameForm + oID3v2Tag.GetContent(frame));
        } else if (const auto description = DescriptionOf(key);
                   description && UserTextFrames(*description).size() > 1) {
            // An edit writes its text into all of them, so Undo must give each its own back.
            QByteArray form = UserFramesForm;
            // The stream puts its length before each body, so GiveBackUserFrames can take them
            // apart again whatever bytes they contain.
            QDataStream out(&form, QIODevice::Append);
            for (const int each : UserTextFrames(*description))
                out << oID3v2Tag.GetContent(each);
            record.StoredForms.insert(tag, form);
        }
    }
    return record;
}

// Here -1 can mean no frame, several, or a frame that is not plain text. Callers that must tell
// "none" from "several" ask HoldsKey as well.
int TCorvane::OnlyFrameOfKey(const QString& fKey) const
{
    if (const auto description = DescriptionOf(fKey)) {
        const QList<int> frames = UserTextFrames(*description);
        return frames.size() == 1 ? frames.first() : -1;
    }
    const TFrameID id = fKey;
    return IsPlainTextFrame(fKey) && oID3v2Tag.FrameTypeCount(id) == 1 ? oID3v2Tag.FrameExists(id) : -1;
}

// Puts back the bodies of a field that had several user text frames. A false result means that
// nothing in the tag was changed and the field must be written in the ordinary way.
bool TCorvane::GiveBackUserFrames(TEnumTags fTag, const TAudioDataWrite& fRecord)
{
    const QByteArray form = StoredFormOf(fRecord, fTag);
    const auto description = DescriptionOf(KeyOf(fTag).Name);
    if (!form.startsWith(UserFramesForm) || !description)
        return false;
    // The bodies are parsed in a scratch tag, so a form that turns out to be damaged or outdated
    // has not touched the real one.
    TID3v2Tag probe;
    QDataStream in(form.mid(UserFramesForm.size()));
    while (!in.atEnd()) {
        QByteArray body;
        in >> body;
        if (in.status() != QDataStream::Ok || !probe.SetRawText(probe.AddFrame(UserTextID), body))
            return false;
    }
    // They read as this one field: the last text that is not blank.
    QString stored;
    // The same rule as in UserText, so that the comparison below is between two texts read alike.
    for (int frame = 0; frame < probe.FrameCount(); ++frame) {
        if (const QString text = probe.GetUnicodeUserDefinedTextInformation(frame).Value.trimmed(); !text.isEmpty())
            stored = text;
    }
    QString value = fRecord[fTag];
    // The record puts the values of such fields on lines of their own, while the stored text has
    // the separator between them; without this the two would never match when there are several.
    if (OnePerLineTags.Contains(fTag))
        value.replace(CRLF, Separator());
    // The form is used only if it still says what the record says. A value edited since then must
    // not be overwritten by the older bodies.
    if (stored != value)
        return false;
    QList<int> frames = UserTextFrames(*description);
    // With equal counts each frame gets its body in place. Otherwise, as when three bodies meet a
    // field that was cleared and has no frame, the old ones go and new ones are added to match.
    if (frames.size() != probe.FrameCount()) {
        for (qsizetype index = frames.size() - 1; index >= 0; --index)
            oID3v2Tag.DeleteFrame(frames[index]);
        frames.clear();
        for (int frame = 0; frame < probe.FrameCount(); ++frame)
            frames.append(oID3v2Tag.AddFrame(UserTextID));
    }
    for (int frame = 0; frame < probe.FrameCount(); ++frame)
        oID3v2Tag.SetRawText(frames[frame], probe.GetContent(frame));
    return true;
}

// Gives a field back its frame byte for byte if the stored body still reads as the record's value.
// On false, WriteFields leaves the field to the ordinary writing, which sets the text but does not
// know the old body.
bool TCorvane::GiveBackTextFrame(TEnumTags fTag, const TAudioDataWrite& fRecord)
{
    if (GiveBackUserFrames(fTag, fRecord))
        return true;
    const QByteArray form = StoredFormOf(fRecord, fTag);
    const TFieldKey key = KeyOf(fTag);
    if (!form.startsWith(TextFrameForm))
        return false;
    const QByteArray body = form.mid(TextFrameForm.size());
    const auto description = DescriptionOf(key.Name);
    const TFrameID id = description ? UserTextID : TFrameID(key.Name);
    // Parsed apart from the real tag first, so that a body that cannot be read is turned away
    // before a frame is changed or added.
    TID3v2Tag probe;
    const int read = probe.AddFrame(id);
    if (!probe.SetRawText(read, body))
        return false;
    QString value = fRecord[fTag];
    if (OnePerLineTags.Contains(fTag))
        value.replace(CRLF, Separator());
    // The body is read in the way that fits its key, as user text, as separate values or as one
    // text, since otherwise equal contents could compare as different.
    const QString stored = description       ? probe.GetUnicodeUserDefinedTextInformation(read).Value.trimmed()
                           : key.OnePerValue ? probe.GetUnicodeTextMultiple(read).join(Separator())
                                             : probe.GetUnicodeText(read);
    // A year is also accepted when the frame holds a longer date: a stored "2004-05-17" matches
    // the record's "2004" if YearOf takes that year from it, and the full date is put back.
    if (stored != value && !(fTag == etYear && YearOf(stored) == value))
        return false;
    // The frame that holds the field now, or none: a cleared field lost it.
    const int frame = OnlyFrameOfKey(key.Name);
    // No single frame, yet the key is held: several frames share it now, and one more would not
    // restore the earlier state.
    if (frame < 0 && HoldsKey(key.Name))
        return false;
    return oID3v2Tag.SetRawText(frame >= 0 ? frame : oID3v2Tag.AddFrame(id), body);
}

// Works in a fixed order: stored frames are put back and their fields taken off the list, blank
// frames are written where ID3v1 would show through, the shared writing does the rest, and two
// last steps repair what it left of the numbers.
bool TCorvane::WriteFields(const TAudioDataWrite& fRecord)
{
    // Bound to the path as well, so that a record read from an untagged file and written to a
    // different one does not cost that file its tag.
    oGivesBackNoTag = fRecord.LacksOwnTag && fRecord.FilePath == FileName();
    TAudioDataWrite others = fRecord;
    // Fields settled here leave the list of the copy, or the shared writing would replace the
    // restored frame. The record itself stays complete for the checks that follow.
    for (const auto& [tag, id] : FieldsInWholeFrames) {
        if (fRecord.IsModified(tag) && GiveBackFrame(tag, fRecord))
            others.ToModify.Exclude(tag);
    }
    // The loop runs over a set computed beforehand, so excluding a field from the list inside it
    // does not disturb it.
    for (const TEnumTags tag : others.ToModify - NumberTags) {
        if (GiveBackTextFrame(tag, fRecord))
            others.ToModify.Exclude(tag);
    }
    // A number is written as in every format, and then gets back its frame's encoding where it reads the same again.
    QList<std::pair<QString, QByteArray>> numberFrames;
    for (const TEnumTags tag : others.ToModify& NumberTags) {
        const QByteArray form = StoredFormOf(fRecord, tag);
        if (!form.startsWith(NumberFrameForm))
            continue;
        QByteArray body;
        QByteArray inner;
        // Unpacks what ReadFields packed: the frame's body, then the form meant for the shared
        // writing.
        QDataStream in(form.mid(NumberFrameForm.size()));
        in >> body >> inner;
        // The wrapped form is replaced by the inner one, or by none, so the shared writing does
        // not meet a prefix that belongs to this class.
        others.StoredForms.remove(tag);
        if (!inner.isEmpty())
            others.StoredForms.insert(tag, inner);
        numberFrames.append({KeyOf(tag).Name, body});
    }
    // A year that is written otherwise still keeps the full date that its frame held.
    if (const QByteArray form = StoredFormOf(fRecord, etYear);
        others.IsModified(etYear) && form.startsWith(TextFrameForm)) {
        // Reached when the year was not given back above. The shared writing is handed the bare
        // date as UTF-8 text, without the prefix and the frame's encoding, or an empty form if the
        // body cannot be read.
        TID3v2Tag probe;
        const int read = probe.AddFrame(TFrameID(KeyOf(etYear).Name));
        others.StoredForms.insert(etYear, probe.SetRawText(read, form.mid(TextFrameForm.size()))
                                              ? probe.GetUnicodeText(read).toUtf8()
                                              : QByteArray());
    }
    // Removing the frame would show ID3v1's text again, and the field would not be empty for any program.
    for (const TEnumTags tag : others.ToModify - NumberTags - fRecord.GivenBackAbsent) {
        const QString key = KeyOf(tag).Name;
        // Take a title that is cleared while ID3v1 has "Intro": the frame stays, blank, HoldsKey
        // finds it, and TextElsewhere gives nothing. Fields listed as given back absent are left
        // out, since for them ID3v1's text is to show again.
        if (fRecord[tag].isEmpty() && oID3v1.contains(tag) && !key.isEmpty() && IsWritableKey(key)) {
            WriteEmptyFrame(key);
            others.ToModify.Exclude(tag);
        }
    }
    // The same for a number that is cleared, as ID3v1 holds the track number too. Its frame keeps its encoding, for
    // the number that Undo puts back.
    QList<std::pair<QString, char>> maskedNumbers;
    for (const TEnumTags tag : (fRecord.ToModify & NumberTags) - fRecord.GivenBackAbsent) {
        // The encoding is read now, because the frame may be gone after the shared writing;
        // whether it is gets checked below.
        if (const QString key = KeyOf(tag).Name; oID3v1.contains(tag) && IsWritableKey(key))
            maskedNumbers.append({key, oID3v2Tag.EncodingFor(key, {QString()})});
    }
    // Stands between the two groups of steps for a reason: those above decide what it still has to
    // write, and those below look at the frames that it leaves.
    if (!TAudioFile::WriteFields(others))
        return false;
    for (const auto& [key, body] : numberFrames) {
        TID3v2Tag probe;
        const int read = probe.AddFrame(TFrameID(key));
        // The old body returns only if it reads exactly as the number just written. A stored
        // "03/12" is put back for "03/12", but not once the track has become 4.
        if (const int frame = OnlyFrameOfKey(key);
            frame >= 0 && probe.SetRawText(read, body) && probe.GetUnicodeText(read) == oID3v2Tag.GetUnicodeText(frame))
            oID3v2Tag.SetRawText(frame, body);
    }
    for (const auto& [key, encoding] : maskedNumbers) {
        // A frame that still holds a number, or a count beside it, is left alone; only a key that
        // has vanished gets a blank frame.
        if (!HoldsKey(key))
            oID3v2Tag.SetTextMultiple(key, {QString()}, encoding);
    }
    return true;
}

// The counterpart of GiveBackTextFrame for comments and ratings. It returns false if the field is
// no longer mapped to one of these two frames, as the body would not fit another.
bool TCorvane::GiveBackFrame(TEnumTags fTag, const TAudioDataWrite& fRecord)
{
    const QByteArray body = StoredFormOf(fRecord, fTag);
    const TFrameID id = KeyOf(fTag).Name;
    if (body.isEmpty() || (id != CommentID && id != RatingID))
        return false;
    TID3v2Tag probe;
    const int read = probe.AddFrame(id);
    // The body must still read as the record's value. A rating byte of 196 reads as "4", so for a
    // record with "4" the 196 comes back, where WriteRating would put 204 and change the owner.
    if (!probe.SetRawText(read, body) || (id == CommentID ? probe.GetUnicodeComment(read).Text
                                                          : RatingOf(probe.GetPopularimeter(read))) != fRecord[fTag])
        return false;
    // A field that was cleared has no frame left, so one is added for the body.
    const int frame = FrameOfField(fTag);
    return oID3v2Tag.SetRawText(frame >= 0 ? frame : oID3v2Tag.AddFrame(id), body);
}

std::optional<QString> TCorvane::TextElsewhere(TEnumTags fTag) const
{
    // ID3v1 steps in only where ID3v2 has no frame for the field. A blank frame is enough to hold
    // it back, which WriteFields makes use of.
    if (!oID3v1.contains(fTag) || HoldsKey(KeyOf(fTag).Name))
        return std::nullopt;
    return oID3v1.value(fTag);
}

QList<TRawTag> TCorvane::RawTags() const
{
    QList<TRawTag> tags;
    // User texts are collected apart and joined on at the end, so they follow the standard frames
    // wherever they stand in the tag.
    QList<TRawTag> userTexts;
    for (int frame = 0; frame < oID3v2Tag.FrameCount(); ++frame) {
        const TFrameID id = oID3v2Tag.Frames[frame].ID;
        const QString label = id.ToString();
        if (id == UserTextID) {
            const TID3v2UserText text = oID3v2Tag.GetUnicodeUserDefinedTextInformation(frame);
            userTexts.append({label + " (" + text.Description + ')', text.Value});
        } else if (id == RatingID) {
            const QString owner = oID3v2Tag.GetPopularimeter(frame).value_or(TID3v2Popularimeter()).Email;
            tags.append({label, owner + " Value: " + ReadRating()});
        } else if (id == PictureID) {
            // A picture is listed by its MIME type in place of its data; one that cannot be read
            // falls back to a default picture's type.
            tags.append({label, oID3v2Tag.GetUnicodeCoverPictureInfo(frame).value_or(TID3v2Picture()).MIMEType});
        } else if (label == u"TPE1" || label == u"TCOM" || label == u"TCON") {
            // Performer, composer and genre get a row for each value, so "TPE1" appears twice for
            // two artists.
            for (const QString& value : oID3v2Tag.GetUnicodeTextMultiple(frame))
                tags.append({label, value});
        } else if (id != CommentID) {
            tags.append({label, oID3v2Tag.GetUnicodeText(frame)});
        }
    }
    // Comments were passed over in the loop, and one row stands for them here: the comment that
    // the field shows. The row is added even when there is none.
    tags.append({CommentID.ToString(), oID3v2Tag.GetUnicodeComment(CommentFrame()).Text});
    return tags + userTexts;
}

// The indexes apply to the tag as it is now and must be fetched again once a frame has been added
// or removed.
QList<int> TCorvane::FrontCovers() const
{
    QList<int> frames = oID3v2Tag.FrameIndexesOf(PictureID);
    frames.removeIf([&](int fFrame) {
        return oID3v2Tag.GetUnicodeCoverPictureInfo(fFrame).value_or(TID3v2Picture()).PictureType != FrontCoverType;
    });
    return frames;
}

QByteArray TCorvane::FrontCover() const
{
    for (const int frame : FrontCovers()) {
        // A cover that is unreadable or has no data is passed over for the next one, so the result
        // is empty only if none has any.
        if (const auto picture = oID3v2Tag.GetUnicodeCoverPictureStream(frame); picture && !picture->Data.isEmpty())
            return picture->Data;
    }
    return {};
}

bool TCorvane::ReplaceFrontCovers(const TPictureStream& fPicture, const QString& fDescription)
{
    // The old covers go before the new frame is added, or it would be removed along with them.
    // Pictures of other types stay.
    RemovePictures(true);
    return oID3v2Tag.SetUnicodeCoverPictureFromStream(
        oID3v2Tag.AddFrame(PictureID), {MimeTypeOf(fPicture.Class), FrontCoverType, fDescription, fPicture.Bytes});
}

/// The picture frames' bodies, in their order.
QByteArray TCorvane::PicturesForm() const
{
    QByteArray form;
    QDataStream out(&form, QIODevice::WriteOnly);
    // Whole bodies are kept, so type, description and encoding return with the image. A tag
    // without pictures gives an empty form.
    for (const int frame : oID3v2Tag.FrameIndexesOf(PictureID))
        out << oID3v2Tag.GetContent(frame);
    return form;
}

bool TCorvane::PutBackPictures(const QByteArray& fForm)
{
    QByteArrayList bodies;
    QDataStream in(fForm);
    while (!in.atEnd())
        in >> bodies.emplace_back();
    // The whole form is read before the tag is touched, so a damaged one leaves the present
    // pictures in place. An empty form passes, and then all pictures are removed, which is the
    // state that it stands for.
    if (in.status() != QDataStream::Ok)
        return false;
    RemovePictures(false);
    for (const QByteArray& body : bodies) {
        if (!oID3v2Tag.SetRawText(oID3v2Tag.AddFrame(PictureID), body))
            return false;
    }
    return true;
}

void TCorvane::RemovePictures(bool fFrontCoversOnly)
{
    const QList<int> frames = fFrontCoversOnly ? FrontCovers() : oID3v2Tag.FrameIndexesOf(PictureID);
    // Backwards, for the reason given in RemoveKey: each deletion shifts the frames behind it.
    for (const int frame : frames | std::views::reverse)
        oID3v2Tag.DeleteFrame(frame);
}

} // namespace quorlin
