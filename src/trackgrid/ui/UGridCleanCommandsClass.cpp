/*
 * Cleans composers, performers and compositions of the grid's rows against the reference data of
 * its flavor, and selects the rows whose composer has a catalog there. QuorlinClean settles which
 * rows are meant and may lead to the settings instead; QCleanNew checks the database, asks for the
 * fields, reads the tracks and runs the cleaner; WriteCleanedRecords brings records and statuses
 * back to the grid. Rows, records and keys are matched by position throughout, so their order must
 * not change between reading and writing.
 */
#include "trackgrid/ui/UGridCleanCommandsClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMyText.h"
#include "foundation/UQuorlinSettingsClass.h"
#include "foundation/UQuorlinUtils.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/ULockWindowSaverClass.h"
#include "foundation/ui/UQuorlinMessages.h"
#include "library/database/UDMAbsReferenceData.h"
#include "platform/desktop/ULanguage.h"
#include "reference/UQCleanSimpleRequestClass.h"
#include "reference/URequestManagerClass.h"
#include "reference/cleaning/UTagCleaner2Class.h"
#include "reference/ui/UAudioDataItemsCheckForm.h"
#include "reference/ui/picks/UCleaningReports.h"
#include "reference/ui/picks/UQCleanRootForm.h"
#include "trackgrid/ui/UTrackGridFrame.h"

