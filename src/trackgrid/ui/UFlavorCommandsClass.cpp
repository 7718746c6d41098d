/*
 * Lets the user choose, register and unregister flavors, and carries the outcome to the grid, its
 * settings and the window's title. AvailableFlavors holds the list and the current choice;
 * handlers change it first and then reach ApplyFlavor, which copies it into the grid's settings
 * and loads the pick data. When the list itself has changed, ReloadFlavors rebuilds the menu
 * before applying. The constructor fills list and menu but applies nothing, so title and pick data
 * wait for the first ApplyFlavor or ReloadFlavors.
 */
#include "trackgrid/ui/UFlavorCommandsClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UQuorlinSettingsClass.h"
#include "foundation/ui/UCheckListForm.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/UFlavorMenus.h"
#include "trackgrid/ui/UTrackGridFrame.h"

namespace quorlin {

// The handlers capture this, so the object must stay at its address for as long as the menu and
// the actions can fire.
TFlavorCommands::TFlavorCommands(QWidget& fWindow, TProgram fProgram, TTrackGridFrame& fGrid)
    : ChooseMenu(new QMenu(tr("Choose flavor"), &fWindow)), oWindow(fWindow), oProgram(fProgram), oGrid(fGrid)
{
    ChooseMenu->setObjectName("mmChooseFlavor");
    acRegisterFlavors = AddCommand(
        &fWindow,
        {"acRegisterFlavors", tr("Register flavors"), {}, tr("Offer more of the flavor files in this program")},
        [this] { RegisterNewFlavors(); });
    acUnregisterFlavors =
        AddCommand(&fWindow, {"acUnregisterFlavors", tr("Unregister flavors"), {}, tr("The flavor files are kept")},
                   [this] { UnregisterFlavors(); });
    AvailableFlavors.LoadFromSettings(fGrid.Settings.Flavors, fGrid.Settings.FlavorsHotIndex);
    RebuildFlavorMenu();
}

void TFlavorCommands::RebuildFlavorMenu()
{
    // The menu reports a position, which is looked up in Items when the entry is chosen. The menu
    // must therefore be rebuilt whenever the list changes, or positions would point at other
    // flavors.
    BuildFlavorMenu(AvailableFlavors, ChooseMenu, [this](int fIndex) {
        if (AvailableFlavors.ChangeSelected(AvailableFlavors.Items.value(fIndex).Caption))
            ApplyFlavor();
    });
    ChooseMenu->setEnabled(AvailableFlavors.Count() > 0);
}

void TFlavorCommands::ReloadFlavors()
{
    RebuildFlavorMenu();
    ApplyFlavor();
}

void TFlavorCommands::ApplyFlavor()
{
    oGrid.Settings.Flavors = AvailableFlavors.CopyCaptions();
    oGrid.Settings.FlavorsHotIndex = static_cast<int>(AvailableFlavors.HotIndex());
    const TFlavorRec flavor = AvailableFlavors.CurrentFlavor();
    oWindow.setWindowTitle(ProgramInfo(oProgram).Title + " (" + flavor.Caption + ')');
    oGrid.LoadPickData(flavor);
    // The pick data are loaded before this test, so a missing file brings a message but does not
    // stop the switch. An empty file name and a folder fail the test too.
    if (!QFileInfo(flavor.filename).isFile())
        ShowMissingFile(flavor);
}

void TFlavorCommands::ShowMissingFile(const TFlavorRec& fFlavor) const
{
    QStringList lines;
    if (!fFlavor.Caption.isEmpty())
        lines << tr("Data file for the flavor") + " <" + fFlavor.Caption + '>';
    if (fFlavor.filename.isEmpty())
        lines << TDMTrans::strgsWarning() + "! " + tr("No flavor file name listed") + '!';
    else
        lines << TDMTrans::strgsFile() + ": <" + fFlavor.filename + "> " + TDMTrans::strgsNotfound() + '!';
    lines << QString() << tr("You still can use the program as such.") << QString()
          << tr("But the picklists for Genre,Period and Instruments will be missing")
          << (oProgram == TProgram::Tagger ? tr("Go to the \"Flavors\" menu to create a flavor.")
                                           : tr("Go to the Quorlin Tagger to create new flavors."));
    ShowInformationBox(lines.join('\n'));
}

void TFlavorCommands::ShowCannotSave() const
{
    ShowInformationBox(oGrid.Settings.XmlFileName() + '\n' + TDMTrans::strgsNotfound() + " - " +
                       TDMTrans::strgsCannotSaveSettings());
}

// No value means that the form was not confirmed; an empty list means that it was confirmed with
// nothing ticked. UnregisterFlavors answers the two differently.
std::optional<QStringList> TFlavorCommands::Pick(const QString& fCaption, const QStringList& fFlavors) const
{
    TCheckListForm form(&oWindow, fCaption);
    form.Chk->AddFromList(fFlavors, true);
    return form.ShowModal() == mrYes ? std::optional(form.Chk->ListChecked()) : std::nullopt;
}

void TFlavorCommands::RegisterNewFlavors()
{
    const QStringList found = AvailableFlavors.ScanNewFlavors();
    if (found.isEmpty())
        return ShowInformationBox(tr("No new flavors found!"));
    const auto picked = Pick(tr("Install new flavors: Check to register"), found);
    if (!picked || picked->isEmpty())
        return;
    if (!AvailableFlavors.RegisterNewFlavors(oGrid.Settings.XmlFileName(), *picked))
        return ShowCannotSave();
    ReloadFlavors();
}

void TFlavorCommands::UnregisterFlavors()
{
    const QStringList found = AvailableFlavors.ScanAllFlavors();
    if (found.isEmpty())
        return ShowInformationBox(tr("No flavors found!"));
    // The ticked flavors are the ones that stay: with A, B and C listed and B unticked, A and C
    // are registered.
    const auto picked = Pick(tr("Flavors present: Un-Check to unregister"), found);
    if (!picked)
        return;
    if (picked->isEmpty())
        return ShowInformationBox(tr("At least one flavor must stay registered."));
    // Remembered before the list is registered anew, so that the same flavor can be selected again
    // afterwards.
    const QString inUse = AvailableFlavors.CurrentFlavor().Caption;
    if (!AvailableFlavors.RegisterFlavors(oGrid.Settings.XmlFileName(), *picked))
        return ShowCannotSave();
    AvailableFlavors.ChangeSelected(inUse);
    ReloadFlavors();
}

} // namespace quorlin
