#pragma once

#include <QString>

namespace quorlin {

/// The album artists in one line. Those who have a role are people, and go by their family name; an ensemble keeps its
/// whole name.
QString PerformerNames(const QString& fAlbumArtists, bool fLastNameFirst);

} // namespace quorlin
