// What the two lines of a row of the queue say.
#pragma once

#include "foundation/UQuorlinTypes.h"
#include "library/UTrackRecord.h"
#include "tagio/UTrackFields.h"

namespace quorlin {

/// The fields that a line can show.
QList<TEnumTags> OfferedLineFields();
/// From "etComposer;etComposition". Names of no field are skipped.
QList<TEnumTags> LineFields(const QString& fLine);
QString LineOfFields(const QList<TEnumTags>& fFields);

/// The values that are not empty, joined by " » ".
QString QueueLine(const TTrack& fTrack, const QList<TEnumTags>& fFields);

/// Reads "YYN@etComposer;etComposition@etTitle": track number, rating and thumbnail, then the two lines. A blank text
/// gives the flavor's default, and one of another form nothing.
std::optional<TLineRecord> ReadLineSetting(const QString& fText, TEnumflavor fFlavor);
QString LineSettingText(const TLineRecord& fRecord);

} // namespace quorlin
