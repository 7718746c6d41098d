/*
 * Runs the ripping tab: the user picks tracks, options and a library, and RipCD takes the disc
 * through naming, ripping, tagging and the cover by way of one TRipper. Each run copies its
 * options from the controls, while the settings are written back only by SaveIOSettings. The list
 * of ripped folders is filled at the end of a run and is the sole source for exploring them and
 * for adding them to the library. A problem in any step is reported and keeps the disc from being
 * ejected.
 */
#include "ripper/ui/URipFilesFrame.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMessageService.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/UHTMLMessageForm.h"
#include "platform/desktop/ULanguage.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/desktop/UProcesses.h"
#include "platform/widgets/grid/UGroupingGridClass.h"
#include "ripper/ui/URipLibraryFrame.h"
#include "ripper/ui/URipOptionsFrame.h"
#include "ripper/ui/URipTracksModelClass.h"
#include "ripper/ui/URippingStatusForm.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

namespace quorlin {

namespace {

// The title serves as the accessible name too, because the content has no label of its own inside
// the frame. The layout makes the group the parent, and so the owner, of fContent.
QGroupBox* Titled(const QString& fTitle, QWidget* fContent, const char* fName)
{
    fContent->setObjectName(fName);
    fContent->setAccessibleName(fTitle);
    auto* group = new QGroupBox(fTitle);
    (new QVBoxLayout(group))->addWidget(fContent);
    return group;
}

} // namespace

// LogGrid, LFilesRipped and CDSpeed are created without a parent and get one when the results and
// the tool bar are laid out.
TRipFilesFrame::TRipFilesFrame(TBassCDToAudioFile& fBassCD, TQuorlinSettingsRipper& fSettings, TDM& fDM)
    : oBassCD(fBassCD), oSettings(fSettings), oTracks(new TRipTracksModel(this)), oGrid(new TGroupingGrid),
      oOptions(new TRipOptionsFrame(fSettings.Rip)), oLibrary(new TRipLibraryFrame(fDM, fSettings.LastLib)),
      LogGrid(new QTreeWidget), LFilesRipped(new QListWidget), CDSpeed(new QLabel)
{
    auto* pages = new QTabWidget;
    pages->addTab(oOptions, TDMTransQuorlin::strgsTracks());
    pages->addTab(oLibrary, TDMTrans::strgsLibrary());
    auto* below = new QSplitter;
    below->addWidget(pages);
    below->addWidget(CreateResults());
    below->setSizes({600, 640});
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(CreateGrid());
    splitter->addWidget(below);
    splitter->setStretchFactor(0, 1);
    for (QSplitter* one : {splitter, below})
        one->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateToolBar());
    layout->addWidget(splitter, 1);
}

QToolBar* TRipFilesFrame::CreateToolBar()
{
    auto* bar = new QToolBar;
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addAction(AddCommand(this, {"ButtFinish", tr("Rip CD"), "tools-rip-audio-cd"}, [this] { RipCD(); }));
    bar->addSeparator();
    bar->addAction(
        AddCommand(this, {"ButtExclude", tr("Ex/Include selected track"), "checkbox"}, [this] { InvertSelected(); }));
    bar->addAction(AddCommand(this, {"ButtExploreTracks", tr("New tracks created"), "system-file-manager"},
                              [this] { ExploreTracks(); }));
    // Uses the listed folders, so it also works after a run with problems, which does not reach
    // the library by itself.
    bar->addAction(AddCommand(this, {"ButtAddTolib", tr("Save tracks to library"), "document-import"},
                              [this] { oLibrary->Upload(RippedFolders()); }));
    CDSpeed->setObjectName("CDSpeed");
    CDSpeed->setToolTip(tr("Max Speed"));
    CDSpeed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CDSpeed->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(CDSpeed);
    return bar;
}

QWidget* TRipFilesFrame::CreateGrid()
{
    oGrid->setObjectName("RipGrid");
    oGrid->setAccessibleName(TDMTransQuorlin::strgsTracks());
    oGrid->SetSourceModel(oTracks);
    oGrid->SetEmptyHint(tr("No CD tracks Loaded"));
    oGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    oGrid->addActions({AddCommand(this, {"Excludecurrent1", tr("Ex/Include selected")}, [this] { InvertSelected(); }),
                       AddCommand(this, {"Excludeall1", tr("Exclude all")}, [this] { IncludeAll(false); }),
                       AddCommand(this, {"Clearallexclude1", tr("Include all")}, [this] { IncludeAll(true); })});
    // Captions in another language have other widths, so the columns are fitted again.
    OnLanguageChange(oGrid, [this] { oGrid->FitColumns(); });
    // Toggles the activated row alone, by the same rule as InvertSelected: a row found among the
    // excluded ones is included, any other is excluded.
    connect(oGrid, &TGroupingGrid::RowActivated, this,
            [this](int fRow) { oTracks->SetIncluded(fRow, oTracks->Excluded().contains(fRow)); });
    return oGrid;
}

