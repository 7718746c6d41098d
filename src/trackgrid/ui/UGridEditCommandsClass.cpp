// The commands that change a field from the track's other fields.
#include "trackgrid/ui/UGridEditCommandsClass.h"

#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "foundation/UQuorlinSettingsClass.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/UMyInputBoxForm.h"
#include "platform/desktop/UProcesses.h"
#include "platform/widgets/USkins.h"
#include "reference/UCompositionFormaterClass.h"
#include "reference/ui/UAudioDataItemsCheckForm.h"
#include "tagio/UPerformerNames.h"
#include "trackgrid/ui/UTrackGridFrame.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quorlin {

namespace {

/// The delimiters and the performers' format, as the cleaning settings have them now.
TCompositionFormater NameFormat(const TTrackGridFrame& fFrame)
{
    TCompositionFormater format;
    // Set before the settings are read, so that a stored format can replace it. The other way
    // round, this value would overwrite what the user has stored.
    format.AlbumArtist = "L,F";
    format.ReadXMLSettings(fFrame.Settings.XmlFileName());
    return format;
}

} // namespace

// The actions keep this in their handlers, so the object must not be moved or destroyed while they
// can fire. Commands that need no input go straight to Repair with a pointer to the record's
// method; the others have a method of their own here.
TGridEditCommands::TGridEditCommands(TTrackGridFrame& fFrame) : oFrame(fFrame)
{
    acManualEdit = AddCommand(
        &fFrame,
        {"acManualEdit", tr("Manual Edit"), "document-edit", tr("Edit the tags of the selected tracks"), {"Ctrl+I"}},
        [this] { ManualEdit(); });
    acTextProc = AddCommand(&fFrame,
                            {"acTextProc",
                             tr("Text processing"),
                             "edit-find-replace",
                             tr("Change the selected tracks by rules"),
                             {"Ctrl+T"}},
                            [this] { OpenTextProcessing(); });
    acPropercapitalization = AddCommand(&fFrame,
                                        {"acPropercapitalization", tr("\"Proper\" capitalization"),
                                         "format-text-capitalize", tr("Begin each word of some fields with a capital")},
                                        [this] { CamelCapitalization(); });
    acCopyComposer2Artist =
        AddCommand(&fFrame, {"acCopyComposer2Artist", tr("Copy \"Composer\" into \"Artist\"")},
                   [this] { Repair(tr("Copy Composer to Artist"), &TAudioDataWrite::CopyComposerToArtist); });
    acFormatAlbumArtists = AddCommand(
        &fFrame, {"acFormatAlbumArtists", tr("Format \"Album artists\""), {}, tr("Put each performer on a line")},
        [this] { Repair(tr("Parse album artists"), &TAudioDataWrite::ParseAlbumArtists); });
    acExplore = AddCommand(&fFrame,
                           {"acExplore",
                            tr("Explore directory"),
                            "document-open-folder",
                            tr("Open the folder of the current track"),
                            {"Ctrl+O"}},
                           [this] { ExploreFolder(); });
    acCorrectTrackNumbers = AddCommand(&fFrame, {"acCorrectTrackNumbers", tr("Correct track and CD numbers ")}, [this] {
        Repair(tr("Correct track numbers"), &TAudioDataWrite::CorrectTrackNumber);
    });
    acCorrectTrackNumbers->setVisible(false);
    acCustomTrackNumbers =
        AddCommand(&fFrame,
                   {"acCustomTrackNumbers", tr("Adjust track numbers manually"), "format-list-ordered",
                    tr("Number the selected tracks in the order in which they were selected")},
                   [this] { RenumberTracks(); });
    AcCopyNameToClip = AddCommand(&fFrame,
                                  {"AcCopyNameToClip", tr("To clipboard \"Name, title or movement\""), "edit-copy",
                                   tr("Copy the titles of the selected tracks, one a line")},
                                  [this] { CopyTitlesToClipboard(); });
    // Sets CompositionMenu, ComposerMenu and PerformersMenu, which have no value until then.
    BuildCompositionMenus();
}

