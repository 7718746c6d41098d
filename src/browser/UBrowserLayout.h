// The layout of the browser's row of panels, as the player keeps it in its settings and in saved views.
#pragma once

#include "tagio/UTrackFields.h"

#include <QList>

#include <optional>

namespace quorlin {

struct TBrowserLayout
{
    /// At most seven, in screen order; never albums or compositions, which only fill the fixed place.
    QList<TEnumTags> Positions{etArtist, etAlbumArtists, etGenre, etComposer, etEpoque};
    /// How many of the positions show, the first ones. Never more than there are.
    int VisibleCount = 5;
    TEnumTags Fixed = etAlbum;

    static constexpr int MostPositions = 7;

    /// The tag identifiers of all positions, joined by ";".
    QString OrderString() const;
    /// The first seven items that name floating panels, each once, and as many shown. An order that names none
    /// leaves the layout as it is.
    void ApplyOrderString(const QString& fOrder);
    /// Albums unless it names compositions; nothing changes for a text that names no tag.
    void ApplyFixedString(const QString& fFixed);
    /// The tags that show, then the fixed one: what the query builder is given.
    QList<TEnumTags> VisiblePanels() const;
};

/// The width of each of the first positions: the first run of digits of its item, 40 where those do not make a
/// number, and nothing for an item without a digit.
QList<std::optional<int>> ParsePanelWidths(const QString& fWidths, int fCount);
QString PanelWidthsString(const QList<int>& fWidths);

} // namespace quorlin
