/*
 * Puts one text interface over three kinds of editor: a list of stars for the rating, a memo for
 * comments and tags with one value per line, and a line edit for the rest. SetText keeps both the
 * text it was given and what the editor then shows. While the display is unchanged, Text gives
 * back the former, so showing a value does not alter it. Edited stays silent during SetText and
 * otherwise ticks the box, if AddCheckBox has made one.
 */
#include "reference/ui/track/UFieldEditClass.h"

#include "foundation/UMyText.h"
#include "foundation/UQuorlinUtils.h"
#include "foundation/ui/UCommands.h"
#include "platform/desktop/ULanguage.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolButton>

namespace quorlin {

namespace {

constexpr int HighestRating = 5;
/// No rating, and 0 to 5. A rating on another scale gets an item of its own behind them.
constexpr int RatingItems = HighestRating + 2;

void SelectRating(QComboBox& fList, const QString& fRating)
{
    // Items 0 to 6 are fixed, so index 7 can only be a foreign rating from an earlier call. If
    // there is none, removeItem does nothing.
    fList.removeItem(RatingItems);
    if (fList.findData(fRating) < 0)
        fList.addItem(fRating, fRating);
    fList.setCurrentIndex(fList.findData(fRating));
}

} // namespace

TFieldEdit::TFieldEdit(TEnumTags fTag) : oTag(fTag), oLayout(new QHBoxLayout(this)), oEditor(MakeEditor())
{
    setObjectName("Field" + EnumTagsTostring(fTag, false));
    oEditor->setObjectName("ED" + EnumTagsTostring(fTag, false));
    oEditor->setAccessibleName(TagCaption(fTag));
    oLayout->setContentsMargins({});
    oLayout->setSpacing(2);
    oLayout->addWidget(oEditor, 1);
    SetReadOnly(true);
}

QWidget* TFieldEdit::MakeEditor()
{
    if (oTag == etRating) {
        auto* list = new QComboBox;
        for (int stars = -1; stars <= HighestRating; ++stars)
            list->addItem(QString(), stars < 0 ? QString("") : QString::number(stars));
        OnLanguageChange(list, [list] {
            // The loop ends before a foreign rating, which keeps its plain text. "3" gets three
            // stars before its caption; an empty rating converts to 0 and gets none.
            for (int item = 0; item < RatingItems; ++item) {
                const QString rating = list->itemData(item).toString();
                list->setItemText(item, (QString(rating.toInt(), u'★') + "  " + RatingCaption(rating)).trimmed());
            }
        });
        connect(list, &QComboBox::activated, this, &TFieldEdit::Edited);
        return list;
    }
    if (OnePerLineTags.Contains(oTag) || oTag == etComments) {
        auto* memo = new QPlainTextEdit;
        memo->setTabChangesFocus(true);
        memo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        memo->setMinimumHeight(memo->fontMetrics().lineSpacing() * 3 + 12);
        // Unlike the signals of the other two editors, textChanged also fires when code sets the
        // text, which is why SetText blocks this object's signals.
        connect(memo, &QPlainTextEdit::textChanged, this, &TFieldEdit::Edited);
        return memo;
    }
    auto* line = new QLineEdit;
    // By default a line edit cuts its text at 32767 characters, which would shorten a long value.
    line->setMaxLength(std::numeric_limits<int>::max());
    connect(line, &QLineEdit::textEdited, this, &TFieldEdit::Edited);
    return line;
}

QString TFieldEdit::EditorText() const
{
    if (const auto* list = qobject_cast<QComboBox*>(oEditor))
        return list->currentData().toString();
    const auto* memo = qobject_cast<QPlainTextEdit*>(oEditor);
    return memo ? memo->toPlainText() : static_cast<QLineEdit*>(oEditor)->text();
}

QString TFieldEdit::Text() const
{
    const QString text = EditorText();
    // The comparison is with what the editor showed, not with oGiven, since an editor may present
    // line breaks differently from the stored text.
    return text == oShown ? oGiven : ToStoredLineBreaks(text.trimmed());
}

void TFieldEdit::SetText(const QString& fText)
{
    const QSignalBlocker quiet(this);
    oGiven = fText.trimmed();
    if (auto* list = qobject_cast<QComboBox*>(oEditor)) {
        SelectRating(*list, oGiven);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(oEditor)) {
        memo->setPlainText(ToEditorLineBreaks(oGiven));
    } else {
        static_cast<QLineEdit*>(oEditor)->setText(oGiven);
        static_cast<QLineEdit*>(oEditor)->setCursorPosition(0);
    }
    // Read back from the editor, and only after it has been filled.
    oShown = EditorText();
}

void TFieldEdit::SetReadOnly(bool fReadOnly)
{
    // A combo box has no readOnly property, so it is disabled instead.
    if (oTag == etRating)
        oEditor->setEnabled(!fReadOnly);
    else
        oEditor->setProperty("readOnly", fReadOnly);
}

QString TFieldEdit::CaretLine() const
{
    // The cast is unchecked: this and ReplaceCaretLine are only for tags whose editor is a memo.
    return static_cast<QPlainTextEdit*>(oEditor)->textCursor().block().text();
}

void TFieldEdit::ReplaceCaretLine(const QString& fLine)
{
    QTextCursor cursor = static_cast<QPlainTextEdit*>(oEditor)->textCursor();
    cursor.movePosition(QTextCursor::StartOfBlock);
    // The selection leaves out the line break, so the neighbouring lines stay separate.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(fLine);
}

QToolButton* TFieldEdit::AddPickButton(const QString& fIcon, const QString& fHint, std::function<void()> fHandler)
{
    const TCommand command{"Pick" + EnumTagsTostring(oTag, false), fHint, fIcon, fHint};
    QToolButton* button = CommandButton(AddCommand(this, command, std::move(fHandler)), Qt::ToolButtonIconOnly);
    button->setObjectName(command.Name);
    button->setIconSize({16, 16});
    oLayout->addWidget(button, 0, Qt::AlignTop);
    return button;
}

void TFieldEdit::AddCheckBox()
{
    oBox = new QCheckBox;
    oBox->setObjectName("chk" + EnumTagsTostring(oTag, false));
    oBox->setToolTip(tr("Write this field into all the selected tracks"));
    oBox->setAccessibleName(TagCaption(oTag));
    // As high as a line edit, so that the box sits level with the first line even beside a tall
    // memo.
    oBox->setMinimumHeight(QLineEdit().sizeHint().height());
    oLayout->insertWidget(0, oBox, 0, Qt::AlignTop);
    connect(this, &TFieldEdit::Edited, this, [this] { SetTicked(true); });
}

void TFieldEdit::SetTicked(bool fTicked)
{
    // Without a box this does nothing, so shared code may tick fields in the window for one track
    // too.
    if (oBox)
        oBox->setChecked(fTicked);
}

bool TFieldEdit::IsTicked() const
{
    return oBox && oBox->isChecked();
}

} // namespace quorlin
