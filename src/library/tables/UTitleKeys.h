// The narrow twin of TITLES: each title's key and the few columns that picks, ratings and the gallery's cards filter
// and group on. The engine unpacks the whole 50 KB of a TITLES row to read any one of its fields, so counting or
// narrowing thousands of titles reads these rows instead. A trigger of the library keeps them exact, whichever program
// or tool writes TITLES.
#pragma once

#include <QStringList>

namespace quorlin {

class TDBFirebirdIBDAC;

class TTitleKeys
{
public:
    static inline const QString TableName = QStringLiteral("TITLEKEYS");
    /// The trigger of TITLES that keeps the twin in step.
    static inline const QString TriggerName = QStringLiteral("TITLES_KEYS");
    /// The row of REVISIONS that says the twin was filled, and so holds every title.
    static inline const QString FilledMark = QStringLiteral("title keys");

    /// Its columns, as TITLES names them; the key first.
    static const QStringList& Columns();

    explicit TTitleKeys(TDBFirebirdIBDAC& fDBobj) : oDBobj(fDBobj) {}

    /// Gives the connected library the twin when it lacks it: the table, its indexes and trigger, filled from TITLES.
    /// This is the twin's one definition: the library template has none, so a new library gets it here on its first
    /// connection, as one made by an earlier build does. False when that failed; the queries then read TITLES itself.
    bool Prepare();
    /// Prepared for the connected library, and filled: not while a scan rewrites the titles, here or elsewhere.
    bool IsReady() const;
    /// For a scan that writes every title, which the trigger would make a third slower: the trigger and the indexes of
    /// the keys rest and the twin counts as unfilled, so that every program reads TITLES, until Prepare fills the twin
    /// anew.
    bool Suspend();
    /// The statement with its "TITLES T" read from the twin, when all that it reads of T is there; else as it is.
    QString Narrowed(const QString& fSql) const;

private:
    bool IsFilled() const;
    /// Those of the twin's indexes that can rest during a scan. Best effort, and quiet: an index that another program
    /// uses just now cannot be switched.
    void SetIndexesActive(bool fOn);
    bool Create();
    bool Fill();

    TDBFirebirdIBDAC& oDBobj;
    QString oReadyIn; // the library where the twin was found filled
};

} // namespace quorlin
