#pragma once

#include "textrules/UStrFormatingActionTypes.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace quorlin {

/// A form of labelled controls, each of which reports its changes.
class TParameterFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TParameterFrame(QWidget* fParent = nullptr);

    std::function<void()> CB_Event;

protected:
    QComboBox* AddChoice(const char* fName, const QString& fLabel, const QStringList& fItems, int fDefault = 0);
    /// A list that also takes a typed entry.
    QComboBox* AddEntry(const char* fName, const QString& fLabel, const QStringList& fItems, int fDefault = 0);
    QLineEdit* AddEdit(const char* fName, const QString& fLabel, const QString& fText = {});
    QSpinBox* AddNumber(const char* fName, const QString& fLabel, int fDefault = 0);
    QCheckBox* AddCheck(const char* fName, const QString& fCaption, bool fChecked = false);
    /// The list of separators, and the one character that its entry stands for.
    QComboBox* AddSeparators(const QString& fLabel);
    static QString SeparatorOf(const QComboBox& fSeparators);
    /// "Add at front", "Add at end" or "Replace all text".
    QComboBox* AddPlaces(const QString& fLabel, int fDefault);
    static QString PlaceOf(const QComboBox& fPlaces);

    /// Shows or hides a control with its label.
    void ShowRow(QWidget* fControl, bool fVisible);
    void HasChanded();
    /// Shows the controls that the present choices need.
    virtual void UpdateControls() {}

private:
    void AddRow(const char* fName, const QString& fLabel, QWidget* fControl);

    QFormLayout* oForm;
};

/// The controls of one kind of rule.
class TDataInputRootFrame : public TParameterFrame
{
    Q_OBJECT

public:
    const QString& Title() const { return oTitle; }
    /// The rule's options; empty while they are incomplete.
    QString Parameters() const { return TRuleFields::Join(Fields()); }
    /// In words: what is looked for, then what is done.
    virtual QStringList Description() const = 0;

protected:
    explicit TDataInputRootFrame(QString fTitle) : oTitle(std::move(fTitle)) {}

    virtual QStringList Fields() const = 0;

private:
    QString oTitle;
};

} // namespace quorlin
