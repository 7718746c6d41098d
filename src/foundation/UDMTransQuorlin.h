/*
 * Supplies the music vocabulary and the longer hints and warnings, each translated by tr() when it
 * is called. The accessors are static and share no state, and they only return text: limits,
 * searches and corrections that a message speaks of are up to the caller. Some texts hold markers
 * to fill, some hold HTML tags and some hold line breaks, so the caller has to match both the
 * arguments and the kind of display to the text it asks for.
 */
#pragma once

#include <QCoreApplication>

namespace quorlin {

/// The shared messages about music and the suite itself, in the active language.
/// "%s" and "%d" are filled by FormatText.
class TDMTransQuorlin
{
    // This context is separate from that of TDMTrans, so a text moved from one class to the other
    // no longer finds its translation until the translation files follow.
    Q_DECLARE_TR_FUNCTIONS(quorlin::TDMTransQuorlin)

public:
    // Takes the column first and the title second, both as strings: "Genre" and "Sonata" give:
    // Missing metadata in column <Genre> for title "Sonata".
    static QString IDS_45() { return tr("Missing metadata in column <%s> for title \"%s\""); }
    static QString strgmess_13() { return tr("Pick Available Flavors"); }
    // Stops after "click" because a place to click has to follow; strgmess_20() has a menu path
    // that completes the sentence.
    static QString strgmess_19() { return tr("To configure the composition format, click"); }
    static QString strgmess_20() { return tr("Main Menu > Settings > Quorlin Clean"); }
    static QString strgsAlbum() { return tr("Album"); }
    static QString strgsAlbumArtists() { return tr("Album artists"); }
    static QString strgsAlbums() { return tr("Albums"); }
    static QString strgsArtist() { return tr("Artist"); }
    static QString strgsArtists() { return tr("Artists"); }
    static QString strgsBadtrack() { return tr("Very Bad Tracks"); }
    static QString strgsCatalog() { return tr("Catalog"); }
    static QString strgsClassical() { return tr("Classical"); }
    static QString strgsComposer() { return tr("Composer"); }
    static QString strgscomposers() { return tr("Composers"); }
    static QString strgsComposition() { return tr("Composition"); }
    static QString strgscompositions() { return tr("Compositions"); }
    static QString strgsGenre() { return tr("Genre"); }
    static QString strgsgenres() { return tr("Genres"); }
    static QString strgsinstrument() { return tr("Instrument"); }
    static QString strgsInstruments() { return tr("Instruments"); }
    static QString strgsJazzOrOther() { return tr("Jazz or other"); }
    // Reads on into strgsmess_2() and strgsmess_3() as one sentence. None of the three has a blank
    // at its ends, so code that joins them has to add it.
    static QString strgsmess_1() { return tr("In order to import more conveniently folders in this application,"); }
    static QString strgsMess_109()
    {
        // The \n breaks belong to the lookup key as well as to the layout, so a translation entry
        // has to contain them too.
        return tr(
            "Warning!\nThere are codes having 2 descriptions:\nA single code should have one unique name assigned to it, else the selection will include both.\nYou can change the text to correct this.");
    }
    static QString strgsMess_110()
    {
        return tr(
            "Warning!\nThis code is already in use in this \"Flavor\" pick list:\nA single code should have one unique name assigned to it, else the selection will include both.\nWe will revert back to the original pick list value.");
    }
    static QString strgsmess_2() { return tr("you can also add easily"); }
    // TDMTrans has a strgsmess_3() too, with a question about settings, so the class name in front
    // of the call decides which text appears.
    static QString strgsmess_3()
    {
        return tr("by \"Dragging & Dropping\" from the file explorer, some selected directories.");
    }
    static QString strgsmess_33() { return tr("You have %d tracks to process"); }
    // Needs a string, a whole number and a string, in that order: "select", 2 and "tracks" give
    // "Sorry! Please select 2 tracks".
    static QString strgsmess_61() { return tr("Sorry! Please %s %d %s"); }
    // Here the number comes before the word: 5 and "albums" give "You must choose a maximum of 5
    // albums".
    static QString strgsmess_62() { return tr("You must choose a maximum of %d %s"); }
    // The version is filled in as a string, so one with several dots such as "2.1.3" fits. The <B>
    // tags need a display that renders rich text; plain text would show them literally.
    static QString strgsmess_64() { return tr("Version <B>%s</B> is available! Main features include:"); }
    static QString strgsmess_66() { return tr("Quorlin Clean is up to date!"); }
    static QString strgsmess_67() { return tr("A new version of Quorlin Clean is available!"); }
    static QString strgsMess_72()
    {
        return tr(
            "The order of the track numbers in the data grid, has to be the <B>same</B>  (01, 02, 03..) as the order of the track numbers in the CD content panel of the external data source (FreedDB, Amazon, etc.).");
    }
    static QString strgsMess_95()
    {
        return tr("The compositions will be listed with the format of the Quorlin Clean settings");
    }
    static QString strgsMess_96()
    {
        return tr("To list compositions which the word contain \"Piano\", type \"piano\"");
    }
    static QString strgsMess_97() { return tr("To list all, leave blank"); }
    static QString strgsMess_98()
    {
        // What the user is meant to type is berlin*, with the star in bold. The star sets this
        // search apart from the one in strgsMess_99(), where "ba" without a star finds names that
        // start with it. These hints describe the search syntax, so they have to change when it
        // does.
        return tr("To list people/ensembles which contain the word \"Berlin\", type \"berlin<B>*</B>\"");
    }
    static QString strgsMess_99() { return tr("To list people/ensembles which name starts with \"Ba\", write \"ba\""); }
    static QString strgsNickName() { return tr("NickName"); }
    static QString strgsNoRating() { return tr("No Rating"); }
    static QString strgsOpus() { return tr("Opus"); }
    static QString strgsperformer() { return tr("performer"); }
    static QString strgsperformers() { return tr("performers"); }
    static QString strgsPeriod() { return tr("Period or style"); }
    static QString strgsPeriods() { return tr("Periods"); }
    static QString strgsRank() { return tr("Rank"); }
    static QString strgsSTARLABEL() { return tr("Star"); }
    static QString strgsSTARLABELS() { return tr("Stars"); }
    static QString strgsTitle() { return tr("Name, title or movement"); }
    static QString strgsTonality() { return tr("Tonality"); }
    // Not the singular of strgsTracks(): the "#" makes it a caption for a track number.
    static QString strgsTrack() { return tr("Track #"); }
    static QString strgsTracks() { return tr("Tracks"); }
    static QString strgsyear() { return tr("Year"); }
};

} // namespace quorlin
