/*
 * Feeds table views from a rule run: facts, current texts and the texts that the rules make of
 * them. Cells are computed when a view asks for them, and new rules merely announce that the
 * computed columns have changed. Since running a rule can open a question, a flag keeps painting
 * from asking the run for results meanwhile.
 */
#include "textrules/ui/UPreviewModelClass.h"

#include "foundation/UMyText.h"
#include "platform/desktop/UPlainText.h"

#include <QFont>
#include <QScopedValueRollback>

namespace quorlin {

void TPreviewModel::Show(const QList<TColumn>& fColumns, const QList<int>& fOrder)
{
    beginResetModel();
    oColumns = fColumns;
    oOrder = fOrder;
    endResetModel();
}

void TPreviewModel::SetRules(const QList<TRule>& fRules, const QString& fClipboard)
{
    {
        // Behind a question's dialog the views go on painting, and must not start the next question.
        const QScopedValueRollback asking(oRunIsAsking, true);
        oRun.SetRules(fRules, fClipboard);
    }
    // The flag is down again by now, so the repaint fetches the new results. An empty table is
    // skipped, as its last row would be -1.
    for (int column = 0; column < columnCount() && rowCount() > 0; ++column) {
        // Relies on the order of TKind: Modified and Editable come last, and they alone depend on
        // the rules.
        if (oColumns[column].Kind >= TColumn::Modified)
            emit dataChanged(index(0, column), index(rowCount() - 1, column));
    }
}

int TPreviewModel::columnCount(const QModelIndex& fParent) const
{
    return fParent.isValid() ? 0 : static_cast<int>(oColumns.size());
}

QVariant TPreviewModel::headerData(int fSection, Qt::Orientation fOrientation, int fRole) const
{
    return fOrientation == Qt::Horizontal && fRole == Qt::DisplayRole ? oColumns.value(fSection).Caption : QVariant();
}

QVariant TPreviewModel::data(const QModelIndex& fIndex, int fRole) const
{
    const bool wantsText = fRole == Qt::DisplayRole || fRole == Qt::EditRole || fRole == Qt::ToolTipRole;
    if (!fIndex.isValid() || (!wantsText && fRole != Qt::FontRole))
        return {};
    const TColumn& column = oColumns[fIndex.column()];
    const int track = TrackOf(fIndex);
    if (column.Kind == TColumn::Fact)
        return wantsText ? column.FactOf(track) : QVariant();

    const QString current = oRun.Current(track, column.Tag);
    // While a question is open the current text stands in for the result, so no cell appears bold
    // either.
    QString text = column.Kind == TColumn::Current || oRunIsAsking ? current : oRun.Modified(track, column.Tag);
    if (fRole == Qt::FontRole) {
        QFont font;
        font.setBold(text != current);
        return font;
    }
    if (fRole == Qt::ToolTipRole)
        return PlainToolTip(text);
    // Line breaks become a visible mark for display only. The editor gets the text itself, so the
    // mark does not end up in an edited value.
    return fRole == Qt::DisplayRole ? text.replace(CRLF, " ¶ ") : text;
}

Qt::ItemFlags TPreviewModel::flags(const QModelIndex& fIndex) const
{
    return QAbstractTableModel::flags(fIndex).setFlag(Qt::ItemIsEditable,
                                                      oColumns.value(fIndex.column()).Kind == TColumn::Editable);
}

bool TPreviewModel::setData(const QModelIndex& fIndex, const QVariant& fValue, int fRole)
{
    if (fRole != Qt::EditRole || !flags(fIndex).testFlag(Qt::ItemIsEditable))
        return false;
    // Line breaks typed in the editor are brought to the stored form first, or the comparison with
    // the current text could differ by them alone.
    oRun.SetModified(TrackOf(fIndex), oColumns[fIndex.column()].Tag, ToStoredLineBreaks(fValue.toString()));
    emit dataChanged(fIndex, fIndex);
    return true;
}

} // namespace quorlin
