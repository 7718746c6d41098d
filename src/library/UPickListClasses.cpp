/*
 * Loads, searches and formats the pick lists, and turns them back into XML blocks. Rows come in
 * through the base class's LoadFromXML and become items; Line formats one item, and WriteBlock
 * puts the joined lines between the block's tags. Coded entries refer to their parents by code,
 * and the tree is followed only when a label is asked for.
 */
#include "library/UPickListClasses.h"

#include "foundation/UMyNumbers.h"

namespace quorlin {

namespace {

// Gives the first match, so among duplicates the earliest entry wins, and -1 without one. The
// comparison is exact, including case.
template <typename TRecord>
qsizetype IndexWhere(const QList<TRecord>& fItems, QString TRecord::*fField, const QString& fValue)
{
    const auto found = std::ranges::find(fItems, fValue, fField);
    return found == fItems.end() ? -1 : found - fItems.begin();
}

QStringList Block(const QString& fName, const QString& fRows)
{
    return QStringList{TXMLIO::OpenBlock(fName)} << SplitToList(fRows, CRLF) << TXMLIO::CloseBlock(fName);
}

} // namespace

bool TPeriods::LoadFromXML(const QString& fFilename)
{
    bool complete = true;
    for (const QStringList& row : TListObjRoot::LoadFromXML(fFilename, XmlTag() + "//ROW")) {
        const std::optional<int> number = TryStrToInt(row[0].trimmed());
        // AddItem casts to qint16, which would turn 40000 into -25536, so the range is tested
        // before the call. A bad row is skipped and the rest still load.
        if (number && std::in_range<qint16>(*number))
            AddItem(*number, row[1]);
        else
            complete = false;
    }
    return complete;
}

QString TPeriods::Line(qsizetype fIndex) const
{
    return FormatRow({IntToTwoDigits(Items[fIndex].NDX), Items[fIndex].PERIOD});
}

QStringList TPeriods::WriteBlock() const
{
    return Block(XmlTag(), Lines());
}

QString TPeriods::Display() const
{
    QString text;
    // Numbers are not padded here: "3" where Line gives "03". Each entry, the last included, ends
    // in a carriage return.
    for (const TPeriodRec& item : Items)
        text += QString::number(item.NDX) + "  " + item.PERIOD + '\r';
    return text;
}

QString TPeriods::Normalise(qsizetype fIndex) const
{
    return TCodedList::Normalize(IntToTwoDigits(Items[fIndex].NDX), Items[fIndex].PERIOD);
}

qsizetype TPeriods::IndexOf(const QString& fPeriod) const
{
    return IndexWhere(Items, &TPeriodRec::PERIOD, fPeriod);
}

TCodedList::TCodedList(QString fBlock, const QString& fNameAttribute)
    : TListObjRoot({"CODE", fNameAttribute, "PARENTCODE"}), oBlock(std::move(fBlock))
{}

void TCodedList::AddItem(const QString& fCode, const QString& fName, const QString& fParentCode)
{
    Items << TCodedRec{fCode, fName, fParentCode};
}

void TCodedList::LoadFromXML(const QString& fFilename)
{
    for (const QStringList& row : TListObjRoot::LoadFromXML(fFilename, oBlock + "//ROW"))
        AddItem(row[0], row[1], row[2]);
}

QString TCodedList::Line(qsizetype fIndex) const
{
    return FormatRow({Items[fIndex].CODE, Items[fIndex].Name, Items[fIndex].PARENTCODE});
}

QStringList TCodedList::WriteBlock() const
{
    // The root row names itself as its parent. TreePathLabel stops at that code instead of looking
    // it up, so "ROOT" does not appear above other entries.
    return Block(oBlock, FormatRow({RootTreeCode, "ROOT", RootTreeCode}) + CRLF + Lines());
}

QString TCodedList::Display() const
{
    QString text;
    for (const TCodedRec& item : Items)
        text += item.CODE + "  " + item.Name + "  " + item.PARENTCODE + '\r';
    return text;
}

QString TCodedList::TreePathLabel(const QString& fCode) const
{
    QStringList names;
    QSet<qsizetype> visited; // a hand-edited file can make an entry its own ancestor
    // For "01.02" this takes Violin, then its parent "01", Strings, and ends at parent "00". An
    // ancestor missing from the list also ends the walk, and the label starts with the highest
    // entry found.
    for (qsizetype index = IndexOfCode(fCode); index >= 0 && !visited.contains(index);) {
        visited << index;
        names.prepend(Items[index].Name);
        index = Items[index].PARENTCODE == RootTreeCode ? -1 : IndexOfCode(Items[index].PARENTCODE);
    }
    return names.isEmpty() ? QString() : Normalize(fCode, names.join('>'));
}

qsizetype TCodedList::IndexOf(const QString& fName) const
{
    return IndexWhere(Items, &TCodedRec::Name, fName);
}

qsizetype TCodedList::IndexOfCode(const QString& fCode) const
{
    return IndexWhere(Items, &TCodedRec::CODE, fCode);
}

} // namespace quorlin
