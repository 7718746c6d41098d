// The one-click repairs of TAudioDataWrite.
#include "tagio/UAudioDataClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "tagio/UCoverDiscovery.h"
#include "tagio/UPerformerNames.h"
#include "tagio/UTagMaps.h"

#include <QFileInfo>

namespace quorlin {

namespace {

// Adjacent literals join before the split, so each line but the last has to end in a blank.
// Without it "assai" and "più" would become the single entry "assaipiù".
const QStringList LowerCaseWords =
    QString("the in of by and for le la en de du par et pour a con à non troppo molto tanto moderato maestoso assai "
            "più piu di cantabile ma poco sostenuto moto brio über auf aus das dem den der die dir doch ein einem "
            "einen einer eines einfach einigem einigen einiger für im mir mit nach nachher oder ohne und uns vom von "
            "vor zu zum zur")
        .split(' ');
const QStringList UpperCaseWords = QString("II III IV VI VII VIII IX XI XII XIII XIV XV XVI XVII XVIII").split(' ');

/// Converts what lies between the separators from this one on, and leaves the blanks around each piece.
QString ConvertPieces(const QString& fText, std::span<const QString> fSeparators,
                      const std::function<QString(const QString&)>& fConvert)
{
    // With no separator left to split at, the piece is converted in place: in "  abc " only the
    // three characters from position 2 are replaced. A piece of blanks alone comes back as it is
    // and never reaches fConvert.
    if (fSeparators.empty()) {
        const QString core = fText.trimmed();
        return core.isEmpty() ? fText : QString(fText).replace(fText.indexOf(core), core.size(), fConvert(core));
    }
    // Each level splits at one separator and joins with the same one, and empty pieces are kept.
    // So "a\r\nb" splits at "\n" and then at "\r", and comes back with its line break whole.
    QStringList pieces = fText.split(fSeparators.front());
    for (QString& piece : pieces)
        piece = ConvertPieces(piece, fSeparators.subspan(1), fConvert);
    return pieces.join(fSeparators.front());
}

/// Nothing when the text is too long to tell.
std::optional<QString> TwoDigitTrackNumber(QString fText)
{
    // Digits before a dash, slash, backslash or dot are taken as the number, so "3-12" goes on as
    // "3".
    if (const QString leading = RegexFirstMatch(fText, R"(\d*\d[-\\/\.])"); !leading.isEmpty())
        fText = leading.chopped(1);
    if (fText.size() == 1 || fText.size() == 2)
        return PadTwoDigits(fText);
    if (fText.size() != 3)
        return std::nullopt;
    if (RegexFirstMatch(fText, R"(\d{3})") == fText)
        return fText.mid(1); // the first digit counts the disc
    // Two digits with a blank between them, as "3 7", count as number and total, and the first
    // gives "03".
    if (RegexFirstMatch(fText, R"(\d\s\d)") == fText)
        return PadTwoDigits(fText.left(1));
    return std::nullopt;
}

} // namespace

// Only entries with a bracket are shortened. "Glenn Gould [piano]" gives "Gould", what follows the
// first blank; with fLastNameFirst, "Gould, Glenn [piano]" gives "Gould", what precedes the comma.
// A bracketed name without a blank stays whole in the first case, as indexOf gives -1 and mid then
// starts at 0.
QString PerformerNames(const QString& fAlbumArtists, bool fLastNameFirst)
{
    QStringList names = SplitToList(ToEditorLineBreaks(fAlbumArtists), "\n");
    for (QString& name : names) {
        if (!name.contains('['))
            continue;
        name = SplitAtFirst(name, "[", true).Left;
        name = fLastNameFirst ? SplitAtFirst(name, ",", true).Left : name.mid(name.indexOf(' ') + 1);
    }
    // A last entry that is empty leaves "Gould, " after the join; trimming and chopping take the
    // blank and the comma away.
    const QString text = names.join(", ").trimmed();
    return text.endsWith(',') ? text.chopped(1) : text;
}

QString ConvertEachValue(TEnumTags fTag, const QString& fText, const std::function<QString(const QString&)>& fConvert)
{
    // Line ends separate values in every field, the other separators only in fields that hold
    // lists. In the rest such a character is part of the text, which is converted as one piece.
    QStringList separators{"\n", "\r"};
    if ((JoinedValueTags | OnePerLineTags | CustomTags).Contains(fTag))
        separators += LineSeparators();
    return ConvertPieces(fText, separators, fConvert);
}

bool TAudioDataWrite::SplitNumberAndCount(TEnumTags fNumberTag, TEnumTags fCountTag)
{
    // Without a pair nothing is stored or flagged, and the caller may try another reading. "3/12"
    // stores "03" and "12" and adds both flags to those already set.
    const QString pair = RegexFirstMatch(TagValues[fNumberTag], R"(\d{1,3}/\d{1,3})");
    if (pair.isEmpty())
        return false;
    const auto [number, count] = SplitAtFirst(pair, "/", true);
    Modify(fNumberTag, PadTwoDigits(number));
    Modify(fCountTag, PadTwoDigits(count));
    return true;
}

bool TAudioDataWrite::CorrectTrackNumber()
{
    // The track number is flagged from the start because the lines below write to it directly,
    // without Modify.
    ToModify = {etTrackNumber};
    QString& number = TagValues[etTrackNumber];
    // The disc's pair is split only when the track number was a pair too.
    if (SplitNumberAndCount(etTrackNumber, etTrackCount))
        SplitNumberAndCount(etCDNumber, etCDCount);
    else if (number.trimmed() != u"0") // which is how a file without a number reads
        number = TwoDigitTrackNumber(number.trimmed()).value_or(number);

    // A number without two digits in a row gets its last chance here, and so does the "0" left
    // alone above. The first one or two digits of the file name replace it, if there are any.
    if (RegexFirstMatch(number, R"(\d\d)").isEmpty()) {
        if (const QString digits = RegexFirstMatch(FileNameWithoutExt(FilePath), R"(\d{1,2})"); !digits.isEmpty())
            number = PadTwoDigits(digits);
    }
    return true;
}

bool TAudioDataWrite::TagFromFileName()
{
    ToModify = {};
    const QString name = FileNameWithoutExt(FilePath);
    // The track number follows the file name whatever TagSet holds; the title below keeps the
    // digits, as it takes the whole name.
    if (const QString digits = RegexFirstMatch(name, R"(\d{1,3})"); !digits.isEmpty())
        Modify(etTrackNumber, PadTwoDigits(digits));

    // The last folder gives the album and the one above it the artist. With too few folders,
    // value() gives an empty text, which the loop skips.
    const QStringList folders = SplitToList(ExtractFilePath(FilePath), "/");
    const std::pair<TEnumTags, QString> found[] = {
        {etAlbum, folders.value(folders.size() - 1)}, {etArtist, folders.value(folders.size() - 2)}, {etTitle, name}};
    for (const auto& [tag, text] : found) {
        if (!text.isEmpty() && (TagSet.Contains(tag) || TagValues[tag].isEmpty()))
            Modify(tag, text);
    }
    return IsModified();
}

bool TAudioDataWrite::ConvertTagSet(const std::function<QString(const QString&)>& fConvert)
{
    ToModify = {};
    // Every field of TagSet is flagged, even where the conversion changes nothing.
    for (const TEnumTags tag : TagSet)
        Modify(tag, ConvertEachValue(tag, TagValues[tag], fConvert));
    return true;
}

bool TAudioDataWrite::CamelCapitalization()
{
    // ConvertPieces keeps outer blanks, so they are trimmed beforehand; the lower and upper case
    // repairs leave them.
    for (const TEnumTags tag : TagSet)
        TagValues[tag] = TagValues[tag].trimmed();
    return ConvertTagSet(
        [](const QString& fText) { return TitleCaseWithLists(fText, LowerCaseWords, UpperCaseWords); });
}

bool TAudioDataWrite::LowerCapitalization()
{
    return ConvertTagSet([](const QString& fText) { return fText.toLower(); });
}

bool TAudioDataWrite::UpperCapitalization()
{
    return ConvertTagSet([](const QString& fText) { return fText.toUpper(); });
}

bool TAudioDataWrite::ParseAlbumArtists()
{
    // The artist stands in for blank album artists, but the result goes to etAlbumArtists either
    // way.
    const bool isBlank = TagValues[etAlbumArtists].trimmed().isEmpty();
    QString names = TagValues[isBlank ? etArtist : etAlbumArtists];
    // The list separators go first, so that one containing a character of the pattern below is
    // still found whole.
    for (const QString& separator : LineSeparators())
        names.replace(separator, CRLF);
    UpdateaTag(etAlbumArtists, NormalizeDelimitedList(RegexReplace("[-/,:;]", names, CRLF), CRLF));
    return true;
}

bool TAudioDataWrite::ComposeComposition(bool fLastNameFirst)
{
    // Composer "Bach, Johann", title "Air" and performer "Gould" give "Bach, Air; Gould".
    UpdateaTag(etComposition, SplitAtFirst(TagValues[etComposer], ",", true).Left + ", " +
                                  TagValues[etTitle].trimmed() + "; " +
                                  PerformerNames(TagValues[etAlbumArtists], fLastNameFirst).trimmed());
    return true;
}

bool TAudioDataWrite::BuildComposition()
{
    return ComposeComposition(false);
}

bool TAudioDataWrite::BuildCompositionRev()
{
    return ComposeComposition(true);
}

bool TAudioDataWrite::CopyInto(TEnumTags fTag, const QString& fValue)
{
    // Modify only adds flags, so the old ones have to go first. fValue may refer to a text of this
    // same record, so TagValues must not change before Modify. An empty source is copied as well
    // and empties the target.
    ClearRequests();
    Modify(fTag, fValue);
    return true;
}

bool TAudioDataWrite::CopyNameToComposition()
{
    return CopyInto(etComposition, TagValues[etTitle]);
}

bool TAudioDataWrite::CopyNameToCompositionColum()
{
    return CopyInto(etComposition, SplitAtFirst(TagValues[etTitle], ":", true).Left);
}

bool TAudioDataWrite::CopyNameToCompositionDash()
{
    return CopyInto(etComposition, SplitAtFirst(TagValues[etTitle], "-", true).Left);
}

bool TAudioDataWrite::CopyComposerToArtist()
{
    return CopyInto(etArtist, TagValues[etComposer]);
}

bool TAudioDataWrite::AddComposerBOL()
{
    ClearRequests();
    const QString surname = NameBeforeComma(TagValues[etComposer]);
    // With the separator ":", "Bach" and "Air" give "Bach: Air". If either is missing nothing is
    // flagged, and the record is not to be saved.
    if (!surname.isEmpty() && !TagValues[etComposition].trimmed().isEmpty())
        Modify(etComposition, surname + Separator + ' ' + TagValues[etComposition]);
    return IsModified();
}

bool TAudioDataWrite::AddPerformersEOL()
{
    ClearRequests();
    const QString names = PerformerNames(TagValues[etAlbumArtists], PERFORMER_FORMAT == u"L,F");
    if (!names.isEmpty() && !TagValues[etComposition].trimmed().isEmpty())
        Modify(etComposition, TagValues[etComposition] + Separator + ' ' + names);
    return IsModified();
}

bool TAudioDataWrite::EmbeddingCover()
{
    ToModify = {};
    if (IsCoverEmbedded || !QFileInfo(TagValues[etPictureFileName]).isFile())
        return false;
    // The field keeps its value and is flagged only to carry the request; UnflagUnchanged spares
    // it for an embeddable cover because EmbedCover is set.
    ToModify = {etPictureFileName};
    EmbedCover = true;
    return true;
}

bool TAudioDataWrite::RectifyCovers()
{
    if (IsCoverEmbedded)
        return false;
    ToModify = {};
    const QString& named = TagValues[etPictureFileName];
    // Without a name the folder is searched with the album's help; otherwise the named file is
    // resolved, starting from both its own folder and the track's. If neither finds a picture, the
    // field stays as it is.
    const auto found = named.trimmed().isEmpty() ? FindCoverInFolder(ExtractFilePath(FilePath), TagValues[etAlbum])
                                                 : ResolveCoverFile({.AudioDir = ExtractFilePath(FilePath),
                                                                     .AudioName = ExtractFileName(FilePath),
                                                                     .CoverDir = ExtractFilePath(named),
                                                                     .CoverName = ExtractFileName(named)});
    if (found)
        Modify(etPictureFileName, *found);
    return IsModified();
}

bool TAudioDataWrite::BatchSearcAndReplaceTag(TEnumTags fTag, const QString& fOld, const QString& fNew)
{
    ToModify = {};
    // indexOf finds an empty text at position 0, which would put fNew in front of the value, so an
    // empty search counts as not found.
    const qsizetype position = fOld.isEmpty() ? -1 : TagValues[fTag].indexOf(fOld);
    if (position < 0)
        return false;
    // The replacement works on a copy, so the old value is still there to compare. A result equal
    // to it is not flagged, and the record is not saved.
    const QString value = NormalizeDelimitedList(QString(TagValues[fTag]).replace(position, fOld.size(), fNew), CRLF);
    if (value != TagValues[fTag])
        Modify(fTag, value);
    return IsModified();
}

} // namespace quorlin