QWidget* TRipFilesFrame::CreateResults()
{
    LogGrid->setHeaderLabels({TDMTransQuorlin::strgsTrack(), tr("File or Status")});
    LogGrid->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    LogGrid->setRootIsDecorated(false);
    // Leaves room for about three folders; more of them scroll.
    LFilesRipped->setMaximumHeight(3 * fontMetrics().lineSpacing());
    connect(LFilesRipped, &QListWidget::itemDoubleClicked, this, &TRipFilesFrame::ExploreTracks);

    auto* results = new QWidget;
    auto* layout = new QVBoxLayout(results);
    layout->setContentsMargins({});
    layout->addWidget(Titled(tr("Action log"), LogGrid, "LogGrid"), 1);
    layout->addWidget(Titled(tr("Last audio files created in these directories"), LFilesRipped, "LFilesRipped"));
    return results;
}

void TRipFilesFrame::ShowDisc(const QString& fDiscId, const TAudioDataList& fTags)
{
    // The id is kept with the tracks so that RipCD can compare it with the disc then in the drive.
    oTracks->SetTracks(fDiscId, oBassCD.CDTracks, fTags);
    oGrid->FitColumns();
    const int speed = oBassCD.CurrentMaxSpeed();
    // A speed of 48 shows as "X 48"; zero or less leaves the label empty.
    CDSpeed->setText(speed > 0 ? "X " + QString::number(speed) : QString());
}

void TRipFilesFrame::SaveIOSettings()
{
    // Until this call, changes exist only in the controls. A rip does not depend on it, since it
    // reads the controls directly.
    oSettings.Rip = oOptions->Options();
    oSettings.LastLib = oLibrary->LibraryFile();
}

void TRipFilesFrame::InvertSelected()
{
    // With rows 1 and 3 selected and only 3 excluded, row 1 becomes excluded and row 3 included.
    for (const int row : oGrid->SelectedRows())
        oTracks->SetIncluded(row, oTracks->Excluded().contains(row));
}

void TRipFilesFrame::IncludeAll(bool fIncluded)
{
    for (int row = 0; row < oTracks->rowCount(); ++row)
        oTracks->SetIncluded(row, fIncluded);
}

void TRipFilesFrame::ExploreTracks()
{
    // After a run the first folder is current, so the command works without a selection. An empty
    // list has no current item and leads to the message.
    if (const QListWidgetItem* folder = LFilesRipped->currentItem())
        OpenFolderIfExists(folder->text());
    else
        ShowInformationBox(tr("No tracks to add to the library"));
}

QStringList TRipFilesFrame::RippedFolders() const
{
    QStringList folders;
    for (int row = 0; row < LFilesRipped->count(); ++row)
        folders.append(LFilesRipped->item(row)->text());
    return folders;
}

void TRipFilesFrame::RipCD()
{
    TRipOptions options = oOptions->OptionsForThisDisc();
    // The choice of tracks comes from the grid and not from the options page; rows count from 0,
    // as the positions in TRipOptions do.
    options.Excluded = oTracks->Excluded();
    if (!QDir::isAbsolutePath(options.TargetDirectory)) {
        ShowErrorBox(tr("Pick a target directory"));
        return;
    }
    // The choice of tracks holds for the disc in the grid alone.
    if (oBassCD.GetFreeDBCDID(false) != oTracks->DiscId()) {
        ShowErrorBox(
            tr("The disc in the drive is not the one in the grid. Load its tracks in the \"Tagging\" tab first."));
        return;
    }
    // The checks and this question come before the clearing, so a run that is refused here leaves
    // the log and folders of the last one in place.
    if (oSettings.MSGRipToDisk && !ConfirmRipToDisk())
        return;

    LogGrid->clear();
    LFilesRipped->clear();
    TRipper ripper(oBassCD, options);
    // Set before the first step, so that the lines about computed names reach the log as well.
    ripper.CB_Log = [this](int fTrackNumber, const QString& fText) { Log(fTrackNumber, fText); };
    if (!PrepareNames(ripper) || !RipAndTag(ripper))
        return;
    // Reached only when ripping, tagging and cover all went without a problem. Otherwise the disc
    // stays in, for example to try a failed track again.
    CB_EjectCD();
    // WAV files are not passed on to the library here, nor is a run that completed no file.
    if (options.Encoding.Format != easwav && !RippedFolders().isEmpty())
        oLibrary->AfterRipping(RippedFolders());
}