// Numbers follow the place in the collected selection, not the place in the table. Starting from 5
// with rows 9, 2 and 4 collected in that order, row 9 gets 5, row 2 gets 6 and row 4 gets 7.
void TGridEditCommands::RenumberTracks()
{
    if (!oFrame.CheckSelection())
        return;
    TMyInputBoxForm box(&oFrame, tr("Re-numbering Track Numbers"), tr("Starting from (please enter a number)") + ':');
    box.SetInteger(oFirstTrackNumber);
    if (box.ShowModal() != mrYes)
        return;
    // Kept in the object, so the next run offers the same start. toInt gives 0 for text that is no
    // number.
    oFirstTrackNumber = box.Text().toInt();
    const QList<int> rows = oFrame.CollectSelection();
    // ChangeRows hands its callback a row and no position, so the numbers are worked out
    // beforehand and looked up by row.
    QHash<int, int> numbers;
    for (qsizetype position = 0; position < rows.size(); ++position)
        numbers.insert(rows[position], oFirstTrackNumber + int(position));
    // Takes the rows that ChangeRows returns, so the other rows keep their statuses.
    oFrame.Table.ClearStatuses(
        oFrame.ChangeRows(tr("Re-numbering Track Numbers"), rows, [&](int fRow, TAudioDataWrite& fRecord) {
            fRecord.Modify(etTrackNumber, QString::number(numbers[fRow]));
        }));
}

void TGridEditCommands::CopyTitlesToClipboard()
{
    if (!oFrame.CheckSelection())
        return;
    QStringList titles;
    for (const int row : oFrame.CollectSelection()) {
        // Titles that are empty or blank are left out, so there can be fewer lines than selected
        // tracks. If all are blank, the clipboard receives an empty text.
        if (const QString title = oFrame.Table[row][etTitle].trimmed(); !title.isEmpty())
            titles.append(title);
    }
    QGuiApplication::clipboard()->setText(titles.join('\n'));
}

// Builds the full menu first and the two short ones from its actions. The short menus do no work
// themselves: their entries trigger the action of the full menu, so each command has one handler
// for both places.
void TGridEditCommands::BuildCompositionMenus()
{
    CompositionMenu = new QMenu(tr("Edit \"Composition\" field"), &oFrame);
    // Creates the action on the frame, appends it to the menu and returns it, so the order of the
    // calls is the order of the entries.
    const auto add = [this](const TCommand& fCommand, const std::function<void()>& fHandler) {
        QAction* action = AddCommand(&oFrame, fCommand, fHandler);
        CompositionMenu->addAction(action);
        return action;
    };
    // The repair is captured by value, because the handler lives on after this helper has
    // returned.
    const auto copy = [this](TRepair fRepair) {
        return [this, fRepair] { Repair(tr("Copy Title to Composition"), fRepair); };
    };
    // Ctrl+Q is the window's Exit, as in every program of the desktop.
    add({"acCopyTitle2Composition", tr("Copy \"Title\" to \"Composition\""), {}, {}, {"Ctrl+Shift+C"}},
        copy(&TAudioDataWrite::CopyNameToComposition));
    add({"CopyleftofTitleuntil1", tr("Copy left of \"Title\" until :")},
        copy(&TAudioDataWrite::CopyNameToCompositionColum));
    add({"CopyleftofTitleuntil2", tr("Copy left of \"Title\" until -")},
        copy(&TAudioDataWrite::CopyNameToCompositionDash));
    CompositionMenu->addSeparator();

    const auto shortMenu = [this](const TCommand& fMenu, QAction* fAutomatic, QAction* fEditable) {
        auto* menu = new QMenu(fMenu.Caption, &oFrame);
        menu->setIcon(ThemeIcon(fMenu.Icon));
        menu->menuAction()->setToolTip(fMenu.Hint);
        // The names of the entries are made from the menu's name: "ButtComposer" gives
        // "ButtComposerAutomatic" and "ButtComposerEditable". Two short menus therefore need
        // different names.
        menu->addAction(AddCommand(menu, {fMenu.Name + "Automatic", tr("Add automatically")},
                                   [fAutomatic] { fAutomatic->trigger(); }));
        menu->addAction(
            AddCommand(menu, {fMenu.Name + "Editable", tr("Add editable")}, [fEditable] { fEditable->trigger(); }));
        return menu;
    };
    // The delimiter is read inside the handler, at each run, so a change in the cleaning settings
    // counts without building the menu again.
    QAction* composer = add({"acAddComposer", tr("Add a composer (Automatically)"), {}, {}, {"Ctrl+B"}}, [this] {
        Repair(TDMTransQuorlin::strgsComposer(), &TAudioDataWrite::AddComposerBOL,
               NameFormat(oFrame).ComposerDelimiter);
    });
    ComposerMenu = shortMenu(
        {"ButtComposer", TDMTransQuorlin::strgsComposer(), "view-media-artist",
         tr("Put the composer's name in front of the composition")},
        composer, add({"acAddComposerEditable", tr("Add a composer (Editable)")}, [this] { AddComposerEditable(); }));
    QAction* performers = add({"acAddPerformersAutomatically", tr("Add performers (Automatically)")}, [this] {
        Repair(TDMTransQuorlin::strgsperformers(), &TAudioDataWrite::AddPerformersEOL,
               NameFormat(oFrame).PerformerDelimiter);
    });
    PerformersMenu = shortMenu(
        {"ButtPerformers", tr("Performers"), "system-users", tr("Put the performers' names behind the composition")},
        performers,
        add({"acAddPerformers", tr("Add performers"), {}, {}, {"Ctrl+N"}}, [this] { AddPerformersEditable(); }));
}

