/*
 * Converts between the coded lists of a flavor file and the two-level trees that its editor shows.
 * Load reads the three lists from the same file and flattens styles and instruments through
 * TreeOf; Lines goes the other way through FillList and returns the blocks to be written. The
 * codes are not kept in between: they are numbered anew from the positions in the tree.
 */
#include "tagger/UFlavorContentClass.h"

namespace quorlin {

namespace {

QString TwoDigits(qsizetype fNumber)
{
    return QString::number(fNumber).rightJustified(2, '0');
}

} // namespace

std::optional<TFlavorContent> TFlavorContent::Load(const QString& fFile)
{
    if (fFile.isEmpty() || !QFileInfo(fFile).isFile())
        return std::nullopt;
    TFlavorContent content;
    TPeriods periods;
    periods.LoadFromXML(fFile);
    for (const TPeriodRec& period : periods.Items)
        content.Periods.append(period.PERIOD);
    TStyles styles;
    styles.LoadFromXML(fFile);
    content.Styles = TreeOf(styles);
    TInstruments instruments;
    instruments.LoadFromXML(fFile);
    content.Instruments = TreeOf(instruments);
    return content;
}

// Walks down from RootTreeCode, depth first, so rows count only when their parents lead up to it.
// With "01", "01.01" and "01.01.01", header "01" gets the other two as members, in that order.
TFlavorTree TFlavorContent::TreeOf(const TCodedList& fList)
{
    QMultiHash<QString, qsizetype> children;
    for (qsizetype index = 0; index < fList.Items.size(); ++index) {
        const TCodedRec& item = fList.Items[index];
        // The root row is not a child of anything here, whatever parent it names.
        if (item.CODE != RootTreeCode)
            children.insert(item.PARENTCODE, index);
    }
    const auto childrenOf = [&](const QString& fCode) {
        QList<qsizetype> found = children.values(fCode);
        // QMultiHash gives the values of one key in no useful order; sorting the indexes restores
        // that of the list.
        std::ranges::sort(found); // in the file's order
        return found;
    };
    TFlavorTree tree;
    QSet<QString> seen; // a code that is its own ancestor must not loop
    std::function<void(const QString&, TFlavorHeader&)> addMembers = [&](const QString& fCode, TFlavorHeader& fHeader) {
        for (const qsizetype index : childrenOf(fCode)) {
            const TCodedRec& item = fList.Items[index];
            if (seen.contains(item.CODE))
                continue;
            seen.insert(item.CODE);
            fHeader.Members.append(item.Name);
            addMembers(item.CODE, fHeader);
        }
    };
    for (const qsizetype index : childrenOf(RootTreeCode)) {
        const TCodedRec& item = fList.Items[index];
        if (seen.contains(item.CODE))
            continue;
        seen.insert(item.CODE);
        TFlavorHeader& header = tree.emplace_back(TFlavorHeader{item.Name, {}});
        addMembers(item.CODE, header);
    }
    return tree;
}

// The third member of the second header gets the code "02.03" and the parent "02". Whatever the
// list held before is dropped.
void TFlavorContent::FillList(TCodedList& fList, const TFlavorTree& fTree)
{
    fList.Items.clear();
    for (qsizetype header = 0; header < fTree.size(); ++header) {
        const QString code = TwoDigits(header + 1);
        fList.AddItem(code, fTree[header].Name, RootTreeCode);
        for (qsizetype member = 0; member < fTree[header].Members.size(); ++member)
            fList.AddItem(code + '.' + TwoDigits(member + 1), fTree[header].Members[member], code);
    }
}

QStringList TFlavorContent::Lines() const
{
    TPeriods periods;
    // Periods are numbered from 0, unlike the headers and members, which start at 1.
    for (qsizetype index = 0; index < Periods.size(); ++index)
        periods.AddItem(int(index), Periods[index]);
    TInstruments instruments;
    FillList(instruments, Instruments);
    TStyles styles;
    FillList(styles, Styles);
    return periods.WriteBlock() + instruments.WriteBlock() + styles.WriteBlock();
}

} // namespace quorlin
