#pragma once

#include "reference/UCleanConstants.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>

#include <optional>

namespace quorlin {

struct TFailedQRecord
{
    TeCleanSearches QType = ecsComposer;
    TeCleanStatus QAnswer = emcNotFound;
};

/// A failed query in the user's words.
struct TMissingItem
{
    TeCleanStatus Status;
    QString Topic;
    QString Request;
    QString Answer;
};

/// What a cleaning run found: three statuses for each track, and the queries that failed.
class TQCleanStatusCollector
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TQCleanStatusCollector)

public:
    /// Keyed by "C", "P" or "I" and the searched text.
    QMap<QString, TFailedQRecord> ToUser;

    qsizetype StatusCount() const { return oStatuses.size(); }
    std::optional<TCleanSearchesStatus> GetData(int fKey) const;

    /// A track's several performers share one status, in which the worse outcome prevails.
    void SetData(int fKey, TeCleanSearches fSearch, TeCleanStatusGUI fStatus);
    void SetData(int fKey, const TCleanSearchesStatus& fStatuses);
    void SetDataRaw(int fKey, TeCleanSearches fSearch, TeCleanStatusGUI fStatus) { oStatuses[fKey][fSearch] = fStatus; }
    void SetDataRaw(int fKey, const TCleanSearchesStatus& fStatuses) { oStatuses[fKey] = fStatuses; }
    /// All works of a composer without a catalogue make one entry.
    void SetDataToUser(TeCleanSearches fType, const QString& fRequestText, TeCleanStatus fStatus);

    QList<TMissingItem> MissingItems() const;
    /// "Sonata by Haydn" for a composition's "Sonata@Haydn".
    static QString RequestCaption(TeCleanSearches fType, const QString& fRequestText);

private:
    QHash<int, TCleanSearchesStatus> oStatuses;
};

/// The letter of a search in requests and in the keys of ToUser.
inline QChar CleanSearchLetter(TeCleanSearches fSearch)
{
    return u"CPI"[fSearch];
}

} // namespace quorlin
