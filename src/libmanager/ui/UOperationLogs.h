// The two grids that every long operation writes to: the log of its steps and the problems that it found.
#pragma once

#include "library/tables/ULibraryFeedback.h"

#include <QTreeWidget>

namespace quorlin {

/// A grid of three columns that an operation fills row by row, following its last row.
class TOperationGrid : public QTreeWidget
{
    Q_OBJECT

protected:
    TOperationGrid(const QString& fName, QWidget* fParent);

    /// The column captions, again on a change of language.
    virtual void Retranslate() = 0;
    /// What the empty grid says, in the active language.
    virtual QString EmptyHint() const = 0;
    QTreeWidgetItem* AppendRow(const QStringList& fTexts, const QString& fToolTip);
    void changeEvent(QEvent* fEvent) override;
    /// An empty grid tells what comes in it.
    void paintEvent(QPaintEvent* fEvent) override;
};

/// One row for each step: an image for its level, the time, what it is about and how it went.
class TOperationLogGrid : public TOperationGrid
{
    Q_OBJECT

public:
    explicit TOperationLogGrid(QWidget* fParent = nullptr);

    /// The image of a level, taken modulo 128; -1 for none.
    static int ImageIndexOfLevel(int fLevel);
    void AddEntry(const TLogEntry& fEntry);
    /// The object and status of each row, for tests and reports.
    QStringList Lines() const;

protected:
    void Retranslate() override;
    /// Where to begin.
    QString EmptyHint() const override;
};

/// One row for each problem; "Open Explorer", "Details" and the tag editor work on its rows.
class TErrorGrid : public TOperationGrid
{
    Q_OBJECT

public:
    explicit TErrorGrid(QWidget* fParent = nullptr);

    void AddEntry(const TErrorEntry& fEntry);
    QList<TErrorEntry> Rows() const;
    /// All rows when none is selected.
    QList<TErrorEntry> SelectedRows() const;
    /// The current row, else the first; nothing without rows.
    std::optional<TErrorEntry> FocusedRow() const;

protected:
    void Retranslate() override;
    QString EmptyHint() const override;

private:
    static TErrorEntry EntryOf(const QTreeWidgetItem& fItem);
};

} // namespace quorlin
