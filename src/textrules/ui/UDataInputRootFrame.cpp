/*
 * Builds a form of labelled rows and turns changes in its controls into one notification. A
 * subclass adds its controls through the protected functions, which set the default, connect the
 * change signal and hand the control to AddRow. After that a change runs HasChanded, which lets
 * the subclass show or hide rows and then calls the owner's callback.
 */
#include "textrules/ui/UDataInputRootFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace quorlin {

TParameterFrame::TParameterFrame(QWidget* fParent) : QWidget(fParent), oForm(new QFormLayout(this))
{
    oForm->setContentsMargins({});
}

void TParameterFrame::AddRow(const char* fName, const QString& fLabel, QWidget* fControl)
{
    fControl->setObjectName(fName);
    fControl->setAccessibleName(fLabel);
    oForm->addRow(fLabel, fControl);
}

QComboBox* TParameterFrame::AddChoice(const char* fName, const QString& fLabel, const QStringList& fItems, int fDefault)
{
    auto* choice = new QComboBox;
    choice->addItems(fItems);
    choice->setCurrentIndex(fDefault);
    choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    choice->setMinimumContentsLength(14);
    // Connected after the default is set, so that adding the row reports no change while the
    // subclass is still being constructed.
    connect(choice, &QComboBox::currentTextChanged, this, &TParameterFrame::HasChanded);
    AddRow(fName, fLabel, choice);
    return choice;
}

QComboBox* TParameterFrame::AddEntry(const char* fName, const QString& fLabel, const QStringList& fItems, int fDefault)
{
    QComboBox* entry = AddChoice(fName, fLabel, fItems, fDefault);
    // AddChoice has already connected the signal, so it is blocked while the switch to an editable
    // box may alter the text.
    const QSignalBlocker quiet(entry);
    entry->setEditable(true);
    entry->setCompleter(nullptr);
    entry->setInsertPolicy(QComboBox::NoInsert);
    return entry;
}

QLineEdit* TParameterFrame::AddEdit(const char* fName, const QString& fLabel, const QString& fText)
{
    auto* edit = new QLineEdit(fText);
    connect(edit, &QLineEdit::textChanged, this, &TParameterFrame::HasChanded);
    AddRow(fName, fLabel, edit);
    return edit;
}

QSpinBox* TParameterFrame::AddNumber(const char* fName, const QString& fLabel, int fDefault)
{
    auto* number = new QSpinBox;
    number->setMaximum(999);
    number->setValue(fDefault);
    connect(number, &QSpinBox::valueChanged, this, &TParameterFrame::HasChanded);
    AddRow(fName, fLabel, number);
    return number;
}

QCheckBox* TParameterFrame::AddCheck(const char* fName, const QString& fCaption, bool fChecked)
{
    auto* check = new QCheckBox(fCaption);
    check->setChecked(fChecked);
    connect(check, &QCheckBox::toggled, this, &TParameterFrame::HasChanded);
    AddRow(fName, {}, check);
    return check;
}

QComboBox* TParameterFrame::AddSeparators(const QString& fLabel)
{
    return AddEntry("CBSeparator", fLabel, {":", "-", tr("Space"), "/", ";", ",", "~", "|", "."}, 2);
}

QString TParameterFrame::SeparatorOf(const QComboBox& fSeparators)
{
    // A blank entry and the word for Space both give " ". From a longer entry such as "--" only
    // the first character, "-", is kept.
    const QString entry = fSeparators.currentText().trimmed();
    return entry.isEmpty() || entry == tr("Space") ? " " : entry.left(1);
}

QComboBox* TParameterFrame::AddPlaces(const QString& fLabel, int fDefault)
{
    return AddChoice("RGPosition", fLabel, {tr("Add at front"), tr("Add at end"), tr("Replace all text")}, fDefault);
}

QString TParameterFrame::PlaceOf(const QComboBox& fPlaces)
{
    // The index is added to espBegin, so the captions of AddPlaces must keep the order of the enum
    // values that start there.
    return StrParameterName(static_cast<TEnumStrParameter>(espBegin + fPlaces.currentIndex()));
}

void TParameterFrame::ShowRow(QWidget* fControl, bool fVisible)
{
    oForm->setRowVisible(fControl, fVisible);
}

void TParameterFrame::HasChanded()
{
    // Rows are brought up to date before the owner is told. CB_Event may still be empty while the
    // form is being built.
    UpdateControls();
    if (CB_Event)
        CB_Event();
}

} // namespace quorlin
