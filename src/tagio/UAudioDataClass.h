// The track record. It is a plain value, and cheap to copy: its texts and its cover are shared until they change.
#pragma once

#include "foundation/UMyGraphics.h"
#include "tagio/UTrackFields.h"

#include <QDateTime>
#include <QHash>

#include <functional>

namespace quorlin {

/// What is known of a track besides its fields.
struct TAudioFacts
{
    QString FilePath;
    QDateTime FileDate;
    QDateTime DateCreated;
    QDateTime DateModified;
    QString DateLastAccessed;
    QString AudioType;
    QString StrDuration;
    QString Version;
    QString ChannelMode;
    float FileSizeInKB = 0;
    float DurationSec = 0;
    int BitRate = 0; // kbit/s
    int SampleRate = 0;
    int BitDepth = 0; // 0 where the format does not tell

    /// The embedded cover, else the picture file; only when a read was asked for it.
    QByteArray CoverInMem;
    TGraphicClass GraphicType = TGraphicClass::None;
    int CoverWidth = 0;
    int CoverHeight = 0;
    bool IsCoverEmbedded = false;

    /// The file's tags could not be read. Such a record may be shown, but is never written or imported.
    bool Failed = false;
};

struct TTagChanges
{
    TSetEnumTags Changed;
    /// Empty but for the changed fields.
    TTagValues NewValues;

    explicit operator bool() const { return !Changed.IsEmpty(); }
};

class TAudioDataRead : public TAudioFacts
{
public:
    TTagValues TagValues;
    /// The fields that an operation is to work on. It is the caller's, so nothing here changes it.
    TSetEnumTags TagSet;
    /// The fields that the file lacks under the keys of the map, and that were read under the names that other
    /// programs use, or from an older tag. Giving such a field back means removing the mapped key again.
    TSetEnumTags ReadElsewhere;
    /// What the file holds of a field beyond its text, where writing the text alone would not give back what was
    /// there: a comment's language and encoding, the rating frame of another program, a count that the file keeps
    /// only beside its number. Only the file class that read it knows its layout, and only for that file; it puts
    /// it back when the field is written with the same text again, as Undo does.
    QHash<TEnumTags, QByteArray> StoredForms;
    /// The file had no tag of its own format, as an MP3 with ID3v1 alone. Giving its fields back removes the tag that
    /// a change left empty.
    bool LacksOwnTag = false;

    QString& operator[](TEnumTags fTag) { return TagValues[fTag]; }
    const QString& operator[](TEnumTags fTag) const { return TagValues[fTag]; }

    void blank();
    /// A blank record that is marked Failed, and whose main fields say so.
    void Error();

    void Assign(const TAudioDataRead& fSource);
    /// The same, taking the source's texts instead of copies of them.
    void Assign(TAudioDataRead&& fSource);
    void AssignFixed(const TAudioDataRead& fSource) { static_cast<TAudioFacts&>(*this) = fSource; }
    void AssignTags(const TAudioDataRead& fSource)
    {
        TagValues = fSource.TagValues;
        ReadElsewhere = fSource.ReadElsewhere;
        StoredForms = fSource.StoredForms;
        LacksOwnTag = fSource.LacksOwnTag;
    }
    /// Keeps the values that both hold exactly alike, and empties the others.
    void Intersection(const TAudioDataRead& fFirst, const TAudioDataRead& fSecond);
    /// This record's values that differ from the source's by more than blanks at their ends.
    TTagChanges HasChanged(const TAudioDataRead& fSource) const;

    void NormalizeTrackNumber();
    /// Fills a number and its count from a tag that may hold both, as "3/12". What is missing becomes "0".
    void FormatNumberAndCount(const QString& fNumber, const QString& fCount, TEnumTags fNumberTag, TEnumTags fCountTag);

    /// Appends one track of a track list (see TXMLAudio), in UTF-8; with an "id" unless the index is -1.
    /// The rating is put on the scale of 0 to 5, unless it is wanted as stored, to be written back.
    void WriteXMLToStream(QByteArray& fStream, int fIndex = -1, bool fRatingAsStored = false) const;
    /// A dump for diagnostics.
    QString Display() const;

    void SetCover(const TPictureStream& fPicture);
    /// From the file that etPictureFileName names.
    void LoadCoverFromFile();
    /// Scales the cover and gives its extension; on failure the cover is emptied.
    QString PictureResize(int fSide);
    /// A null picture without a cover.
    QImage DisplayEmbeddeCover() const { return LoadPictureFromStream(CoverInMem); }
};

/// A record that is to be written. Only its flagged fields reach the file.
class TAudioDataWrite : public TAudioDataRead
{
public:
    TAudioDataWrite() = default;
    explicit TAudioDataWrite(TAudioDataRead fRecord) : TAudioDataRead(std::move(fRecord)) {}

