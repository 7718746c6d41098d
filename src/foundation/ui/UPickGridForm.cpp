/*
 * Shows a dataset in a grid and gives back fields of the row that the user picks. SetSQL or
 * SetDataset comes first, since captions, widths, hiding and sorting address the columns that it
 * creates. exec then fits the window and selects the first row, and Proceed copies the return
 * fields of the current row into oPicked for the caller to read.
 */
#include "foundation/ui/UPickGridForm.h"

#include "platform/widgets/UDatasetModelClass.h"
#include "platform/widgets/grid/UGridNavigatorClass.h"
#include "platform/widgets/grid/UGroupingGridClass.h"

#include <QHeaderView>
#include <QScreen>

namespace quorlin {

TPickGridForm::TPickGridForm(QWidget* fOwner, const QString& fCaption)
    : TDialogForm(fOwner, fCaption), oModel(new TDatasetModel({}, this)), oGrid(new TGroupingGrid),
      oNavigator(new TGridNavigator(*oGrid))
{
    oGrid->setObjectName("Grid");
    oGrid->setAccessibleName(windowTitle());
    oGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    oModel->ShowIn(*oGrid);
    connect(oGrid, &TGroupingGrid::RowActivated, this, &QDialog::accept);
    Body().addWidget(oGrid, 1);
    Body().addWidget(oNavigator);
    AddProceedAndCancel();
    resize(400, 460);
}

TPickGridForm::~TPickGridForm()
{
    TDataset* dataset = oModel->Dataset();
    // The model must let go first: it is a child object, destroyed after the members, and would
    // otherwise outlive an owned dataset while still pointing to it.
    oModel->SetDataset(nullptr);
    if (dataset)
        dataset->Close();
}

void TPickGridForm::SetSQL(TConnection& fConnection, const QString& fSql, const QVariantList& fParameters)
{
    auto dataset = std::make_unique<TDataset>(fConnection);
    dataset->SetSQL(fSql, fParameters);
    SetDataset(*dataset);
    // Comes after SetDataset because the assignment destroys the previous owned dataset, which the
    // model shows until then.
    oOwnDataset = std::move(dataset);
}

void TPickGridForm::SetDataset(TDataset& fDataset)
{
    if (!fDataset.IsOpen())
        fDataset.Open();
    oModel->SetDataset(&fDataset);
    oGrid->SetSourceModel(oModel);
    oGrid->horizontalHeader()->setStretchLastSection(false);
    oGrid->FitColumns();
    // Replaces names set earlier when there is a single column; with several, they are kept.
    if (oModel->columnCount() == 1)
        oReturnFields = {oModel->FieldName(0)};
}

QString TPickGridForm::GetCaptions(int fColumn) const
{
    return oModel->headerData(fColumn, Qt::Horizontal).toString();
}

void TPickGridForm::SetCaptions(int fColumn, const QString& fCaption)
{
    oModel->setHeaderData(fColumn, Qt::Horizontal, fCaption);
}

void TPickGridForm::SetWidths(int fColumn, int fWidth)
{
    oGrid->setColumnWidth(fColumn, fWidth);
}

void TPickGridForm::HideCol(int fColumn, bool fHidden)
{
    oGrid->SetColumnVisible(fColumn, !fHidden);
}

void TPickGridForm::SortByColumns(quint32 fColumns)
{
    QList<TGridSortKey> keys;
    // The lowest bit gives the first key: 5, binary 101, yields keys for columns 0 and 2, and 0
    // yields an empty list.
    for (int column = 0; fColumns != 0; ++column, fColumns >>= 1) {
        if (fColumns & 1)
            keys.append(TGridSortKey{column});
    }
    oGrid->SetSort(keys);
}

void TPickGridForm::ShowHeaders(bool fOn)
{
    oGrid->horizontalHeader()->setVisible(fOn);
}

void TPickGridForm::ShowNavigator(bool fOn)
{
    oNavigator->setVisible(fOn);
}

void TPickGridForm::FitToColumns()
{
    constexpr int marginsAndScrollBar = 46;
    const QRect room = screen()->availableGeometry();
    QHeaderView& header = *oGrid->horizontalHeader();
    // A stretched last column makes the header as wide as the view, so its length tells the needed
    // width only before stretching. Columns of 500 ask for 546, within the limits of the size hint
    // and the screen. Later runs keep the window's width until a dataset is set again.
    if (!header.stretchLastSection())
        resize(std::min(std::max(header.length() + marginsAndScrollBar, sizeHint().width()), room.width()), height());
    header.setStretchLastSection(true);
    if (oBeside) {
        const QPoint corner = oBeside->mapToGlobal(QPoint(oBeside->width() + 2, 0));
        // On a screen spanning 0 to 1919, a window 400 wide starts at 1519 at most. The outer max
        // makes the left and top edges win when the window is larger than the room.
        move(std::max(room.left(), std::min(corner.x(), room.right() - width())),
             std::max(room.top(), std::min(corner.y(), room.bottom() - height())));
    }
}

int TPickGridForm::exec()
{
    // Proceed appends, so values of an earlier run would otherwise stay at the front.
    oPicked.clear();
    FitToColumns();
    // The first row as displayed, which after sorting need not be the dataset's first.
    if (const std::vector<int>& rows = oGrid->RowsInViewOrder(); !rows.empty())
        oGrid->SetCurrentRow(rows.front());
    oGrid->setFocus();
    return TDialogForm::exec();
}

bool TPickGridForm::Proceed()
{
    const int row = oGrid->CurrentRow();
    if (row < 0)
        return false;
    // Trimming allows "A; B" as well as "A;B"; the values keep the order of the names.
    for (const QString& name : std::as_const(oReturnFields))
        oPicked.append(oModel->Dataset()->ValueAt(row, name.trimmed()));
    return true;
}

} // namespace quorlin
