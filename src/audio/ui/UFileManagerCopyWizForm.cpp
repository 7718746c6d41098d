/*
 * Lets the user choose how a list of files is copied, moved or converted, runs the job and lists
 * the results on the same page. DoFinish stores the choices in aFM through TakeOptions, then Run
 * starts aFM and ListResult receives each file's outcome. While it runs the options are locked and
 * only the stop button stays usable. The radio groups work by button number, so the order of their
 * captions has to match the enums they are cast to.
 */
#include "audio/ui/UFileManagerCopyWizForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UPrograms.h"
#include "foundation/ui/ULockWindowSaverClass.h"
#include "platform/desktop/UProcesses.h"
#include "platform/widgets/UBusyGuard.h"
#include "platform/widgets/UPlainTips.h"
#include "platform/widgets/USkins.h"

#include <QButtonGroup>
#include <QListWidget>
#include <QProgressBar>

namespace quorlin {

namespace {

// Follows the order of the captions in the "RGArtist" group, since TakeOptions compares these
// values with the checked button's number.
enum TArtistSource { OwnArtist, FromAlbumArtists, FromComposer };

QCheckBox* AddCheckBox(QBoxLayout& fLayout, const QString& fName, const QString& fCaption)
{
    auto* box = new QCheckBox(fCaption);
    box->setObjectName(fName);
    fLayout.addWidget(box);
    return box;
}

/// A panel with a row for groups side by side, and room below it.
std::pair<QVBoxLayout*, QHBoxLayout*> NewPanel()
{
    // The layout belongs to the new widget, which callers get back through parentWidget and must
    // place in a layout or give a parent.
    auto* column = new QVBoxLayout(new QWidget);
    auto* row = new QHBoxLayout;
    column->setContentsMargins({});
    column->addLayout(row);
    return {column, row};
}

QString IconOf(TCopyResult::TStatus fStatus)
{
    using enum TCopyResult::TStatus;
    // Skipped, missing and stopped files share the information icon; only a real failure gets the
    // error icon.
    return fStatus == Done ? "dialog-ok-apply" : fStatus == Failed ? "dialog-error" : "dialog-information";
}

} // namespace

TFileManagerCopyWizForm::TFileManagerCopyWizForm(QWidget* fOwner)
    : TFileManagerWizForm(fOwner, tr("Copy, move or convert files around")), oProgress(new QProgressBar),
      oStop(new QPushButton(ThemeIcon("process-stop"), TDMTrans::strgsStop()))
{
    QBoxLayout& page = AddPage();
    oOptions = CreateOptions();
    page.addWidget(oOptions);
    oResults = AddPathList(page, "PL", tr("Results (double-click one to open its folder)"));
    ShowPlainTips(*oResults);
    auto* progressRow = new QHBoxLayout;
    page.addLayout(progressRow);
    progressRow->addWidget(oProgress);
    progressRow->addWidget(oStop);

    oProgress->setObjectName("Pbar");
    oProgress->setAccessibleName(tr("Progress"));
    oStop->setObjectName("ButtStop");
    oStop->setEnabled(false);
    // The button has to take clicks while Run keeps its hourglass up, or a run could not be
    // stopped.
    AllowWhileBusy(*oStop);
    ButtFinish->setText(TDMTrans::strgsExecute());
    ButtCancel->setText(TDMTrans::strgsClose());

    connect(oStop, &QPushButton::clicked, this, [this] { aFM.StopAction(); });
    connect(oAction, &QButtonGroup::idClicked, this, &TFileManagerCopyWizForm::ShowOptionsOf);
    // The folder was stored with the item by ListResult, as the text shown does not hold it
    // separately.
    connect(oResults, &QListWidget::itemDoubleClicked,
            [](const QListWidgetItem* fItem) { OpenFolderOrTell(fItem->data(Qt::UserRole).toString()); });
}

QWidget* TFileManagerCopyWizForm::CreateOptions()
{
    const auto [column, row] = NewPanel();
    // The numbers 0, 1 and 2 of these buttons are cast to TenumFileAction in TakeOptions, and
    // ShowOptionsOf compares them with efaconvert.
    oAction = AddRadioGroup(*row, "RGAction", tr("Action"), {tr("Copy"), tr("Move"), tr("Convert to mp3")});
    oDuplicates = AddRadioGroup(*row, "RGDuplicate", tr("Action to take if a duplicate file exists"),
                                {tr("Create a new file (safest but more disk space usage)"),
                                 tr("Overwrite existing file (not as safe)"), tr("Skip action")});
    oSafeMode = AddCheckBox(*column, "CBSafeMode", tr("In case of an error stop the process"));
    oSafeMode->setChecked(aFM.SafeMode);
    oConvertOptions = CreateConvertOptions();
    column->addWidget(oConvertOptions);
    // Shown by ShowOptionsOf once conversion is picked; idClicked comes only from a click, so the
    // first state is set here.
    oConvertOptions->hide();
    return column->parentWidget();
}

QWidget* TFileManagerCopyWizForm::CreateConvertOptions()
{
    const auto [column, row] = NewPanel();
    oQuality = AddRadioGroup(*row, "LAudioFormatDetails", tr("Quality"), QualityChoices(easmp3));
    oArtist =
        AddRadioGroup(*row, "RGArtist", tr("Change meta data after converting"),
                      {tr("None"), tr("Copy \"Album Artists\" to \"Artist\""), tr("Copy \"Composer\" to \"Artist\"")});
    oCompositionToAlbum = AddCheckBox(*column, "ChkCompositionToAlbum", tr("Copy \"Composition\" to \"Album\""));
    oSerialTrackNumbers = AddCheckBox(*column, "ChkSerialTrackNum", tr("Number the tracks consecutively"));
    oSerialTrackNumbers->setToolTip(tr("Track 3 of disc 2 becomes track 2003"));
    return column->parentWidget();
}

void TFileManagerCopyWizForm::ShowOptionsOf(int fAction)
{
    oConvertOptions->setVisible(fAction == efaconvert);
    // The callback is optional, so it is tested before it is called.
    if (fAction == efaconvert && CB_IsPlaying && CB_IsPlaying()) {
        ShowInformationBox(tr("Due to a high demand on system resources converting\n"
                              "during playback might cause the audio to stutter.\n"
                              "If you are listening better stop and come back."));
    }
}

void TFileManagerCopyWizForm::TakeOptions()
{
    aFM.ActionToPerform = static_cast<TenumFileAction>(oAction->checkedId());
    aFM.IfDuplicateAction = static_cast<TenumDuplicateAction>(oDuplicates->checkedId());
    aFM.SafeMode = oSafeMode->isChecked();
    aFM.MP3Quality = static_cast<TenumMP3Quality>(oQuality->checkedId());
    // One radio group feeds both flags, so at most one of them is set.
    aFM.CopyAlbumArtistsToArtist = oArtist->checkedId() == FromAlbumArtists;
    aFM.CopyComposerToArtist = oArtist->checkedId() == FromComposer;
    aFM.CopyCompositionToAlbum = oCompositionToAlbum->isChecked();
    aFM.NumberTracksConsecutively = oSerialTrackNumbers->isChecked();
}

bool TFileManagerCopyWizForm::Proceed()
{
    // The base class does its part, but its answer is dropped and False given in each case.
    TFileManagerWizForm::Proceed();
    return false;
}

void TFileManagerCopyWizForm::DoFinish()
{
    // Has to come before Run, which works from the options held in aFM.
    TakeOptions();
    switch (Run()) {
        using enum TAudioFilesManager::TOutcome;
    case Completed:
        return ShowInformationBox(TDMTrans::strgsDone() + '!');
    case EndedAtFailure:
        // ListResult puts the newest result on top, so item 0 is the failure that ended the run.
        // Its tooltip holds the text without the running number.
        return ShowErrorBox(TDMTrans::strgsmess_15() + '\n' + oResults->item(0)->toolTip());
    case Stopped:
        return ShowInformationBox(TDMTrans::strgsmess_15());
    // No box here, as the failures can be read in the list.
    case CompletedWithFailures:
        return;
    }
}

TAudioFilesManager::TOutcome TFileManagerCopyWizForm::Run()
{
    const auto showRunning = [this](bool fIsRunning) {
        // The buttons are enabled before the focus moves, because a disabled button cannot take
        // it.
        for (QWidget* control : std::initializer_list<QWidget*>{oOptions, ButtPrev, ButtFinish, ButtCancel})
            control->setEnabled(!fIsRunning);
        oStop->setEnabled(fIsRunning);
        (fIsRunning ? oStop : ButtCancel)->setFocus();
    };
    const auto hourglass = ShowHourglass();
    showRunning(true);
    oResults->clear();

    // A hundred steps for each file, so that the bar moves on during a conversion.
    oProgress->setRange(0, 100 * aFM.OutputList.size());
    oProgress->setValue(0);
    aFM.CB_ConvertProgress = [this](int fPercent) {
        // The count of listed results is the number of files finished. With one listed and the
        // second at 40 percent the bar stands at 140, and the maximum keeps it from moving back.
        oProgress->setValue(std::max(oProgress->value(), 100 * oResults->count() + fPercent));
    };
    // Returns only when the run is over; each result reaches the list through the callback as its
    // file is dealt with.
    const auto outcome = aFM.Perform_Action([this](int fIndex, const auto& fResult) { ListResult(fIndex, fResult); });
    showRunning(false);
    return outcome;
}

void TFileManagerCopyWizForm::ListResult(int fIndex, const TCopyResult& fResult)
{
    auto* item =
        new QListWidgetItem(ThemeIcon(IconOf(fResult.Status)), QString::number(fIndex + 1) + ' ' + fResult.Text);
    item->setToolTip(fResult.Text);
    item->setData(Qt::UserRole, ExtractFilePath(fResult.Target));
    oResults->insertItem(0, item);
    // A finished file fills its hundred steps, also when it was skipped or failed: index 1 gives
    // 200. After a stop the bar stays where the work ended.
    if (fResult.Status != TCopyResult::TStatus::Stopped)
        oProgress->setValue(100 * (fIndex + 1));
}

} // namespace quorlin
