/*
 * Steps through a list of files in the read-only track window. The constructor puts a failure line
 * on top and the stepping controls at the head of the button row, then loads the first file; the
 * two buttons reload the same window with the neighbouring index. Each load reads the file anew
 * and refills the inherited fields, raw tags and cover, so nothing is kept per file except its
 * path.
 */
#include "reference/ui/track/UFileSInfoLoopForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "platform/widgets/USkins.h"

namespace quorlin {

TFileSInfoLoopForm::TFileSInfoLoopForm(QWidget* fOwner, QStringList fFilesSelected)
    : TFilesInfoForm(fOwner), oFiles(std::move(fFilesSelected)), oFailure(new QLabel),
      oPrevious(new QPushButton(ThemeIcon("go-previous"), TDMTrans::strgsPrevious())), oCounter(new QLabel),
      oNext(new QPushButton(ThemeIcon("go-next"), TDMTrans::strgsNext()))
{
    oFailure->setObjectName("LbFailure");
    oFailure->setTextFormat(Qt::PlainText);
    oFailure->setWordWrap(true);
    Body().insertWidget(0, oFailure);

    oPrevious->setObjectName("ButtPrevious");
    oCounter->setObjectName("LbNumberofFiles");
    oNext->setObjectName("ButtNext");
    oPrevious->setAutoDefault(false);
    oNext->setAutoDefault(false);
    ButtonRow().insertSpacing(0, oFiles.size() > 1 ? 16 : 0);
    // Each control goes in at position 0, so the list runs backwards: the row reads previous,
    // counter, next and then the spacing.
    for (QWidget* control : QWidgetList{oNext, oCounter, oPrevious}) {
        ButtonRow().insertWidget(0, control);
        control->setVisible(oFiles.size() > 1);
    }
    connect(oPrevious, &QPushButton::clicked, this, [this] { ShowFile(oFileCC - 1); });
    connect(oNext, &QPushButton::clicked, this, [this] { ShowFile(oFileCC + 1); });
    ShowFile(0);
}

void TFileSInfoLoopForm::ShowFileDetails(QWidget* fOwner, const QString& fPath)
{
    if (!QFileInfo::exists(fPath))
        ShowErrorBox(fPath + '\n' + TDMTrans::strgsNotfound() + '!');
    else if (TAudioFile::IsDefined(fPath))
        TFileSInfoLoopForm(fOwner, {fPath}).ShowModal();
}

void TFileSInfoLoopForm::ShowFile(qsizetype fIndex)
{
    oFileCC = fIndex;
    const QString path = oFiles.value(fIndex);
    setWindowTitle(path);
    oCounter->setText(QString("%1/%2").arg(fIndex + 1).arg(oFiles.size()));
    // With three files, index 0 shows "1/3" with only the next button enabled, and index 2 shows
    // "3/3" with only the previous one. This keeps the clicks inside the list.
    oPrevious->setEnabled(fIndex > 0);
    oNext->setEnabled(fIndex + 1 < oFiles.size());

    TTagger tagger;
    const bool wasRead = tagger.ReadAFile(path, tagger.AudioData);
    // After a failed read an empty record goes in; otherwise the fields would still show the file
    // before.
    GetData(wasRead ? tagger.AudioData : TAudioDataRead());
    ShowTagsAndCoverOf(path);
    if (isVisible()) // else the showing does it
        LoadCoverPicture();
    oFailure->setText(wasRead ? QString()
                              : tr("This file cannot be read: %1").arg(tagger.Failures().last().Reason.simplified()));
    oFailure->setVisible(!wasRead);
}

} // namespace quorlin
