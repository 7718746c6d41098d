#pragma once

#include <QCoreApplication>

class QAction;

namespace quorlin {

class TTagCleaner2;
class TTrackGridFrame;

/// The commands that hold the rows against the reference data of the grid's flavor.
class TGridCleanCommands
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TGridCleanCommands)

public:
    explicit TGridCleanCommands(TTrackGridFrame& fFrame);

    QAction* acQuorlinClean;
    QAction* AcClearSkipped;
    QAction* acQCleanAutoSelectComposers;
    QAction* acListComposers;

    /// The fields that were last ticked for cleaning, as the check list keeps them.
    qint64 LastChecks = 3;

private:
    void QuorlinClean();
    void QCleanNew(const QList<int>& fRows);
    void WriteCleanedRecords(const QList<int>& fRows, const TTagCleaner2& fCleaner);
    void AutoSelectComposers();

    TTrackGridFrame& oFrame;
};

} // namespace quorlin