    TSetEnumTags ToModify;
    /// Embed the picture that etPictureFileName names, when that field is written.
    bool EmbedCover = false;
    /// Remove the embedded front covers, when etPictureFileName is written empty.
    bool RemoveCover = false;
    /// Put back every picture as the stored form of etPictureFileName holds them, which a reading of this very file
    /// kept, and write that field as it stands: Undo gives back what a change of the cover replaced.
    bool RestorePictures = false;
    /// The flagged fields that the file lacked before a change, as Undo gives them back: written empty, their keys
    /// go whole, where a field that the user empties may keep an empty frame.
    TSetEnumTags GivenBackAbsent;
    /// Stands between the composition and a name that is added to it.
    QString Separator;
    /// "L,F" when performers are written "Last, First".
    QString PERFORMER_FORMAT;

    /// The record that gives back the changed fields as an earlier reading of the same file found them, where they
    /// read otherwise now: a field that the file lacked loses its key again, and what the text cannot hold, such as
    /// a frame's encoding, goes back in the form that the file had. The cover is not its business.
    static TAudioDataWrite GivingBack(const TAudioDataRead& fNow, const TAudioDataRead& fBefore, TSetEnumTags fChanged);

    /// Also clears the flags and the two cover requests.
    void blank();
    /// A plain record, such as a fresh read, leaves the cover requests alone. No Assign copies flags.
    using TAudioDataRead::Assign;
    void Assign(const TAudioDataWrite& fSource);

    /// Flags all fields or none. An embedded cover's field stays unflagged unless its removal was asked for.
    void AssignAll(bool fModify);
    /// Flags exactly these fields; the full set counts as AssignAll.
    void AssignModify(TSetEnumTags fTags);
    bool IsModified() const { return !ToModify.IsEmpty(); }
    bool IsModified(TEnumTags fTag) const { return ToModify.Contains(fTag); }
    /// Empty but for the flagged fields of the set.
    TTagValues ModifiedValues(TSetEnumTags fTags) const;
    bool Embeddable() const;
    bool RemovableEmbedded() const;

    /// Stores the value and flags its field, beside those that are flagged already.
    void Modify(TEnumTags fTag, const QString& fValue);
    /// The same, as the only flagged field.
    void UpdateaTag(TEnumTags fTag, const QString& fValue);
    void UpDateRatingOnly(const QString& fRating) { UpdateaTag(etRating, fRating); }

    QString Display() const;

    // Repairs. Each leaves flagged just what it wrote, and gives whether the record is to be saved.

    bool CorrectTrackNumber();
    /// Album, artist and title are overwritten only where they are empty or in TagSet.
    bool TagFromFileName();
    // These three work on TagSet.
    bool CamelCapitalization();
    bool LowerCapitalization();
    bool UpperCapitalization();
    bool ParseAlbumArtists();
    bool BuildComposition();
    bool BuildCompositionRev();
    bool CopyNameToComposition();
    bool CopyNameToCompositionColum();
    bool CopyNameToCompositionDash();
    bool CopyComposerToArtist();
    bool AddComposerBOL();
    bool AddPerformersEOL();
    bool EmbeddingCover();
    bool RectifyCovers();
    /// Replaces the first occurrence; a field without one stays as it is.
    bool BatchSearcAndReplaceTag(TEnumTags fTag, const QString& fOld, const QString& fNew);

private:
    void ClearRequests();
    bool CopyInto(TEnumTags fTag, const QString& fValue);
    bool ConvertTagSet(const std::function<QString(const QString&)>& fConvert);
    bool SplitNumberAndCount(TEnumTags fNumberTag, TEnumTags fCountTag);
    bool ComposeComposition(bool fLastNameFirst);
};

using TAudioDataList = QList<TAudioDataWrite>;

using TCB_AudioDataWrite = std::function<bool(unsigned fNDX, const TAudioDataWrite& fData)>;
using TCB_IntStrTAudioDataRead = std::function<void(const QString& fPath, const TAudioDataRead& fData)>;

/// Converts each of a field's values by itself, so that what separates them stays as it is.
QString ConvertEachValue(TEnumTags fTag, const QString& fText, const std::function<QString(const QString&)>& fConvert);
/// A stored rating on the scale of 0 to 5, from that one or from 0 to 100; empty for anything else.
QString RatingInStars(const QString& fRating);

} // namespace quorlin
