/*
 * Holds the tracks of a grid and serves them to views as a Qt table model. The first TagCount
 * columns are the tags, and the others are described by OwnColumns. Value gives a cell's raw
 * value, Text turns it into what is shown, and data and headerData choose what to give by role.
 * Rows come in through Replace, InsertARecord and EditARecord, which tell the views; the last two
 * also let neighbouring rows share equal texts to save memory.
 */
#include "trackgrid/UTrackTableClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "foundation/UQuorlinUtils.h"
#include "platform/desktop/UPlainText.h"
#include "reference/cleaning/UCleanValues.h"

#include <numeric>

namespace quorlin {

namespace {

// An entry's column is TagCount plus its index in the array, so the order has to match that of the
// column constants. A null Hint falls back on the caption.
struct TColumnInfo
{
    const char* Key;
    const char* Caption = nullptr;
    const char* Hint = nullptr;
};

/// From tcRecId on.
constexpr TColumnInfo OwnColumns[] = {
    {"RecId", "#"},
    {"FileName", QT_TRANSLATE_NOOP("quorlin::TTrackTable", "File name")},
    {"FileDir", QT_TRANSLATE_NOOP("quorlin::TTrackTable", "Directory")},
    {"FileType", QT_TRANSLATE_NOOP("quorlin::TTrackTable", "Audio format")},
    {"BitRate", QT_TRANSLATE_NOOP("quorlin::TTrackTable", "Bit rate")},
    {"PlayingTime", QT_TRANSLATE_NOOP("quorlin::TTrackTable", "Time")},
    {"SizeInMeg", QT_TRANSLATE_NOOP("quorlin::TTrackTable", "Size (Mb)")},
    {"QCleanComposers"},
    {"QCleanAlbumArtists"},
    {"QCleanComposition"},
    {"SampleRate", QT_TRANSLATE_NOOP("quorlin::TTrackTable", "Sample rate")},
    {"HasPicture", QT_TRANSLATE_NOOP("quorlin::TTrackTable", "Cover?")},
    {"IsEmbedded", QT_TRANSLATE_NOOP("quorlin::TTrackTable", "Emb.?"),
     QT_TRANSLATE_NOOP("quorlin::TTrackTable", "Embedded cover graphic")},
    {"CoverW", QT_TRANSLATE_NOOP("quorlin::TTrackTable", "W"),
     QT_TRANSLATE_NOOP("quorlin::TTrackTable", "Album cover width in pixel")},
    {"CoverH", QT_TRANSLATE_NOOP("quorlin::TTrackTable", "H"),
     QT_TRANSLATE_NOOP("quorlin::TTrackTable", "Album cover height in pixel")},
};

QString StatusCaption(int fStatus)
{
    switch (fStatus) {
    case ecstNoInfo:
        return TDMTrans::strgsSkipped();
    case ecstFound:
        return TTrackTable::tr("Found");
    case ecstNotFound:
        return TDMTrans::strgsNotfound();
    case ecstComposerNoCatalog:
        return TTrackTable::tr("No catalog");
    case ecstManual:
        return TTrackTable::tr("Manual");
    default:
        return {};
    }
}

QString ColumnCaption(int fColumn)
{
    if (fColumn == etTrackNumber)
        return TTrackTable::tr("Trk. #");
    // Has to come before the lookup in OwnColumns, since status columns have no caption there.
    if (TTrackTable::IsStatusColumn(fColumn))
        return "Q";
    return fColumn < TagCount ? TagCaption(TEnumTags(fColumn))
                              : TTrackTable::tr(OwnColumns[fColumn - TagCount].Caption);
}

// Besides alignment and sorting, this decides whether Value turns a tag's text into a number and
// whether Text leaves a zero blank.
bool IsNumberColumn(int fColumn)
{
    if (fColumn < TagCount)
        return NumberTags.Contains(TEnumTags(fColumn));
    constexpr int columns[] = {tcRecId, tcBitRate, tcPlayingTime, tcSizeInMeg, tcSampleRate, tcCoverW, tcCoverH};
    return std::ranges::find(columns, fColumn) != std::end(columns);
}

// QString copies share one buffer until one is changed, so taking the neighbour's equal text frees
// this row's own. When 12 tracks in a row name one artist, row 2 takes row 1's buffer, row 3 takes
// row 2's, and the name is stored once.
void Share(QString& fText, const QString& fNeighbour)
{
    if (fText.isEmpty())
        fText = QString();
    else if (fText == fNeighbour)
        fText = fNeighbour;
}

} // namespace

QList<int> TTrackTable::AllRows() const
{
    QList<int> rows(ItemsLoaded());
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

TAudioDataList TTrackTable::Records() const
{
    TAudioDataList records;
    for (const TTrackRow& row : oRows)
        records.emplace_back(row);
    return records;
}

QStringList TTrackTable::Paths(const QList<int>& fRows) const
{
    QStringList paths;
    for (const int row : fRows)
        paths.append(oRows.at(row).FilePath);
    return paths;
}

QList<int> TTrackTable::RecIds(QList<int> fRows)
{
    std::ranges::transform(fRows, fRows.begin(), RecId);
    return fRows;
}

QHash<int, TAudioDataWrite> TTrackTable::ByRow(const QList<int>& fRows, const TAudioDataList& fRecords)
{
    QHash<int, TAudioDataWrite> records;
    // Pairs the lists by position. A row beyond the end of fRecords gets a default record, and a
    // row named twice keeps its last one.
    for (qsizetype position = 0; position < fRows.size(); ++position)
        records.insert(fRows[position], fRecords.value(position));
    return records;
}

void TTrackTable::Compact(TTrackRow& fRow, const TTrackRow* fNeighbour)
{
    fRow.CoverInMem = {};
    fRow.StoredForms = {}; // a change reads its files again; a row only shows
    if (!fNeighbour)
        return;
    for (const TEnumTags tag : AllTags)
        Share(fRow[tag], (*fNeighbour)[tag]);
    for (QString TAudioFacts::*fact :
         {&TAudioFacts::AudioType, &TAudioFacts::Version, &TAudioFacts::ChannelMode, &TAudioFacts::DateLastAccessed})
        Share(fRow.*fact, fNeighbour->*fact);
}

void TTrackTable::Replace(std::deque<TTrackRow> fRows)
{
    // The reset makes views drop the indexes they hold, which would otherwise refer to the old
    // rows.
    beginResetModel();
    oRows = std::move(fRows);
    endResetModel();
}

void TTrackTable::InsertARecord(const TAudioDataRead& fRecord, const TCleanSearchesStatus& fStatuses)
{
    TTrackRow row{fRecord, fStatuses};
    Compact(row, oRows.empty() ? nullptr : &oRows.back());
    // The new row's number is the count before it is added, so this precedes push_back: with 3
    // rows, row 3 is announced.
    beginInsertRows({}, ItemsLoaded(), ItemsLoaded());
    oRows.push_back(std::move(row));
    endInsertRows();
}

void TTrackTable::EditARecord(int fRow, const TAudioDataRead& fRecord)
{
    oRows.at(fRow).Assign(fRecord);
    // The row below may still share the old texts; it keeps its own reference to them, so it does
    // not change.
    Compact(oRows[fRow], fRow > 0 ? &oRows[fRow - 1] : nullptr);
    emit dataChanged(index(fRow, 0), index(fRow, columnCount() - 1));
}

void TTrackTable::SetRowStatuses(int fRow, const TCleanSearchesStatus& fStatuses, bool fAllowBlank)
{
    TCleanSearchesStatus& statuses = oRows.at(fRow).Statuses;
    const TCleanSearchesStatus before = statuses;
    // A search given as ecstInactive keeps its old status unless fAllowBlank is set: ecstFound and
    // ecstManual, given ecstNotFound and ecstInactive, become ecstNotFound and ecstManual, or
    // ecstNotFound and ecstInactive when blanks are allowed.
    for (size_t search = 0; search < statuses.size(); ++search) {
        if (fAllowBlank || fStatuses[search] != ecstInactive)
            statuses[search] = fStatuses[search];
    }
    if (statuses != before)
        emit dataChanged(index(fRow, tcQCleanComposers), index(fRow, tcQCleanComposition));
}

void TTrackTable::ClearStatuses(const QList<int>& fRows)
{
    for (const int row : fRows)
        SetRowStatuses(row, {});
}

QString TTrackTable::ColumnName(int fColumn)
{
    if (fColumn < TagCount)
        return TagCaption(TEnumTags(fColumn));
    if (IsStatusColumn(fColumn))
        return ProductName + ' ' + TagCaption(CleanSearchTags[fColumn - tcQCleanComposers]);
    // Tooltips and accessible texts get the long name where there is one: "W" becomes "Album cover
    // width in pixel".
    const char* hint = OwnColumns[fColumn - TagCount].Hint;
    return hint ? tr(hint) : ColumnCaption(fColumn);
}

int TTrackTable::columnCount(const QModelIndex& fParent) const
{
    if (fParent.isValid())
        return 0;
    // Tables of other kinds end before tcSampleRate, so columns meant for files only must stay at
    // or after it.
    return Kind == TTrackKind::AudioFile ? tcCoverH + 1 : tcSampleRate;
}

QVariant TTrackTable::Value(int fRow, int fColumn) const
{
    const TTrackRow& row = oRows[fRow];
    if (fColumn < TagCount) {
        const QString& text = row[TEnumTags(fColumn)];
        if (fColumn == etRating)
            return RatingInStars(text);
        // Given as numbers, so that 10 sorts after 9; empty text counts as 0.
        return IsNumberColumn(fColumn) ? QVariant(StrToIntOrDefault(text, 0)) : text;
    }
    switch (fColumn) {
    case tcRecId:
        return RecId(fRow);
    case tcFileName:
        return ExtractFileName(row.FilePath);
    case tcFileDir:
        return SplitFolderAndName(row.FilePath).Folder;
    case tcFileType:
        return row.AudioType;
    case tcBitRate:
        return row.BitRate;
    case tcPlayingTime:
        return double(row.DurationSec);
    case tcSizeInMeg:
        return row.FileSizeInKB / 1024.0;
    case tcSampleRate:
        return row.SampleRate;
    case tcHasPicture:
        return row.IsCoverEmbedded || !row[etPictureFileName].isEmpty();
    case tcIsEmbedded:
        return row.IsCoverEmbedded;
    case tcCoverW:
        return row.IsCoverEmbedded ? row.CoverWidth : 0;
    case tcCoverH:
        return row.IsCoverEmbedded ? row.CoverHeight : 0;
    default:
        // Statuses are stored in the order of their columns. Any column without a case above ends
        // up here, so a new one needs its own case.
        return int(row.Statuses.at(fColumn - tcQCleanComposers));
    }
}

QString TTrackTable::Text(int fRow, int fColumn) const
{
    const QVariant value = Value(fRow, fColumn);
    if (IsStatusColumn(fColumn))
        return StatusCaption(value.toInt());
    switch (fColumn) {
    case etRating:
        return RatingCaption(value.toString());
    case tcPlayingTime:
        return oRows[fRow].StrDuration.trimmed();
    case tcSizeInMeg:
        return QString::number(value.toDouble(), 'f', 2);
    case tcHasPicture:
    case tcIsEmbedded:
        return value.toBool() ? TDMTrans::strgsYes() : TDMTrans::strgsNo();
    }
    // A missing number shows as an empty cell, but a track number of 0 is shown as 0.
    if (IsNumberColumn(fColumn) && fColumn != etTrackNumber && value.toInt() == 0)
        return {};
    QString text = value.toString();
    // A field with several lines has to fit one cell: "A" and "B" on two lines show as "A & B".
    // Value keeps the line breaks.
    return text.contains('\n') ? ToEditorLineBreaks(text).replace('\n', " & ") : text;
}

QVariant TTrackTable::data(const QModelIndex& fIndex, int fRole) const
{
    if (!fIndex.isValid())
        return {};
    const int column = fIndex.column();
    switch (fRole) {
    case Qt::DisplayRole:
        return Text(fIndex.row(), column);
    case Qt::EditRole:
        return Value(fIndex.row(), column);
    case SortRole:
        return IsNumberColumn(column) || column == etRating ? Value(fIndex.row(), column) : QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignVCenter | (IsNumberColumn(column) ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::ToolTipRole:
        // An unreadable file explains itself in each of its columns, ahead of any status.
        if (oRows[fIndex.row()].Failed)
            return tr("The tags of this file cannot be read. It is left as it is.");
        return IsStatusColumn(column) ? PlainToolTip(Text(fIndex.row(), column)) : QVariant();
    default:
        return {};
    }
}

QVariant TTrackTable::headerData(int fSection, Qt::Orientation fOrientation, int fRole) const
{
    // OwnColumns is indexed without a check below, so a section out of range has to be refused
    // here.
    if (fOrientation != Qt::Horizontal || fSection < 0 || fSection >= columnCount())
        return {};
    switch (fRole) {
    case Qt::DisplayRole:
        return ColumnCaption(fSection);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return ColumnName(fSection);
    case ColumnKeyRole:
        // Own columns give their untranslated key, which stays the same in every language.
        return fSection < TagCount ? EnumTagsTostring(TEnumTags(fSection), false)
                                   : QString(OwnColumns[fSection - TagCount].Key);
    default:
        return {};
    }
}

} // namespace quorlin
