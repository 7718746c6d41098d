// Decides how new metadata gets into a FLAC or Ogg FLAC file.
#pragma once

#include "tagio/flac/UFlacLayout.h"

namespace quorlin {

struct TNewFlacMetadata
{
    TMetaData Comments;
    QList<TMetaData> Pictures;
    /// For a file that is rewritten.
    qint64 PaddingSize = 0;
    bool ForceReWrite = false;
};

/// Bytes for the file from Offset up to AudioOffset, which the rest of the file follows unchanged. In place they cover
/// as many old ones.
struct TFlacEdit
{
    bool InPlace = false;
    qint64 Offset = 0;
    QByteArray Bytes;
    qint64 AudioOffset = 0;

    struct TOggNumbering
    {
        quint32 Serial = 0;
        quint32 FirstAudioPage = 0;
    };
    std::optional<TOggNumbering> Ogg;
};

/// Nothing for a file that is not understood well enough to be changed, and for a block that is too large.
std::optional<TFlacEdit> PlanFlacEdit(QIODevice& fStream, const TNewFlacMetadata& fNew);
/// The same from the layout of an earlier reading, while the file's metadata still holds every byte that was read then
/// (one read confirms it); otherwise from the metadata read anew.
std::optional<TFlacEdit> PlanFlacEdit(QIODevice& fStream, const TNewFlacMetadata& fNew, const TFlacLayout& fRead);

/// Streams the whole file that results from an edit which is not in place.
[[nodiscard]] bool WriteEditedFlac(QIODevice& fSource, const TFlacEdit& fEdit, const TByteSink& fTarget);

} // namespace quorlin
