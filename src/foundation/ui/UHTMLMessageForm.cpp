/*
 * Shows HTML messages with one to three buttons. Lines collect in oLines until AddPost joins and
 * shows them, while SetText replaces the text directly. The size is worked out in exec, when text
 * and buttons are known, and the question classes only add buttons to this.
 */
#include "foundation/ui/UHTMLMessageForm.h"

#include "foundation/UDMTrans.h"
#include "platform/widgets/URichLabelClass.h"

#include <QDialogButtonBox>
#include <QScreen>
#include <QScrollArea>

namespace quorlin {

THTMLMessage::THTMLMessage(QWidget* fOwner, const QString& fCaption)
    : TDialogForm(fOwner, fCaption), ButtYes(AddButton("ButtYes", TDMTrans::strgsProceed(), mrYes)),
      CBNever(new QCheckBox(TDMTrans::strgsDoNotShowMess())), oText(new TRichLabel)
{
    oText->setObjectName("Htext");
    oText->setAlignment(Qt::AlignTop);
    oText->setMargin(8);
    // A text from outside, such as a version's news, may be longer than the screen.
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(oText);
    Body().addWidget(scroller);

    CBNever->setObjectName("CBNever");
    ButtonRow().insertWidget(0, CBNever);
    CBNever->hide();
    ButtYes->setFocus();
}

void THTMLMessage::AddHeading(const QString& fTitle)
{
    Add(R"(<FONT SIZE="22"><B>)" + fTitle.toHtmlEscaped() + "</B></FONT><hr /><div>");
}

void THTMLMessage::AddPost(const QString& fLine)
{
    Add(fLine);
    // The list is emptied as it is joined, so the next message starts afresh.
    SetText(std::exchange(oLines, {}).join('\n'));
}

void THTMLMessage::SetText(const QString& fHtml)
{
    oText->SetHtml(fHtml);
}

TModalResult THTMLMessage::ShowModal(bool& fShowAgain)
{
    // The box must be visible before exec, which looks at it when it centres the buttons and
    // measures the row.
    CBNever->show();
    const TModalResult result = ShowModal();
    // The flag is written whichever button closed the dialog, Cancel included.
    fShowAgain = !CBNever->isChecked();
    return result;
}

int THTMLMessage::exec()
{
    Buttons().setCenterButtons(CBNever->isHidden() && Buttons().buttons().size() == 1);
    const QMargins margins = layout()->contentsMargins();
    const int sides = margins.left() + margins.right();
    // A wide row of buttons outweighs the set width: with 480 set, a row of 500 and sides of 22
    // give 522.
    const int width = std::max(oWidth, ButtonRow().minimumSize().width() + sides);
    const int height = oText->heightForWidth(width - sides) + ButtonRow().sizeHint().height() + 4 * margins.top();
    // On a screen with 1000 pixels available the height stops at 800, and the rest of the text
    // scrolls.
    setFixedSize(width, std::min(height, screen()->availableSize().height() * 4 / 5));
    return TDialogForm::exec();
}

THTMLMessageQuestion::THTMLMessageQuestion(QWidget* fOwner, const QString& fCaption, TModalResult fResultOfNo)
    : THTMLMessage(fOwner, fCaption), ButtNo(AddButton("ButtNo", TDMTrans::strgsNo(), fResultOfNo))
{
    ButtYes->setText(TDMTrans::strgsYes());
    // Takes the default over from Yes, so that a hasty Enter does not agree.
    ButtNo->setDefault(true);
    ButtNo->setFocus();
}

THTMLMessageQuestionCancel::THTMLMessageQuestionCancel(QWidget* fOwner, const QString& fCaption)
    : THTMLMessageQuestion(fOwner, fCaption, mrNo),
      ButtCancel(AddButton("ButtCancel", TDMTrans::strgsCancel(), mrCancel))
{}

} // namespace quorlin