// The record's repairs take no arguments, so what they need is placed in the record first and the
// method is called after that. The bool that a repair returns is not used here. The settings are
// read once per run, not once per record.
void TGridEditCommands::Repair(const QString& fCaption, TRepair fRepair, const QString& fSeparator)
{
    const QString performerFormat = NameFormat(oFrame).AlbumArtist;
    oFrame.RunOnSelection(fCaption, [&](TAudioDataWrite& fRecord) {
        fRecord.Separator = fSeparator;
        fRecord.PERFORMER_FORMAT = performerFormat;
        std::invoke(fRepair, fRecord);
    });
}

void TGridEditCommands::AddComposerEditable()
{
    if (!oFrame.CheckSelection())
        return;
    const TTrackRow* current = oFrame.CurrentRow();
    // The suggestion comes from the current row alone, and the confirmed text then goes to all
    // selected rows. With the composer "Bach, Johann" and the delimiter ":" the box offers
    // "Bach:"; without a current row it offers just the delimiter.
    const QString name = current ? NameBeforeComma((*current)[etComposer]) : QString();
    const QString text = InputBoxWithPaste(TDMTransQuorlin::strgsComposer(), tr("Enter text"),
                                           name + NameFormat(oFrame).ComposerDelimiter);
    // Blanks alone are no composer, and would put a blank in front of every composition.
    if (text.trimmed().isEmpty())
        return;
    oFrame.RunOnSelection(tr("Update composer"), [&](TAudioDataWrite& fRecord) {
        // Trimming and adding one blank gives the same gap however the text was typed: "Bach: "
        // before "Mass" becomes "Bach: Mass".
        fRecord.Modify(etComposition, text.trimmed() + ' ' + fRecord[etComposition]);
    });
}

// The counterpart of AddComposerEditable for the end of the composition: the names are suggested
// from the current row and the edited text goes to every selected row.
void TGridEditCommands::AddPerformersEditable()
{
    if (!oFrame.CheckSelection())
        return;
    const TCompositionFormater format = NameFormat(oFrame);
    const TTrackRow* current = oFrame.CurrentRow();
    // The flag tells whether the settings ask for the "L,F" format, so the suggestion follows the
    // format that Repair hands to the automatic command.
    const QString names =
        current ? PerformerNames((*current)[etAlbumArtists], format.AlbumArtist == u"L,F") : QString();
    const QString text = InputBoxWithPaste(TDMTransQuorlin::strgsperformers(), tr("Enter text"),
                                           format.PerformerDelimiter + ' ' + names);
    if (text.trimmed().isEmpty())
        return;
    oFrame.RunOnSelection(tr("Update performer"), [&](TAudioDataWrite& fRecord) {
        // Appended as typed, without trimming, because the blanks around the delimiter are part of
        // the text: "Partita" and " - Gould" give "Partita - Gould". A trimmed text would stick to
        // the last word.
        fRecord.Modify(etComposition, fRecord[etComposition] + text);
    });
}

void TGridEditCommands::CamelCapitalization()
{
    if (!oFrame.CheckSelection())
        return;
    // The ticks are kept in oCapitalizationChecks, which starts at 0 and lives as long as this
    // object. No value ends the command without touching a record.
    if (const auto tags = TAudioDataItemsCheckForm::CamelCapitalizationChoices(&oFrame, oCapitalizationChecks)) {
        oFrame.RunOnSelection(tr("Proper capitalization"), [&](TAudioDataWrite& fRecord) {
            // Must be set before the call, which takes the fields to change from the record and
            // has no argument for them.
            fRecord.TagSet = *tags;
            fRecord.CamelCapitalization();
        });
    }
}

void TGridEditCommands::ExploreFolder()
{
    const TTrackRow* current = oFrame.CurrentRow();
    // Without a current row nothing happens, not even a message; the message is for a folder that
    // could not be opened.
    if (const QString folder = current ? ExtractFilePath(current->FilePath) : QString();
        current && !OpenFolderIfExists(folder))
        ShowInformationBox(folder + '\n' + tr("The path does not exist"));
}

} // namespace quorlin
