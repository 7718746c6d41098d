// Choosing the columns of a grid: which ones show, and which ones a search looks in.
#pragma once

#include "foundation/ui/UCheckListForm.h"
#include "tagio/UTrackFields.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QToolButton;

namespace quorlin {

class TGroupingGrid;

/// A labelled line of text with a paste button, and optionally capitals only.
class TInputTextFrame : public QFrame
{
    Q_OBJECT

public:
    explicit TInputTextFrame(QWidget* fParent = nullptr);

    QLineEdit* const EDtext;
    QToolButton* const Buttpaste;
    QLabel* const LBPrompt;

    void SetForceCapital(bool fOn);
    void SetPrompt(const QString& fPrompt);
    const QString& Prompt() const { return oPrompt; }
    QString Text() const;
    void SetText(const QString& fText);
    void SetMask(const QString& fMask);
    void ClearMask() { SetMask({}); }
    void ClearText() { SetText({}); }
    void SetHideButton(bool fHide);
    void SetReadOnly(bool fReadOnly);
    /// Pastes the clipboard over the whole text.
    void ButtPasteClick();

protected:
    virtual void ShowPrompt();

private:
    QString oPrompt;
    bool oForceCapital = false;
};

/// The same, with a button that switches the keyboard's language, which the prompt names.
class TInputTextChangeLanguageFrame : public TInputTextFrame
{
    Q_OBJECT

public:
    explicit TInputTextChangeLanguageFrame(QWidget* fParent = nullptr);

    QToolButton* const ButtLangua;

    void ButtLanguaClick();

protected:
    void ShowPrompt() override;
};

/// Lists the columns of a grid by caption, ticks the visible ones, and shows exactly the ticked ones on "Proceed".
/// Each item knows its column, so that two columns of the same caption stay apart.
class TGridColumnsCheckListForm : public TCheckListForm
{
    Q_OBJECT

public:
    TGridColumnsCheckListForm(QWidget* fOwner, TGroupingGrid& fGrid, const QString& fCaption = {});

    /// Columns that are not listed.
    QList<int> Exclude;

    /// The whole dialog: True when the user proceeded. The height is that of the dialog, when above 0.
    static bool SetVisibleColumns(TGroupingGrid& fGrid, const QList<int>& fExclude, int fHeight, QWidget* fOwner);

    /// Every column that is not excluded, unticked, in the grid's order.
    void LoadColumns();
    /// The same, the visible ones ticked, sorted by caption.
    void LoadColumnsAndCheckVisible();
    /// Hides the columns of the grid that are not ticked, and shows those that are.
    void SetVisibles();
    /// The column of an item of the list.
    int ColumnOfItem(int fIndex) const;

protected:
    bool Proceed() override;

    TGroupingGrid& oGrid;

private:
    void AddColumn(int fColumn, bool fChecked);
};

/// Lists the columns of a grid, ticks a preset, and gives the fields of the ticked ones on "Proceed", with a text to
/// search for when its input is shown.
class TGridColumnSearchForm : public TGridColumnsCheckListForm
{
    Q_OBJECT

public:
    TGridColumnSearchForm(QWidget* fOwner, TGroupingGrid& fGrid);

    TInputTextChangeLanguageFrame* const InputTextChangeLanguageFrame1;
    /// The fields of the ticked columns, once the user proceeded.
    QStringList FieldsNames;

    QString SearchText() const;
    void SetSearchText(const QString& fText);
    void SetInputVisible(bool fVisible);

    /// Title, artist, album, album artists, composer and composition.
    void SetDefaults();
    /// Title, album, album artists, composer and composition.
    void ButtClassClick();
    /// Title, artist, album and album artists.
    void ButtOtherClick();

protected:
    bool Proceed() override;
    void showEvent(QShowEvent* fEvent) override;

private:
    /// Ticks the columns of these tags alone.
    void TickTags(TSetEnumTags fTags);
};

} // namespace quorlin
