#pragma once

#include "library/ULibManagerCoreClass.h"
#include "tagio/UTaggerClass.h"

#include <QDeadlineTimer>

namespace quorlin {

/// Brings the library up to date for some files, in the caller's loop: IsConnected, ProcessInitiate, ProcessFile for
/// each file, ProcessStop. A file that has not changed writes nothing. Changes are committed in batches, the last by
/// ProcessStop.
class TLibRefresh
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TLibRefresh)

public:
    TLibRefresh(TLibCoreManager& fManager, TTagger& fTagger, QString fLibrary);
    ~TLibRefresh() { ProcessStop(); }
    Q_DISABLE_COPY_MOVE(TLibRefresh)

    TMethod1String ShowProgressCallBack;
    TMethod1String ShowProgressCallBackTitle;

    /// Connects to the library unless it is the connected one.
    bool IsConnected() { return oLibMan.DBObj().ConnectTo(oLibname); }
    /// For the progress line.
    void SetTotal(qsizetype fFiles);

    void ProcessInitiate();
    /// A file that cannot be read is skipped.
    void ProcessFile(const QString& fPath);
    /// ProcessFile for a file that the caller's loop has read already, with its cover, as the tagger reads it. A
    /// failed reading is skipped. The caller's loop lets events run. False once later files would be skipped.
    bool ProcessReading(const QString& fPath, const TAudioDataRead& fTrack);
    /// For a file that was moved or renamed: its title goes at ProcessStop, unless the file is there again.
    void ProcessVanished(const QString& fPath);
    /// False when a file could not be stored. Those files go to the manager's error callback, or else into a box.
    bool ProcessStop();
    /// Later files are skipped; those before are kept.
    void KillProcess() { oStopLoop = true; }

private:
    /// What lives from ProcessInitiate to ProcessStop.
    struct TRun
    {
        explicit TRun(TLibRefresh& fRefresh);

        TLongOperation Operation;
        std::shared_ptr<void> Statements;
        TCoverQueue Covers;
        TTransaction Library;
        QList<int> KeysToIndex; // of the titles written since the last commit
        QDeadlineTimer NextCommit;
        QString Folder;
        QMultiHash<QString, TStoredTitle> TitlesOfFolder;
        /// The lookup keys of the values that the batch stored; a batch is short, so no program deletes them meanwhile.
        std::array<QHash<QString, QVariant>, TagCount> KeysOfValues;
        /// The same for each name of the linked kinds.
        std::array<QHash<QString, int>, TagCount> KeysOfNames;
    };

    /// False when the file is to be skipped.
    bool StartFile(const QString& fPath);
    void FinishFile();
    void Update(const TAudioDataRead& fTrack, const QString& fMD5);
    bool Write(const TStoredTitle& fTitle, TSetEnumTags fChanged);
    std::optional<QMap<TEnumTags, QVariant>> LookupKeysFor(const TStoredTitle& fTitle, TSetEnumTags fChanged);
    void CommitBatch();
    bool RemoveVanished();
    void NoteFailure(const QString& fPath, const QString& fReason);

    TLibCoreManager& oLibMan;
    TTagger& oTagger;
    QString oLibname;
    std::optional<TRun> oRun;
    TSetEnumTags TagChangedOverall;
    /// Whether the library has room for the mark of an unfinished refresh.
    bool oMarked = false;
    QStringList oVanished;
    QStringList oFailures;
    QStringList oFailureReasons; // each once, for the box that lists the failures
    bool oRowsHeld = false;      // by another program, which made a write wait in vain
    bool oRefused = false;       // while another program's scan fills the library, which the run left alone
    QString oStrTotal;
    int oCC = 0;
    bool oStopLoop = false;
    bool oFTSConnected = false;
    bool oLentProgress = false;
};

} // namespace quorlin
