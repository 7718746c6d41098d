#pragma once

#include "foundation/UQuorlinTypes.h"
#include "library/UTrackRecord.h"

#include <QCoreApplication>

#include <bitset>

namespace quorlin {

/// The lines of the track information, in their order.
enum TInfoLine { eilSamplerate, eilArtist, eilAlbum, eilTitle, eilComposition, eilComposer, eilInterpreters };
inline constexpr int InfoLineCount = eilInterpreters + 1;
using TInfoLines = std::bitset<InfoLineCount>;

/// Describes the playing track. Whatever the tags hold is shown as text, never taken for HTML.
class TTrackTexts
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TTrackTexts)

public:
    /// A composition may begin with its composer and end with its performers, set off by these.
    QString ComposerDelimiter = ",";
    QString PerformerDelimiter = ";";

    /// HTML, for the transport.
    QString Description(const TTrack& fTrack, TEnumflavor fFlavor) const;
    /// HTML: a caption and a value for each chosen line that has a value.
    QString Information(const TTrack& fTrack, TInfoLines fLines) const;
    /// Plain text, for the mini player.
    static QString Marquee(const TTrack& fTrack, TEnumflavor fFlavor);
    static QString LineCaption(TInfoLine fLine);

private:
    QString Composition(const TTrack& fTrack, bool fWithoutComposer, bool fWithoutPerformers) const;
    QString LineValue(const TTrack& fTrack, TInfoLine fLine, TInfoLines fLines) const;
    static QString NumberedTitle(const TTrack& fTrack);
};

} // namespace quorlin
