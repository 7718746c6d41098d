// What a cleaning run asks when the reference data leaves a choice, and what it is told.
#pragma once

#include "reference/UCleanConstants.h"

#include <QStringList>

#include <functional>

namespace quorlin {

struct TCleanChoice
{
    /// The composer, the performer with roles, or the formatted title. Empty leaves the track alone.
    QString Text;
    /// The composer's period, or the coded composition.
    QString Detail;
};

struct TCleanCandidate : TCleanChoice
{
    QStringList Roles;
    QString Catalog;
    QString Opus;
};

struct TCleanTrack
{
    int Key = 0;
    QString CDTrack;
    QString Title;
    QString Album;
};

struct TCleanQuestion
{
    TeCleanSearches Search = ecsComposer;
    QString OriginalValue;
    QList<TCleanCandidate> Candidates;
    /// Those that hold the searched text.
    QList<TCleanTrack> Tracks;
};

struct TCleanAnswer
{
    enum class TAction { Proceed, Skip, Stop };

    TAction Action = TAction::Skip;
    /// One for each track.
    QList<TCleanChoice> Choices;
};

using TCB_CleanPick = std::function<TCleanAnswer(const TCleanQuestion&)>;

} // namespace quorlin
