/*
 * Holds the fixed facts of each browsable category and the words for counting its entries, along
 * with the captions of file attributes. Texts are translated at the time of the call, so that they
 * follow the active language, while the tables hold only constants.
 */
#include "browser/UCategoryKinds.h"

#include "foundation/UDMTransQuorlin.h"

#include <QCoreApplication>

namespace quorlin {

namespace {

// The first row doubles as the answer for tags that have no row, so artists must stay at the top.
constexpr TCategoryKind Kinds[] = {
    {etArtist, false, "ARTIST", "R"},
    {etAlbum, false, "ALBUM", "A"},
    {etAlbumArtists, false, "ALBUMARTIST", "AA"},
    {etGenre, true, "GENREIO", "S"},
    {etComposer, false, "COMPOSER", "C"},
    {etComposition, false, "COMPOSITION", "P"},
    {etInstruments, true, "INSTRUMENTIO", "I"},
    {etEpoque, false, "PERIODIO", "E"},
    {etGrouping, false, "GROUPING", "G"},
    {ettech, false, "TECH", "TK"},
    {etcust1, false, "CUST1", "C1"},
    {etcust2, false, "CUST2", "C2"},
    {etcust3, false, "CUST3", "C3"},
};

// Gives the texts of this file their translation context. Its name must match the context written
// in FileAttributeCaptions, or those captions are not found.
class TCategoryTexts
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TCategoryTexts)

public:
    static QString Group() { return tr("group"); }
    static QString Groups() { return tr("groups"); }
    static QString Custom(int fNumber) { return tr("Custom %1").arg(fNumber); }
};

// Indexed by TFileAttribute, so the order must follow that enum. The macro only marks a text for
// the translation files; FileAttributeCaption does the translating.
constexpr const char* FileAttributeCaptions[] = {
    QT_TRANSLATE_NOOP("quorlin::TCategoryTexts", "Audio format"),
    QT_TRANSLATE_NOOP("quorlin::TCategoryTexts", "Bit rate"),
    QT_TRANSLATE_NOOP("quorlin::TCategoryTexts", "File name"),
    QT_TRANSLATE_NOOP("quorlin::TCategoryTexts", "File directory"),
    QT_TRANSLATE_NOOP("quorlin::TCategoryTexts", "Time"),
    QT_TRANSLATE_NOOP("quorlin::TCategoryTexts", "Sample rate"),
    QT_TRANSLATE_NOOP("quorlin::TCategoryTexts", "Created"),
    QT_TRANSLATE_NOOP("quorlin::TCategoryTexts", "Modified"),
    QT_TRANSLATE_NOOP("quorlin::TCategoryTexts", "Bit depth"),
};

} // namespace

// The reference points into the constant table and stays valid for the whole run.
const TCategoryKind& CategoryKind(TEnumTags fTag)
{
    for (const TCategoryKind& kind : Kinds)
        if (kind.Tag == fTag)
            return kind;
    return Kinds[0];
}

// The words are meant for the middle of a phrase, after a number, hence the lower case. Captions
// of the technical and custom fields keep their own case.
TCountWords CategoryCountWords(TEnumTags fTag)
{
    using T = TDMTransQuorlin;
    switch (fTag) {
    case etArtist:
        return {T::strgsArtist().toLower(), T::strgsArtists().toLower()};
    case etAlbum:
        return {T::strgsAlbum().toLower(), T::strgsAlbums().toLower()};
    case etAlbumArtists:
        return {T::strgsperformer(), T::strgsperformers()};
    case etGenre:
        return {T::strgsGenre().toLower(), T::strgsgenres().toLower()};
    case etComposer:
        return {T::strgsComposer().toLower(), T::strgscomposers().toLower()};
    case etComposition:
        return {T::strgsComposition().toLower(), T::strgscompositions().toLower()};
    case etInstruments:
        return {T::strgsinstrument().toLower(), T::strgsInstruments().toLower()};
    case etEpoque: {
        // The singular is made from the plural by dropping its last letter: "periods" gives
        // "period".
        const QString plural = T::strgsPeriods().toLower();
        return {plural.chopped(1), plural};
    }
    case etGrouping:
        return {TCategoryTexts::Group(), TCategoryTexts::Groups()};
    case ettech:
        return {TagCaption(ettech), TagCaption(ettech)};
    // The index counts from 0 and the shown number from 1, so index 2 reads "Custom 3" in the
    // plural.
    case etcust1:
    case etcust2:
    case etcust3:
        // The user names the field, but the plural keeps its default name.
        return {TagCaption(fTag), TCategoryTexts::Custom(CustomIndex(fTag) + 1)};
    default:
        return {TagCaption(fTag).toLower(), TagCaption(fTag).toLower()};
    }
}

QString FileAttributeCaption(TFileAttribute fAttribute)
{
    // The attribute is used as an index without a check, so it must be one of the enum's values.
    return TCategoryTexts::tr(FileAttributeCaptions[fAttribute]);
}

} // namespace quorlin