bool TRipFilesFrame::ConfirmRipToDisk()
{
    THTMLMessageQuestion question(this);
    question.SetWidth(550);
    question.AddHeading(TDMTrans::strgsInformation());
    question.AddPost("<FONT SIZE=\"18\">" +
                     tr("To obtain the best sound and performance, rip to a <B>fast</B> device like a hard disk, "
                        "<B>then only</B> copy the files to a USB drive or a NAS") +
                     "<br><br>" + TDMTrans::strgsQproceed());
    return question.ShowModal(oSettings.MSGRipToDisk) == mrYes;
}

bool TRipFilesFrame::PrepareNames(TRipper& fRipper)
{
    fRipper.ComputeFileNames();
    // Existing files are only a warning: the user is told and the run goes on, because the next
    // step applies the chosen rule for them. Any other error ends the run before a track is read.
    if (fRipper.Err == TRipper::FilesExist) {
        ShowInformationBox(fRipper.ErrorText());
    } else if (fRipper.Err != TRipper::NoError) {
        ShowErrorBox(fRipper.ErrorText());
        return false;
    }
    fRipper.ComputeFileNamesFinal();
    // Has to come before the question, which asks the user to look at the names in the log.
    fRipper.ShowComputedFilesIO();
    return !oOptions->ChecksFileNames() || ConfirmFileNames();
}

bool TRipFilesFrame::ConfirmFileNames()
{
    THTMLMessageQuestion question(this);
    // The button still gives the answer No; only its caption changes, to agree with the text
    // below. Anything but Yes ends the run.
    question.ButtNo->setText(TDMTrans::strgsCancel());
    question.AddHeading(tr("File names computed"));
    question.Add(tr("In the <B><I>Action Log</I></B> panel, look at the file names and paths.") + "<br>");
    question.Add(tr("These are going to be created after ripping the selected CD tracks.") + "<br><br>");
    question.Add(tr("If it is to your satisfaction, click \"Yes\" to start ripping.") + "<br>");
    question.AddPost(tr(
        "Otherwise, click \"Cancel\" and change your <I><B>music folder</B></I> or your <I><B>file pattern</B></I>"));
    return question.ShowModal() == mrYes;
}

bool TRipFilesFrame::RipAndTag(TRipper& fRipper)
{
    QStringList problems;
    // Each step overwrites Err, so its outcome is taken down before the next one starts.
    const auto noteProblem = [&] {
        if (fRipper.Err != TRipper::NoError)
            problems.append(fRipper.ErrorText());
    };
    {
        const TLongOperation operation;
        {
            // Lives in a block of its own, so that the status window is gone before tagging
            // begins.
            TRippingStatusForm status(this, fRipper, oBassCD);
            status.show();
            fRipper.Rip();
            noteProblem();
        }
        LogGrid->clear();
        // The log was just emptied, so the problem of the rip, the only one there can be at this
        // point, is entered again.
        if (!problems.isEmpty())
            Log(0, problems.first());
        // The tracks that did come off the disc are finished in any case.
        fRipper.TagFiles();
        noteProblem();
        fRipper.DownloadCover();
        noteProblem();
    }
    // Done whatever the outcome. If track 4 fails and the others succeed, their folder is listed
    // and can be opened or added to the library, yet the result is false.
    LFilesRipped->addItems(fRipper.DirFilesRipped());
    LFilesRipped->setCurrentRow(0);
    // Shown after the long operation has ended, with all problems in one box, parted by blank
    // lines.
    if (!problems.isEmpty())
        ShowErrorBox(problems.join("\n\n"));
    return problems.isEmpty();
}

void TRipFilesFrame::Log(int fTrackNumber, const QString& fText)
{
    // Number 0 marks a line about no single track and leaves the first column empty.
    new QTreeWidgetItem(LogGrid, {fTrackNumber > 0 ? QString::number(fTrackNumber) : QString(), fText});
    LogGrid->viewport()->update();
}

} // namespace quorlin
