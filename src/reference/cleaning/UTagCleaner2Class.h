#pragma once

#include "platform/desktop/UFolders.h"
#include "reference/UCompositionFormaterClass.h"
#include "reference/cleaning/UCleanPicks.h"
#include "reference/cleaning/UQCleanStatusCollectorClass.h"
#include "tagio/UAudioDataClass.h"

namespace quorlin {

/// Rewrites the composers, performers and compositions of a list of tracks in the reference data's spelling. Each
/// distinct text is looked up once. Only the records change: the caller writes those that are flagged afterwards.
class TTagCleaner2
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TTagCleaner2)

public:
    TAudioDataList AudioList;
    /// The caller's key of each track, under which the collector gets its statuses.
    QList<int> Keys;
    /// Only composer, album artists and composition count.
    TSetEnumTags TagsToClean;
    TQCleanStatusCollector StatusCollector;
    /// "EN" or "FR": the language of periods and roles.
    QString Language = "EN";
    /// When set, each run writes what it asks and does into this file.
    QString DebugLogFile;

    /// Answers a packed request, as TRequestManager::GetSearch does.
    std::function<QByteArray(const QString&)> CB_Request;
    /// Without it, every choice is skipped.
    TCB_CleanPick CB_Pick;

    /// From the running program's settings file.
    void ReadFormaterXMLSettings(const QString& fAppName = ProductName);
    /// "FL" or "L,F".
    const QString& PerformersFormat() const { return oAcf.AlbumArtist; }

    /// False when the user stopped it, or when the reference data failed, which is shown. What was done stays.
    bool Process();

private:
    /// A distinct text, and the indexes of the tracks that hold it.
    struct TValue
    {
        TeCleanSearches Search;
        QString Text;
        QList<qsizetype> Tracks;
    };
    /// The attributes of each element of an answer: key, name, and period or roles.
    using TElements = QList<QStringList>;

    QList<TValue> Collect(const QList<TeCleanSearches>& fSearches);
    void LogValues(const QList<TValue>& fValues);
    QStringList TextsToSearch(TeCleanSearches fSearch, qsizetype fTrack);
    void Query(const TValue& fValue, int fNumber);
    void ComposerAnswer(const TValue& fValue, const TElements& fElements);
    void PerformerAnswer(const TValue& fValue, const TElements& fElements);
    void CompositionAnswer(const TValue& fValue, const TElements& fElements);

    void ApplyToAll(const TValue& fValue, const TCleanChoice& fChoice);
    void Ask(const TValue& fValue, const QList<TCleanCandidate>& fCandidates);
    void Apply(const TValue& fValue, qsizetype fTrack, const TCleanChoice& fChoice, bool fWasPicked);
    void SetStatuses(const TValue& fValue, TeCleanStatusGUI fStatus);
    void NoteFailure(const TValue& fValue, TeCleanStatus fAnswer, TeCleanStatusGUI fStatus);
    int KeyOf(qsizetype fTrack) const { return Keys.value(fTrack, static_cast<int>(fTrack)); }
    void Log(const QString& fLine);

    TCompositionFormater oAcf;
    /// Each track's composition before its years were taken out for the search.
    QStringList oStoredCompositions;
    bool oStopProcess = false;
    QString oLog;
};

} // namespace quorlin
