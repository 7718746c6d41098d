#pragma once

#include "foundation/ui/UDialogFormClass.h"
#include "platform/dataset/UDatasetClass.h"

namespace quorlin {

class TDatasetModel;
class TGroupingGrid;

/// Picks one row of a query or a dataset. An index beyond the columns is ignored.
class TPickGridForm : public TDialogForm
{
    Q_OBJECT

public:
    explicit TPickGridForm(QWidget* fOwner, const QString& fCaption = {});
    /// Closes the dataset that it shows.
    ~TPickGridForm() override;

    // Both make one column for each field. A single field becomes the return field.
    void SetSQL(TConnection& fConnection, const QString& fSql, const QVariantList& fParameters = {});
    /// It is opened when closed, and is not owned.
    void SetDataset(TDataset& fDataset);

    /// Separated by ";".
    void SetReturnFieldsNames(const QString& fNames) { oReturnFields = fNames.split(';'); }
    qsizetype CountReturnFields() const { return oReturnFields.size(); }
    /// Null after Cancel, and beyond the return fields.
    QVariant Picked(qsizetype fIndex) const { return oPicked.value(fIndex); }
    QVariant aPicked() const { return Picked(0); }

    QString GetCaptions(int fColumn) const;
    void SetCaptions(int fColumn, const QString& fCaption);
    void SetWidths(int fColumn, int fWidth);
    void HideCol(int fColumn, bool fHidden = true);
    /// Bit i stands for column i.
    void SortByColumns(quint32 fColumns);
    void ShowHeaders(bool fOn);
    void ShowNavigator(bool fOn);
    /// Opens to the right of the control, where the screen has room, instead of over the owner.
    void GetClose(const QWidget* fControl) { oBeside = fControl; }

    int exec() override;

protected:
    bool Proceed() override;

private:
    void FitToColumns();

    std::unique_ptr<TDataset> oOwnDataset;
    TDatasetModel* oModel;
    TGroupingGrid* oGrid;
    QWidget* oNavigator;
    QPointer<const QWidget> oBeside;
    QStringList oReturnFields{QString()};
    QVariantList oPicked;
};

} // namespace quorlin
