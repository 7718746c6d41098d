/*
 * Turns the editor of one track into an editor for several, by giving the fields check boxes and
 * reporting the ticked ones as those to write. Selected must be set before PrepareToShow, which
 * puts it into the heading. PrepareToShow also opens the receiver for compositions, and done
 * deletes it again.
 */
#include "reference/ui/track/UEditManyFilesInfoForm.h"

#include "foundation/UMySysutils.h"
#include "reference/ui/track/UFieldEditClass.h"

namespace quorlin {

TEditManyFilesInfoForm::TEditManyFilesInfoForm(QWidget* fOwner, TEditorKind fKind)
    : TEditOneFilesInfoForm(fOwner, fKind), oHeading(new QLabel)
{
    Body().insertWidget(0, oHeading);
    for (const TEnumTags tag : AllTags - TSetEnumTags{etTrackNumber})
        Field(tag).AddCheckBox();
    Field(etTrackNumber).setEnabled(false);
    // Without a box of its own, the track number is indented by the width of one, so that its
    // editor lines up with the others. The boxes must exist by now.
    Field(etTrackNumber).setContentsMargins(findChild<QCheckBox*>("chkYear")->sizeHint().width() + 2, 0, 0, 0);
    for (const char* ofOneFile : {"GBFacts", "LBDuration", "EDDuration"})
        findChild<QWidget*>(ofOneFile)->hide();
    // The base constructor arranged the order before there were any check boxes.
    ArrangeTabOrder();

    for (QWidget* control : {Field(etTrackCount).Editor(), static_cast<QWidget*>(&LabelOf(etTrackCount))}) {
        OnDoubleClick(*control, tr("Double-click for total number of tracks"), [this] {
            if (Selected > 1)
                Fill(etTrackCount, QString::number(Selected));
        });
    }
}

void TEditManyFilesInfoForm::AssignCoverDirectory(const QString& fFilePath)
{
    if (const QString folder = ExtractFilePath(fFilePath); QFileInfo(folder).isDir())
        oCoverDirectory = folder;
}

void TEditManyFilesInfoForm::SetData(TAudioDataWrite& fAudioData) const
{
    fAudioData.blank();
    TEditOneFilesInfoForm::SetData(fAudioData);
    // The track number has no box and so counts as unticked.
    for (const TEnumTags tag : AllTags)
        fAudioData.ToModify.Set(tag, Field(tag).IsTicked());
}

void TEditManyFilesInfoForm::PrepareToShow()
{
    TEditOneFilesInfoForm::PrepareToShow();
    Field(etTrackNumber).SetText({});
    // The window is used again, so ticks from its last showing must go.
    for (const TEnumTags tag : AllTags)
        Field(tag).SetTicked(false);
    oHeading->setText(tr("Only the ticked fields will be written. Tracks selected: %1").arg(Selected));
    // Several tracks hardly ever share their title.
    Field(etAlbum).Editor()->setFocus();

    delete oReceiver;
    oReceiver = new TMessageReceiver(TRole::ManyTracksEditor, this);
    oReceiver->CB_Text = [this](const QString& fText) { Fill(etComposition, fText); };
}

void TEditManyFilesInfoForm::done(int fResult)
{
    TEditOneFilesInfoForm::done(fResult);
    delete oReceiver;
    Selected = 0;
}

} // namespace quorlin
