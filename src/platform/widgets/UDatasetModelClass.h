#pragma once

#include "platform/dataset/UDatasetClass.h"

#include <QAbstractTableModel>

namespace quorlin {

class TGroupingGrid;

/// A dataset as a read-only table. It knows the number of rows at once, but fetches only as far as a view looks. The
/// columns stay while the dataset is closed, and with them a grid's layout.
class TDatasetModel : public QAbstractTableModel
{
public:
    /// One column for each of these fields; without any, for each field that the dataset has.
    explicit TDatasetModel(const QStringList& fFieldNames = {}, QObject* fParent = nullptr);

    /// It is not owned, and may be null.
    void SetDataset(TDataset* fDataset);
    TDataset* Dataset() const { return oDataset; }
    QString FieldName(int fColumn) const { return oNames.value(fColumn); }

    /// Becomes the grid's source, and moves the dataset to whichever row the user is on.
    void ShowIn(TGroupingGrid& fGrid);
    /// For a dataset of many rows whose first ones should show before the engine has counted them all: the model
    /// starts with these first rows, and its rows are inserted once the events that wait are handled.
    void CountAfterShowing(int fFirstRows) { oFirstRows = fFirstRows; }
    /// The rows beyond the first ones are still to be counted.
    bool IsCountPending() const { return oCountPending; }
    /// Once they are.
    std::function<void()> CB_Counted;

    int rowCount(const QModelIndex& fParent = {}) const override { return fParent.isValid() ? 0 : oRowCount; }
    int columnCount(const QModelIndex& fParent = {}) const override;
    /// The edit role gives the stored value; the display role shows its line breaks as " & ".
    QVariant data(const QModelIndex& fIndex, int fRole = Qt::DisplayRole) const override;
    /// A caption is the field's name until one is set.
    QVariant headerData(int fSection, Qt::Orientation fOrientation, int fRole = Qt::DisplayRole) const override;
    bool setHeaderData(int fSection, Qt::Orientation fOrientation, const QVariant& fValue,
                       int fRole = Qt::DisplayRole) override;

private:
    void FinishReset();
    void CountTheRest(int fReset);

    QPointer<TDataset> oDataset;
    bool oNamesAreFixed;
    QStringList oNames;
    QList<int> oFields; // by column; -1 where the dataset lacks the field
    QHash<QString, QString> oCaptions;
    int oRowCount = 0;
    int oFirstRows = 0;
    int oResets = 0;
    bool oCountPending = false;
};

} // namespace quorlin
