#pragma once

#include "player/queue/UPlayerClass.h"

#include <QCoreApplication>

namespace quorlin {

/// The commands that take tracks from the queue to files, and back. Each asks for its file.
class TPlaylistCommands
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TPlaylistCommands)

public:
    TPlaylistCommands(TPlayer& fPlayer, QWidget* fOwner) : oPlayer(fPlayer), oOwner(fOwner) {}

    void Save();
    void AppendToplayList(const TTrackList& fTracks);
    void Load(bool fClearList);
    void PickToAppendToplayList();
    void CopyFiles();
    /// Told of the files that the copy wizard moved, each with where it went.
    std::function<void(const QList<std::pair<QString, QString>>& fMoves)> CB_FilesMoved;
    /// Says so when it is not.
    bool CheckQueueHasTracks() const;

private:
    /// Empty when cancelled.
    QString PickPlaylist(const QString& fCaption, bool fToWrite);
    static void ReportSaving(const QString& fFileName, bool fSaved);

    TPlayer& oPlayer;
    QWidget* oOwner;
    QString oFolder;
};

} // namespace quorlin
