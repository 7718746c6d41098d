/*
 * Shows a menu that edits the filter of one column, with a text field above a checkable list of
 * the column's distinct texts. Typing lists the values anew, while the ticks live apart from the
 * list in oTicked and so outlast each rebuild. Applying and showing all both end in one lambda,
 * which closes the menu and hands a filter to the grid.
 */
#include "platform/widgets/grid/UGridFilterPopupClass.h"

#include "platform/widgets/grid/UGroupingGridClass.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QWidgetAction>

namespace quorlin {

TGridFilterPopup::TGridFilterPopup(TGroupingGrid& fGrid, int fColumn)
    : QMenu(&fGrid), oText(new QLineEdit), oList(new QListWidget),
      oValues(DistinctCellTexts(*fGrid.SourceModel(), fColumn))
{
    setObjectName("GridFilter");
    setAttribute(Qt::WA_DeleteOnClose);
    const TGridFilter filter = fGrid.Arrangement().Filters.value(fColumn);
    oTicked = {filter.Values.begin(), filter.Values.end()};
    oText->setText(filter.Contains);
    oText->setPlaceholderText(tr("Contains"));
    oText->setAccessibleName(tr("Contains"));
    oText->setClearButtonEnabled(true);
    oList->setAccessibleName(tr("Values"));
    oList->setUniformItemSizes(true);
    ListValues();

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(tr("Filter"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Show all"), QDialogButtonBox::RejectRole);
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(oText);
    layout->addWidget(oList);
    layout->addWidget(buttons);
    auto* holder = new QWidgetAction(this);
    holder->setDefaultWidget(panel);
    addAction(holder);
    oText->setFocus();

    const auto finish = [this, &fGrid, fColumn](const TGridFilter& fFilter) {
        // Closing deletes the menu only when control is back in the event loop, so the captured
        // values still hold for the next line.
        close();
        fGrid.SetFilter(fColumn, fFilter);
    };
    const auto apply = [this, finish] { finish({oText->text(), oTicked.values()}); };
    connect(buttons, &QDialogButtonBox::accepted, this, apply);
    connect(oText, &QLineEdit::returnPressed, this, apply);
    connect(buttons, &QDialogButtonBox::rejected, this, [finish] { finish({}); });
    connect(oText, &QLineEdit::textChanged, this, &TGridFilterPopup::ListValues);
    connect(oList, &QListWidget::itemChanged, this, [this](const QListWidgetItem* fItem) {
        if (fItem->checkState() == Qt::Checked)
            oTicked.insert(fItem->data(Qt::UserRole).toString());
        else
            oTicked.remove(fItem->data(Qt::UserRole).toString());
    });
}

void TGridFilterPopup::ListValues()
{
    constexpr int mostListed = 2000;
    oList->clear();
    for (const QString& value : std::as_const(oValues)) {
        const bool ticked = oTicked.contains(value);
        // A ticked value is listed past the limit and whatever the text says, or it would filter
        // without being seen.
        if (!ticked && (oList->count() >= mostListed || !value.contains(oText->text(), Qt::CaseInsensitive)))
            continue;
        auto* item = new QListWidgetItem(value.isEmpty() ? tr("(empty)") : value.simplified());
        // The list shows "a b" for a value "a  b", so the exact text is kept for oTicked.
        item->setData(Qt::UserRole, value);
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        // The item is complete before it joins the list, so itemChanged does not fire for it.
        oList->addItem(item);
    }
}

} // namespace quorlin
