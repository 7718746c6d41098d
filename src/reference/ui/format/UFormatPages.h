// The pages of the composition-format editor.
#pragma once

#include "reference/cleaning/UFormatChoices.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QSpinBox;
class QTreeWidget;

namespace quorlin {

class TPartOrderList;
class TRadioGroup;

// Both transfer methods are named from the page's side. GetData takes the choices as const, so it
// can only read them into the page, while SetData is const on the page and writes the page's state
// into the choices. Swapping them would overwrite what the user set.
class TFormatPage : public QWidget
{
    Q_OBJECT

public:
    virtual void GetData(const TFormatChoices& fChoices) = 0;
    virtual void SetData(TFormatChoices& fChoices) const = 0;
    /// The page's choices in words, for the notes of a preset.
    virtual QStringList Summary() const { return {}; }

signals:
    void Changed();

protected:
    /// A table in which one row is always chosen.
    QTreeWidget* ChoiceGrid(const QString& fName, const QStringList& fCaptions, const QList<QStringList>& fRows);
};

// Besides the part order, the page keeps the two delimiters as combo boxes, separate from the
// fixed alternatives in the radio groups.
class TLanguagePage : public TFormatPage
{
    Q_OBJECT

public:
    TLanguagePage();

    void GetData(const TFormatChoices& fChoices) override;
    void SetData(TFormatChoices& fChoices) const override;
    QStringList Summary() const override;

private:
    QComboBox* DelimiterList(const QString& fName, const QStringList& fSuggestions);

    TPartOrderList* oOrder;
    TRadioGroup* oLanguage;
    TRadioGroup* oNickname;
    TRadioGroup* oPerformerFormat;
    QCheckBox* oReplacesAmpersand;
    QComboBox* oComposerDelimiter;
    QComboBox* oPerformerDelimiter;
};

// Adds no Summary of its own, so this page contributes an empty list to a preset's notes.
class TTonalityPage : public TFormatPage
{
    Q_OBJECT

public:
    TTonalityPage();

    void GetData(const TFormatChoices& fChoices) override;
    void SetData(TFormatChoices& fChoices) const override;

private:
    QTreeWidget* KeyGrid(const QString& fName, const QString& fCodedKey);

    QTreeWidget* oMajor;
    QTreeWidget* oMinor;
};

/// For the catalogue number, the opus or the number in a set.
class TNumberPage : public TFormatPage
{
    Q_OBJECT

public:
    // The pointer to member says which TNumberChoice of TFormatChoices the page edits, so one
    // class serves several numbers.
    explicit TNumberPage(TNumberChoice TFormatChoices::*fNumber);

    const QString& Caption() const { return oCaption; }
    void GetData(const TFormatChoices& fChoices) override;
    void SetData(TFormatChoices& fChoices) const override;
    QStringList Summary() const override;

private:
    QString DescriptionOf(const QString& fSymbol) const;
    static QString Advice(int fWidest);

    // Names a member, not an object: it has to be combined with the TFormatChoices passed to
    // GetData or SetData, and so stays valid whichever object that is.
    TNumberChoice TFormatChoices::*oNumber;
    QString oCaption;
    QTreeWidget* oSymbols;
    TRadioGroup* oFiller;
    QSpinBox* oHowMany;
};

} // namespace quorlin
