// Dialogs that move items between the available ones and those to show, in order.
#pragma once

#include "foundation/ui/UDialogFormClass.h"
#include "tagio/UTrackFields.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolBar;
class QToolButton;

namespace quorlin {

/// Two lists: the items available on the left, those to show on the right, in their order. Items move by the buttons,
/// by a double click and by dragging; dragging inside the right list reorders it. Each item may carry a value of its
/// own, by which it is known whatever its caption.
class TLisBoxChoicesForm : public TDialogForm
{
    Q_OBJECT

public:
    explicit TLisBoxChoicesForm(QWidget* fOwner, const QString& fCaption = {});

    QLabel* const LBLeft;
    QLabel* const LBRight;
    QListWidget* const LCold;
    QListWidget* const LHot;
    QToolBar* const Presets;

    void SetHots(const QStringList& fItems);
    void SetColds(const QStringList& fItems);
    QStringList Hots() const;
    QStringList Colds() const;
    /// One item a line.
    QString HotString() const { return Hots().join('\n'); }
    void SetHotString(const QString& fText);
    QString ColdString() const { return Colds().join('\n'); }
    void SetColdString(const QString& fText);

    virtual void MoveAllToHot();
    virtual void MoveAllToCold();
    virtual void MoveSelectedToCold();
    virtual void MoveSelectedToHot();
    /// Moves the available item of that text to the end of the shown ones.
    void MoveToHot(const QString& fText);

    /// What a drop does. On the shown list: from itself, the selected item moves to the row dropped on (none: nothing
    /// moves); from the available list, its selected item goes to the end. On the available list, from the shown one
    /// only, the selected shown item goes to its end. False when that list refuses a drag from there.
    bool DropOnHot(const QListWidget* fSource, int fTargetRow);
    bool DropOnCold(const QListWidget* fSource);

protected:
    static QListWidgetItem* NewItem(const QString& fText, const QVariant& fValue = {});

private:
    static void MoveItem(QListWidget& fFrom, int fRow, QListWidget& fTo);
};

/// Chooses the panels of the browser's row and their order, with three layouts ready.
class TPanelFramesMovingChoiceForm : public TLisBoxChoicesForm
{
    Q_OBJECT

public:
    explicit TPanelFramesMovingChoiceForm(QWidget* fOwner);

    /// Period, composer, genre, instruments, album artists.
    static const QList<TEnumTags> ClassicalLayout;
    static const QList<TEnumTags> JazzLayout;
    static const QList<TEnumTags> OtherLayout;

    /// The chosen panels, in order: read back from the list by tag, whatever the captions.
    QList<TEnumTags> Visibles() const;
    void SetVisibles(const QList<TEnumTags>& fTags);
    int MaxFloatingPanels() const { return oMaxFloatingPanels; }
    virtual void SetMaxFloatingPanels(int fMax) { oMaxFloatingPanels = fMax; }

    /// The error, when that many panels may not be shown; empty when they may.
    static QString ColumnCountError(int fChosen, int fMax);

protected:
    virtual void ApplyLayout(const QList<TEnumTags>& fTags, TEnumTags fFixed);

private:
    int oMaxFloatingPanels = 7;
};

/// The same, with the choice of the fixed panel: albums or compositions.
class TPanelFramesChoiceForm : public TPanelFramesMovingChoiceForm
{
    Q_OBJECT

public:
    explicit TPanelFramesChoiceForm(QWidget* fOwner);

    static constexpr int MostPanels = 7;

    TEnumTags FixedPanel() const;
    void SetFixedPanel(TEnumTags fTag);

    /// The whole dialog: True, with the choice in the three values, when the user proceeded.
    static bool SetPanels(QWidget* fOwner, TEnumTags& fFixed, QList<TEnumTags>& fVisibles, int& fMax);

protected:
    void ApplyLayout(const QList<TEnumTags>& fTags, TEnumTags fFixed) override;
    bool Proceed() override;

private:
    QButtonGroup* oRGRight;
};

} // namespace quorlin