namespace quorlin {

TGridCleanCommands::TGridCleanCommands(TTrackGridFrame& fFrame) : oFrame(fFrame)
{
    acQuorlinClean = AddCommand(&fFrame,
                                {"acQuorlinClean",
                                 tr("Quorlin Clean"),
                                 "tools-wizard",
                                 tr("Spell composers, performers and compositions as the reference data does"),
                                 {"Ctrl+M"}},
                                [this] { QuorlinClean(); });
    // Clears the statuses of all rows, whatever is selected.
    AcClearSkipped = AddCommand(&fFrame, {"AcClearSkipped", tr("Clear Quorlin Clean icons status"), "edit-clear"},
                                [this] { oFrame.Table.ClearStatuses(oFrame.Table.AllRows()); });
    acQCleanAutoSelectComposers =
        AddCommand(&fFrame, {"acQCleanAutoSelectComposers", tr("Auto select composers in Quorlin Catalog")},
                   [this] { AutoSelectComposers(); });
    acListComposers = AddCommand(&fFrame, {"acListComposers", tr("List composers in Quorlin catalog")},
                                 [this] { TQCleanCompositionsForm::ShowForFlavor(&oFrame, oFrame.Flavor()); });
}

void TGridCleanCommands::QuorlinClean()
{
    const QList<int> rows = oFrame.SelectionOrAll();
    if (!oFrame.CheckSelection())
        return;
    bool& asksForSettings = oFrame.Settings.MSGCompoSetting;
    const TMethodForm& showSettings = oFrame.Editors.Links().CB_ChangeQuorlinClean_Setting;
    // Opening the settings ends the command; the cleaning has to be started again afterwards.
    // Without a handler for the settings the question is not asked and the cleaning starts at
    // once.
    if (asksForSettings && showSettings && AskCleanSettingsQuestion(&oFrame, asksForSettings))
        showSettings(&oFrame);
    else
        QCleanNew(rows);
}

// The checks run from the cheapest to the dearest: a configured file, its presence, a connection,
// then the user's choice of fields. Leaving at one of them keeps the rows' statuses as they were.
void TGridCleanCommands::QCleanNew(const QList<int>& fRows)
{
    const TRefDBSettings database = ReadRefDBSettings(ProductName, oFrame.Flavor());
    if (database.DatabaseFile.isEmpty())
        return ShowErrorBox(tr("There is no reference data for the flavor \"%1\".").arg(oFrame.Flavor()));
    if (!QFileInfo(database.DatabaseFile).isFile())
        return ShowErrorBox(database.DatabaseFile + '\n' + TDMTrans::strgsFileNotfound());
    TDMAbsReferenceData reference;
    reference.SetConnectionParameters(database.DatabaseFile, database.User, database.Password);
    if (!reference.Connect())
        return;
    const auto tags = TAudioDataItemsCheckForm::CleanRefDataChoices(&oFrame, LastChecks);
    if (!tags)
        return;
    oFrame.Table.ClearStatuses(fRows);
    const auto tracks = oFrame.ReadRows(fRows);
    if (!tracks)
        return;

    TTagCleaner2 cleaner;
    cleaner.AudioList = *tracks;
    // The cleaner files its statuses under these keys, which are one more than the row: rows 4 and
    // 7 become 5 and 8. WriteCleanedRecords must look them up with the same RecId.
    cleaner.Keys = TTrackTable::RecIds(fRows);
    cleaner.TagsToClean = *tags;
    cleaner.Language = ActiveLanguage() == TLanguage::French ? "FR" : "EN";
    cleaner.ReadFormaterXMLSettings();
    // Works on the connection that reference holds, so it must be declared after it and go first.
    TRequestManager requests(reference.DBObj());
    requests.Format = cleaner.PerformersFormat();
    // Captures requests by reference, so the cleaner may call this only while the method runs.
    cleaner.CB_Request = [&](const QString& fRequest) { return requests.GetSearch(fRequest); };
    cleaner.CB_Pick = TQCleanRootForm::Picker(&oFrame, oFrame.Store->HasFiles());
    cleaner.Process(); // what was settled before a stop is kept

    WriteCleanedRecords(fRows, cleaner);
    TCleanerMissingItemsForm::ShowReport(&oFrame, cleaner.StatusCollector);
}

void TGridCleanCommands::WriteCleanedRecords(const QList<int>& fRows, const TTagCleaner2& fCleaner)
{
    const QHash<int, TAudioDataWrite> cleaned = TTrackTable::ByRow(fRows, fCleaner.AudioList);
    const auto take = [&](int fRow, TAudioDataWrite& fRecord) { TTrackStore::TakeFlagged(fRecord, cleaned[fRow]); };
    // Statuses are set just for the rows that ChangeRows returns. A row for which the collector
    // has none gets blank ones, which replace what it showed before.
    for (const int row : oFrame.ChangeRows(tr("Reference data"), fRows, take)) {
        const auto statuses = fCleaner.StatusCollector.GetData(TTrackTable::RecId(row));
        oFrame.Table.SetRowStatuses(row, statuses.value_or(TCleanSearchesStatus{}));
    }
}

void TGridCleanCommands::AutoSelectComposers()
{
    const auto [lines, message] = TQCleanSimpleRequest::GetComposersWithCatalog(oFrame.Flavor());
    if (!message.isEmpty())
        return ShowInformationBox(message);
    const auto hourglass = ShowHourglass();
    // A set drops repeated composers and keeps the lookup per row quick. The name is what stands
    // before the first semicolon, so "Bach;BWV" counts as "Bach".
    QSet<QString> composers;
    for (const QString& line : lines)
        composers.insert(SplitAtFirst(line, ";", false).Left);

    // Grouping goes before the rows are listed, so that order and selection both come from the
    // flat grid.
    oFrame.View.UngroupAll();
    QList<int> rows;
    // The whole composer field must equal a name, upper and lower case included.
    std::ranges::copy_if(oFrame.GridView->RowsInViewOrder(), std::back_inserter(rows),
                         [&](int fRow) { return composers.contains(oFrame.Table[fRow][etComposer]); });
    // Without this the earlier selection would mix with the composers' rows. If no row matches,
    // nothing stays selected.
    oFrame.GridView->clearSelection();
    oFrame.GridView->SelectRows(rows);
    oFrame.GridView->setFocus();
}

} // namespace quorlin
