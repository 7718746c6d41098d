// The rules about values that the cleaning run and the edit windows share.
#pragma once

#include "reference/UCleanConstants.h"
#include "tagio/UTrackFields.h"

#include <QMap>

namespace quorlin {

class TCompositionFormater;

/// The field of each TeCleanSearches.
inline constexpr std::array CleanSearchTags{etComposer, etAlbumArtists, etComposition};
/// Indexed by TeCleanSearches.
using TCleanTexts = std::array<QString, CleanSearchTags.size()>;

/// "Name [violin][viola]"
struct TPerformerText
{
    QString Name;
    QStringList Roles;

    static TPerformerText Parse(const QString& fText);
    QString Text() const;
};

/// Trimmed, without the empty ones.
QStringList FieldLines(const QString& fField);

/// The custom fields that the user's composition maps fill from this composition, with their values; none is blank.
QMap<TEnumTags, QString> MappedCustomValues(TCompositionFormater& fFormatter, const QString& fCoded);

/// The statuses of a track that was edited by hand. fPicked holds each field as it was after the last reference pick,
/// and is empty where there was none.
TCleanSearchesStatus StatusesAfterEdit(const TCleanTexts& fLoaded, const TCleanTexts& fPicked, const TCleanTexts& fNow);

} // namespace quorlin
