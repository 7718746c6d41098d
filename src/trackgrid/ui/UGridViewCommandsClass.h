#pragma once

#include <QCoreApplication>

class QAction;

namespace quorlin {

class TTrackGridFrame;

/// Grouping, and the choice of columns.
class TGridViewCommands
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TGridViewCommands)

public:
    explicit TGridViewCommands(TTrackGridFrame& fFrame);

    QAction* acGroupColumns;
    QAction* acUngroupColumns;
    QAction* acGroupExpand;
    QAction* acGroupContract;
    QAction* acShowhidecolumns;
    QList<QAction*> All() const;

    /// "Genre > Artist > Album" and the like, in the active language.
    static QStringList GroupPresets();
    /// By the number of a preset.
    void Group(int fPreset);
    void UngroupAll();
    void AutomaticGroupSelection(bool fOn);
    /// Shows each group's number of tracks, and orders the groups by it.
    void AutomaticCount(bool fOn);

private:
    QList<int> ColumnsByName() const;
    void GroupAcolumn();
    void ShowHideColumns();

    TTrackGridFrame& oFrame;
};

} // namespace quorlin
