/*
 * Looks up short interface texts in the translations installed at the moment of the call. Every
 * accessor is static and passes a literal to tr(), so the class needs no object and keeps no
 * state. The English literal is both the lookup key and the fallback: tr() returns it unchanged
 * when no translation is found, and rewording it cuts it off from its stored translations until
 * those are updated. A text that was already fetched keeps its language, so after a language
 * change callers have to ask again.
 */
#pragma once

#include <QCoreApplication>

namespace quorlin {

/// The general messages that several parts of the suite share, in the active language.
/// "%s" and "%d" are filled by FormatText.
class TDMTrans
{
    // Gives the class a static tr() without making it a QObject. The name in brackets becomes the
    // translation context exactly as written, namespace included, so it has to match the context
    // in the translation files; renaming it makes the lookups miss and fall back to English. The
    // macro also ends in a private section, which is why public: has to follow it.
    Q_DECLARE_TR_FUNCTIONS(quorlin::TDMTrans)

public:
    static QString strgsAbout() { return tr("About"); }
    static QString strgsActivating() { return tr("Activating"); }
    static QString strgsadd() { return tr("add"); }
    static QString strgsAddfolders() { return tr("Adding folders"); }
    static QString strgsAll() { return tr("All"); }
    static QString strgsbadQ() { return tr("Bad query format"); }
    static QString strgsBegin() { return tr("Begin"); }
    static QString strgsCancel() { return tr("Cancel"); }
    static QString strgsCanceled() { return tr("Canceled"); }
    static QString strgsCannotSaveSettings() { return tr("Cannot save your settings"); }
    static QString strgsCanotRead() { return tr("Cannot be read"); }
    static QString strgsCheckAll() { return tr("Check All"); }
    static QString strgsChgKeybLng() { return tr("Change keyboard language"); }
    static QString strgsChkSelectCol() { return tr("Select the columns you want visible"); }
    static QString strgsClose() { return tr("Close"); }
    static QString strgsClosingtables() { return tr("Closing tables"); }
    // Singular and plural are two separate texts and tr() gets no count here, so the caller picks
    // the form: this one for 1, strgscolumns() for 3.
    static QString strgscolumn() { return tr("column"); }
    static QString strgscolumns() { return tr("columns"); }
    static QString strgsConfirm() { return tr("Confirm"); }
    static QString strgsDatabase() { return tr("Database"); }
    // The case of a name doesn't tell the case of its text: this one gives "Delete", ready to
    // start a caption, while strgsadd() and strgsremove() give lower-case words that fit inside a
    // sentence.
    static QString strgsdelete() { return tr("Delete"); }
    static QString strgsDesactivating() { return tr("Deactivating"); }
    static QString strgsDone() { return tr("Done"); }
    static QString strgsDoNotShowMess() { return tr("Don't show this message again"); }
    static QString strgsEdited() { return tr("Edited"); }
    /// A caption and its value, "Caption: value", spaced as the language spaces them.
    static QString strgsLabelled(const QString& fCaption, const QString& fValue)
    {
        // Both values go in with a single arg() call, which replaces the markers in one pass and
        // doesn't search the inserted text again. A caption "50%2" with the value "x" gives "50%2:
        // x"; two chained arg() calls would give "50x: x". The colon and its spacing are part of
        // the translated text, so a language can put a blank before the colon, and callers
        // shouldn't add their own.
        return tr("%1: %2").arg(fCaption, fValue);
    }
    static QString strgsEmpty() { return tr("Empty"); }
    static QString strgsEmptySearch() { return tr("No data"); }
    static QString strgsError() { return tr("Error"); }
    static QString strgsExecute() { return tr("Execute"); }
    static QString strgsExist() { return tr("Exists"); }
    static QString strgsFailure() { return tr("Failure"); }
    static QString strgsField() { return tr("Field"); }
    static QString strgsFile() { return tr("File"); }
    static QString strgsFileNotfound() { return tr("File not found"); }
    static QString strgsFiles() { return tr("Files"); }
    static QString strgsFinish() { return tr("Finish"); }
    static QString strgsFolders() { return tr("folders"); }
    static QString strgsfrom() { return tr("from"); }
    static QString strgsIndex() { return tr("Index"); }
    static QString strgsInformation() { return tr("Information"); }
    static QString strgsInvert() { return tr("Invert"); }
    static QString strgsInvertSel() { return tr("Invert selection"); }
    // The end of a sentence, without its subject: the caller puts the name of what is empty in
    // front, with a blank between. strgsEmpty() is the form that stands alone.
    static QString strgsisblank() { return tr("is empty"); }
    static QString strgsLibrary() { return tr("Library"); }
    static QString strgsLNG() { return tr("EN"); }
    static QString strgsLookingfor() { return tr("Looking for"); }
    static QString strgsLookProblog() { return tr("Please look at the Error log"); }
    static QString strgsmess_15() { return tr("The procedure was stopped"); }
    // Takes two whole numbers, the part first and then the total: 3 and 10 give "3 out of 10". A
    // translation should keep them in that order, as the two markers look the same and carry no
    // position.
    static QString strgsmess_27() { return tr("%d out of %d"); }
    // The wording for a part of zero. It takes the total alone, so 10 gives "none out of 10"; a
    // caller that switches between this and strgsmess_27() has to change the arguments along with
    // the text.
    static QString strgsmess_28() { return tr("none out of %d"); }
    static QString strgsmess_3() { return tr("Do you want to modify settings?"); }
    static QString strgsmess_30() { return tr("Would you like to upgrade"); }
    static QString strgsname() { return tr("Name"); }
    static QString strgsNext() { return tr("Next"); }
    static QString strgsNo() { return tr("No"); }
    static QString strgsNodrive() { return tr("No CD drives found"); }
    static QString strgsNoExist() { return tr("Does not exist"); }
    static QString strgsNoLibconnected() { return tr("No libraries connected"); }
    // Spelled with a capital G, unlike its neighbours; C++ names are case sensitive, so calls have
    // to use this spelling.
    static QString strGsNone() { return tr("None"); }
    static QString strgsNotcasesensitive() { return tr("not case sensitive"); }
    static QString strgsNotFiles() { return tr("not files"); }
    static QString strgsNotfound() { return tr("Not found"); }
    static QString strgsNotinst() { return tr("is not installed"); }
    static QString strgsOK() { return tr("Ok"); }
    static QString strgsoutof() { return tr("out of"); }
    // Takes the current page and then the number of pages, both whole numbers: 2 and 7 give "Page
    // 2 of 7".
    static QString strgsPagenof() { return tr("Page %d of %d"); }
    static QString strgspaste() { return tr("Paste"); }
    static QString strgsPatience() { return tr("Patience"); }
    static QString strgsPrevious() { return tr("Previous"); }
    static QString strgsProceed() { return tr("Proceed"); }
    static QString strgsQproceed() { return tr("Do you want to proceed?"); }
    static QString strgsremove() { return tr("remove"); }
    static QString strgsSaved() { return tr("Saved"); }
    static QString strgsscandir() { return tr("scanning the directories"); }
    static QString strgsSearchsyntax() { return tr("Search syntax"); }
    static QString strgsSelect() { return tr("Select"); }
    static QString strgsSkipped() { return tr("Skipped"); }
    static QString strgsStop() { return tr("Stop"); }
    static QString strgsSuccess() { return tr("Success"); }
    static QString strgsSure() { return tr("Are you sure?"); }
    static QString strgsTheseDir() { return tr("These directories"); }
    static QString strgsTip() { return tr("Tip"); }
    static QString strgsUnAssigned() { return tr("Unassigned"); }
    static QString strgsUNCheckAll() { return tr("Uncheck all"); }
    static QString strgsUndefined() { return tr("Undefined"); }
    static QString strgsUnknownFormat() { return tr("Unknown format"); }
    static QString strgsVersion() { return tr("Version"); }
    static QString strgsWarning() { return tr("Warning"); }
    static QString strgsYes() { return tr("Yes"); }
};

} // namespace quorlin
