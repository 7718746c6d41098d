/*
 * Converts the layout of the panels to texts joined by ";" and back. Reading is lenient: what
 * cannot be used is skipped or replaced by a default, and the layout changes only if something
 * usable remains.
 */
#include "browser/UBrowserLayout.h"

#include "browser/UCategoryKinds.h"

#include <QRegularExpression>

namespace quorlin {

QString TBrowserLayout::OrderString() const
{
    QStringList names;
    for (const TEnumTags tag : Positions)
        names << EnumTagName(tag);
    return names.join(';');
}

void TBrowserLayout::ApplyOrderString(const QString& fOrder)
{
    QList<TEnumTags> positions;
    // The cut to seven comes before the checks, so unknown and repeated items use up places: eight
    // items with an unknown second one give at most six panels.
    for (const QString& item : fOrder.split(';').mid(0, MostPositions)) {
        const std::optional<TEnumTags> tag = EnumTagFromName(item.trimmed());
        if (tag && IsFloatingCategoryTag(*tag) && !positions.contains(*tag))
            positions << *tag;
    }
    if (positions.isEmpty())
        return;
    Positions = positions;
    VisibleCount = int(positions.size());
}

void TBrowserLayout::ApplyFixedString(const QString& fFixed)
{
    if (const std::optional<TEnumTags> tag = EnumTagFromName(fFixed.trimmed()))
        Fixed = NormalFixedTag(*tag);
}

QList<TEnumTags> TBrowserLayout::VisiblePanels() const
{
    // VisibleCount can be set freely, so it is clamped here. With the default positions and a
    // count of 2, the result is artists, album artists and albums.
    QList<TEnumTags> panels = Positions.mid(0, std::clamp<int>(VisibleCount, 0, int(Positions.size())));
    panels << Fixed;
    return panels;
}

QList<std::optional<int>> ParsePanelWidths(const QString& fWidths, int fCount)
{
    static const QRegularExpression digits(R"(\d+)");
    QList<std::optional<int>> widths;
    // Splitting an empty text would give one empty item, and so one entry too many.
    const QStringList items = fWidths.isEmpty() ? QStringList() : fWidths.split(';');
    for (int index = 0; index < fCount && index < items.size(); ++index) {
        const QRegularExpressionMatch match = digits.match(items[index]);
        if (!match.hasMatch()) {
            widths << std::nullopt;
            continue;
        }
        bool isNumber = false;
        // Fails when the digits exceed an int, as 99999999999 does; "w120px" gives 120.
        const int width = match.captured().toInt(&isNumber);
        widths << (isNumber ? width : 40);
    }
    return widths;
}

QString PanelWidthsString(const QList<int>& fWidths)
{
    QStringList items;
    for (const int width : fWidths)
        items << QString::number(width);
    return items.join(';');
}

} // namespace quorlin
