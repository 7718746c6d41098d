#pragma once

#include "reference/UCleanConstants.h"
#include "tagio/UAudioDataClass.h"

#include <QAbstractTableModel>

#include <deque>

namespace quorlin {

/// What stands behind the rows of a grid.
enum class TTrackKind { AudioFile, DiscTrack };

/// The columns behind those of the track fields, whose numbers are their TEnumTags.
enum TTrackColumn {
    tcRecId = TagCount,
    tcFileName,
    tcFileDir,
    tcFileType,
    tcBitRate,
    tcPlayingTime,
    tcSizeInMeg,
    // In the order of TeCleanSearches
    tcQCleanComposers,
    tcQCleanPerformers,
    tcQCleanComposition,
    // Audio files only
    tcSampleRate,
    tcHasPicture,
    tcIsEmbedded,
    tcCoverW,
    tcCoverH,
};

struct TTrackRow : TAudioDataRead
{
    TCleanSearchesStatus Statuses{};
};

/// The tracks of a grid. Rows are only appended or all replaced, so a row's number is its key, and RecId is one more.
/// Values are kept whole; covers are not kept, nor the stored forms that only a write to the file uses. The edit role
/// gives a cell's plain value.
class TTrackTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TTrackTable(TTrackKind fKind) : Kind(fKind) {}

    // What a grid asks for: the number that a cell sorts by, and the name of a column in a stored layout
    static constexpr int SortRole = Qt::UserRole + 100;
    static constexpr int ColumnKeyRole = Qt::UserRole + 101;

    const TTrackKind Kind;

    int ItemsLoaded() const { return static_cast<int>(oRows.size()); }
    const TTrackRow& operator[](int fRow) const { return oRows.at(fRow); }
    const std::deque<TTrackRow>& Rows() const { return oRows; }
    QList<int> AllRows() const;
    TAudioDataList Records() const;
    QStringList Paths(const QList<int>& fRows) const;

    static int RecId(int fRow) { return fRow + 1; }
    static QList<int> RecIds(QList<int> fRows);
    /// Pairs the rows with the records of the same position.
    static QHash<int, TAudioDataWrite> ByRow(const QList<int>& fRows, const TAudioDataList& fRecords);

    void ClearGrid() { Replace({}); }
    void Replace(std::deque<TTrackRow> fRows);
    void InsertARecord(const TAudioDataRead& fRecord, const TCleanSearchesStatus& fStatuses = {});
    /// Takes facts and fields; the statuses stay.
    void EditARecord(int fRow, const TAudioDataRead& fRecord);
    /// Without fAllowBlank, an inactive status leaves the row's as it is.
    void SetRowStatuses(int fRow, const TCleanSearchesStatus& fStatuses, bool fAllowBlank = true);
    void ClearStatuses(const QList<int>& fRows);

    /// Drops the row's cover, and lets it share the texts that it has in common with its neighbour.
    static void Compact(TTrackRow& fRow, const TTrackRow* fNeighbour);
    static bool IsStatusColumn(int fColumn) { return fColumn >= tcQCleanComposers && fColumn <= tcQCleanComposition; }
    /// A name that tells the column from all others, where its header is too short for that.
    static QString ColumnName(int fColumn);
    /// After the custom labels have changed.
    void RefreshCustomCaptions() { emit headerDataChanged(Qt::Horizontal, etcust1, etcust6); }

    int rowCount(const QModelIndex& fParent = {}) const override { return fParent.isValid() ? 0 : ItemsLoaded(); }
    int columnCount(const QModelIndex& fParent = {}) const override;
    QVariant data(const QModelIndex& fIndex, int fRole = Qt::DisplayRole) const override;
    QVariant headerData(int fSection, Qt::Orientation fOrientation, int fRole = Qt::DisplayRole) const override;

private:
    QVariant Value(int fRow, int fColumn) const;
    QString Text(int fRow, int fColumn) const;

    std::deque<TTrackRow> oRows;
};

} // namespace quorlin
