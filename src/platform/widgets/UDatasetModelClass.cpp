/*
 * Presents a dataset as a table model and follows its resets. Each reset, whether from the dataset
 * or from SetDataset, is opened by beginResetModel and closed by FinishReset, which rebuilds the
 * columns and the row count. Where counting is put off, a timer calls CountTheRest, which inserts
 * the remaining rows.
 */
#include "platform/widgets/UDatasetModelClass.h"

#include "platform/widgets/grid/UGroupingGridClass.h"

#include <QTimer>

namespace quorlin {

TDatasetModel::TDatasetModel(const QStringList& fFieldNames, QObject* fParent)
    : QAbstractTableModel(fParent), oNamesAreFixed(!fFieldNames.isEmpty()), oNames(fFieldNames)
{}

void TDatasetModel::SetDataset(TDataset* fDataset)
{
    beginResetModel();
    // Otherwise the old dataset would go on resetting this model.
    if (oDataset)
        oDataset->disconnect(this);
    oDataset = fDataset;
    if (fDataset) {
        connect(fDataset, &TDataset::AboutToReset, this, &TDatasetModel::beginResetModel);
        connect(fDataset, &TDataset::Reset, this, &TDatasetModel::FinishReset);
        // Leaves a model without rows that still has its columns.
        connect(fDataset, &QObject::destroyed, this, [this] { SetDataset(nullptr); });
    }
    FinishReset();
}

void TDatasetModel::FinishReset()
{
    const bool isOpen = oDataset && oDataset->IsOpen();
    // While the dataset is closed, the names from the last time remain.
    if (isOpen && !oNamesAreFixed) {
        oNames.clear();
        for (const TFieldDef& field : oDataset->Fields())
            oNames.append(field.Name);
    }
    oFields.clear();
    for (int column = 0; isOpen && column < oNames.size(); ++column)
        oFields.append(oNamesAreFixed ? oDataset->FieldIndex(oNames[column]) : column);
    // Lets a delayed count notice that another reset has come in between.
    const int reset = ++oResets;
    // If there are fewer rows than the first ones asked for, they are counted at once. IsCounted
    // is asked again at the end, in case HasRow has led to a full count.
    oCountPending = isOpen && oFirstRows > 0 && !oDataset->IsCounted() && oDataset->HasRow(oFirstRows - 1) &&
                    !oDataset->IsCounted();
    if (oCountPending) {
        oRowCount = oDataset->FetchedCount();
        QTimer::singleShot(0, this, [this, reset] { CountTheRest(reset); });
    } else {
        oRowCount = isOpen ? oDataset->RecordCount() : 0;
    }
    endResetModel();
}

void TDatasetModel::CountTheRest(int fReset)
{
    // A reset since then has counted anew.
    if (fReset != oResets || !oCountPending || !oDataset)
        return;
    const int count = oDataset->RecordCount();
    oCountPending = false;
    if (count > oRowCount) {
        // The last row is inclusive: with 100 rows shown and 5000 counted, rows 100 to 4999 are
        // inserted.
        beginInsertRows({}, oRowCount, count - 1);
        oRowCount = count;
        endInsertRows();
    }
    if (CB_Counted)
        CB_Counted();
}

void TDatasetModel::ShowIn(TGroupingGrid& fGrid)
{
    fGrid.SetSourceModel(this);
    connect(&fGrid, &TGroupingGrid::CurrentRowChanged, this, [this](int fRow) {
        // Skips the case of no row, and a move to the row where the dataset already is.
        if (oDataset && fRow >= 0 && fRow != oDataset->CurrentRow())
            oDataset->MoveTo(fRow);
    });
}

int TDatasetModel::columnCount(const QModelIndex& fParent) const
{
    return fParent.isValid() ? 0 : static_cast<int>(oNames.size());
}

QVariant TDatasetModel::data(const QModelIndex& fIndex, int fRole) const
{
    if (!oDataset || (fRole != Qt::DisplayRole && fRole != Qt::EditRole))
        return {};
    // A column without a field asks for field -1.
    const QVariant value = oDataset->ValueAt(fIndex.row(), oFields.value(fIndex.column(), -1));
    if (fRole == Qt::DisplayRole && value.typeId() == QMetaType::QString)
        return value.toString().replace("\r\n", " & ");
    return value;
}

QVariant TDatasetModel::headerData(int fSection, Qt::Orientation fOrientation, int fRole) const
{
    const QString name = FieldName(fSection);
    if (fOrientation != Qt::Horizontal || (fRole != Qt::DisplayRole && fRole != GridColumnKeyRole))
        return {};
    // The key role gives the field's name even where a caption is set, so a caption does not
    // change a column's key.
    return fRole == Qt::DisplayRole ? oCaptions.value(name, name) : name;
}

bool TDatasetModel::setHeaderData(int fSection, Qt::Orientation fOrientation, const QVariant& fValue, int fRole)
{
    if (fOrientation != Qt::Horizontal || fSection < 0 || fSection >= oNames.size() ||
        (fRole != Qt::DisplayRole && fRole != Qt::EditRole))
        return false;
    // Kept by name and not by position, so a caption follows its field when a reset rearranges the
    // columns.
    oCaptions.insert(oNames[fSection], fValue.toString());
    emit headerDataChanged(fOrientation, fSection, fSection);
    return true;
}

} // namespace quorlin
