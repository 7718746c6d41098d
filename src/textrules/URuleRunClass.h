#pragma once

#include "tagio/UAudioDataClass.h"
#include "textrules/UTextFormatorClass.h"

#include <map>
#include <memory>

namespace quorlin {

/// What a list of rules makes of a list of tracks. A row is worked out when it is first asked for, so a preview costs
/// only the rows in sight; and it is then kept, so what is saved is what was shown.
///
/// Rules see the several album artists or instruments of a track on one line, joined by " & ".
class TRuleRun
{
public:
    /// The tracks must outlive the run.
    explicit TRuleRun(TAudioDataList& fTracks) : oTracks(fTracks) {}

    decltype(TTextFormator::CB_PickGroup) CB_PickGroup;
    /// The number of each track for the numbering of movements; without it, its position from 1.
    QList<int> Counters;

    /// Starts anew with the included rules. Those that need the user's choices ask for them now. Line i of the
    /// clipboard's text goes to track i.
    void SetRules(const QList<TRule>& fRules, const QString& fClipboard = {});

    int Count() const { return static_cast<int>(oTracks.size()); }
    QString Current(int fRow, TEnumTags fTag) const;
    const QString& Modified(int fRow, TEnumTags fTag) { return Result(fRow)[fTag]; }
    /// Takes a correction by hand, until the next SetRules.
    void SetModified(int fRow, TEnumTags fTag, const QString& fValue) { Result(fRow)[fTag] = fValue; }

    /// Writes the results into the tracks, and flags the fields that changed. All others keep their exact text.
    void Save();

private:
    TTagValues& Result(int fRow);

    TAudioDataList& oTracks;
    /// Kept from run to run by tags and action, so that a choice for all tracks is not asked for again.
    std::map<std::tuple<QString, TEnumStrAction, int>, std::unique_ptr<TTextFormator>> oEngines;
    QList<TTextFormator*> oSteps;
    QStringList oClipboardText;
    std::map<int, TTagValues> oResults;
};

/// The tracks in the order in which their movements are numbered: by composition, disc and track.
struct TMovementOrder
{
    explicit TMovementOrder(const TAudioDataList& fTracks);

    static int DiscOf(const TAudioDataRead& fTrack);
    static int NumberOf(const TAudioDataRead& fTrack);

    QList<int> Rows;
    QList<int> Counters; // for each track: from 1 within its composition
};

} // namespace quorlin
