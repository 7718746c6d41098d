/*
 * Fills tree widgets from the lists in a flavor file and turns what is picked into labels.
 * LoadData remembers the file and rebuilds the tree through the virtual Fill, and ReLoadData
 * repeats that for the same file. Each frame keeps the loaded list beside its items: periods are
 * found again by row, coded entries by the code stored in the item. CurrentLine and
 * CheckCodeDuplicate answer from that list, so the tree and the list must stay in step.
 */
#include "library/ui/UPickTreeFrames.h"

#include "library/UPickListLabels.h"

namespace quorlin {

TPickTreeFrame::TPickTreeFrame()
{
    setHeaderHidden(true);
    setUniformRowHeights(true);
    // Leaves the double-click free for picking, without also folding the branch.
    setExpandsOnDoubleClick(false);
}

void TPickTreeFrame::LoadData(const QString& fFileName)
{
    oFileName = fFileName;
    clear();
    Fill(fFileName);
    expandAll();
    // In an empty tree topLevelItem gives null, which leaves no current item.
    setCurrentItem(topLevelItem(0));
}

void TPickTreeFrame::ReLoadData()
{
    if (!oFileName.isEmpty())
        LoadData(oFileName);
}

void TEpoquesTreeFrame::Fill(const QString& fFileName)
{
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    oPeriods.Clear();
    oPeriods.LoadFromXML(fFileName);
    for (const TPeriodRec& period : std::as_const(oPeriods.Items))
        new QTreeWidgetItem(this, {period.PERIOD});
}

QString TEpoquesTreeFrame::CurrentLine() const
{
    // The row serves as the index into oPeriods, so the items must keep the order in which Fill
    // added them.
    return currentItem() ? oPeriods.Normalise(currentIndex().row()) : QString();
}

QString TEpoquesTreeFrame::CheckCodeDuplicate(const QString& fText) const
{
    // Qualified because the member of the same name hides the free function.
    return quorlin::CheckCodeDuplicate(oPeriods, fText);
}

QStringList TEpoquesTreeFrame::WriteToXML() const
{
    TPeriods renumbered;
    // The count before adding is the next number: 0 for the first period, 1 for the second. The
    // loaded list itself stays as it is.
    for (const TPeriodRec& period : oPeriods.Items)
        renumbered.AddItem(static_cast<int>(renumbered.Count()), period.PERIOD);
    return renumbered.WriteBlock();
}

void TCodedTreeFrame::Fill(const QString& fFileName)
{
    oList.Clear();
    oList.LoadFromXML(fFileName);
    // The widget's invisible root takes the place of this entry.
    oList.Items.removeIf([](const TCodedRec& fEntry) { return fEntry.CODE == RootTreeCode; });
    std::ranges::stable_sort(oList.Items, {}, &TCodedRec::CODE); // which puts parents before their children

    QFont heading = font();
    heading.setBold(true);
    QHash<QString, QTreeWidgetItem*> items;
    for (const TCodedRec& entry : std::as_const(oList.Items)) {
        // An entry whose parent code has no item yet lands at the top level, which is why the
        // sorting must come first.
        auto* item = new QTreeWidgetItem(items.value(entry.PARENTCODE, invisibleRootItem()), {entry.Name});
        item->setData(0, Qt::UserRole, entry.CODE);
        // Qt reports no parent for top-level items, so just these become bold headings.
        if (!item->parent())
            item->setFont(0, heading);
        items[entry.CODE] = item;
    }
}

QString TCodedTreeFrame::CodeOf(const QTreeWidgetItem* fItem)
{
    return fItem ? fItem->data(0, Qt::UserRole).toString() : QString();
}

QString TCodedTreeFrame::CheckCodeDuplicate(const QString& fText) const
{
    return quorlin::CheckCodeDuplicate(oList, fText);
}

void TInstrumentsDBTreeFrame::Fill(const QString& fFileName)
{
    TCodedTreeFrame::Fill(fFileName);
    // Qt draws a check box only for items that have a check state, so each one gets it explicitly.
    for (QTreeWidgetItemIterator item(this); *item; ++item)
        (*item)->setCheckState(0, Qt::Unchecked);
}

QString TInstrumentsDBTreeFrame::CurrentLine() const
{
    const auto labelOf = [this](const QTreeWidgetItem* fItem) {
        const QString label = ParentAndNameLabel(oList, CodeOf(fItem));
        return label.isEmpty() ? oList.TreePathLabel(CodeOf(fItem)) : label;
    };
    QStringList labels;
    // An empty text with MatchContains matches every item, and MatchRecursive includes the lower
    // levels.
    for (const QTreeWidgetItem* item : findItems({}, Qt::MatchContains | Qt::MatchRecursive)) {
        if (item->checkState(0) == Qt::Checked)
            labels.append(labelOf(item));
    }
    // As soon as anything is ticked, the current item no longer counts.
    return labels.isEmpty() ? labelOf(currentItem()) : labels.join(CRLF);
}

} // namespace quorlin
