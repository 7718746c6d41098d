// The windows in which the user settles what the reference data leaves open.
#pragma once

#include "foundation/ui/UDialogFormClass.h"
#include "reference/cleaning/UCleanPicks.h"

class QButtonGroup;
class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace quorlin {

class TTextTable;

/// The candidates on one side, the tracks that hold the searched text on the other. It serves all three searches.
class TQCleanRootForm : public TDialogForm
{
    Q_OBJECT

public:
    /// The ripper's track keys mean nothing to the user, so it does not show them.
    TQCleanRootForm(QWidget* fOwner, const TCleanQuestion& fQuestion, bool fShowKeys);

    TCleanAnswer Ask();
    /// For TTagCleaner2::CB_Pick.
    static TCB_CleanPick Picker(QWidget* fOwner, bool fShowKeys = true);

    /// "Proceed" never drops a checked candidate in silence.
    void accept() override;

private:
    QWidget* MakeCandidates();
    QWidget* MakeTracks(bool fShowKeys);
    void AddCandidate(const TCleanCandidate& fCandidate);
    void KeepRolesWithCandidate();
    /// Empty while no candidate is checked.
    TCleanChoice Choice() const;
    void Assign(const QList<int>& fRows);

    TCleanQuestion oQuestion;
    QList<TCleanChoice> oChoices;
    QTreeWidget* oTree;
    QButtonGroup* oCandidates;
    QList<QList<QCheckBox*>> oRoles; // of each candidate
    TTextTable* oGrid = nullptr;
    bool oStopped = false;
};

} // namespace quorlin
