#pragma once

#include "tagger/UFileTrackStoreClass.h"
#include "tagger/UQuorlinSettingsTaggerClass.h"

#include <QCoreApplication>

class QAction;

namespace quorlin {

class TDM;
class TTrackGridFrame;

/// The tag editor's commands on the files behind the grid: filling it, writing it into the files, covers, undo,
/// names and folders, and the library.
class TGridFileCommands
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TGridFileCommands)

public:
    TGridFileCommands(TTrackGridFrame& fFrame, TQuorlinSettingsTagger& fSettings, TDM& fDM);

    TFileTrackStore& Store;

    QAction* acPopulateLastChoice;
    QAction* acSaveGrid;
    QAction* acRetrieveGrid;
    QAction* acRefreshGrid;
    QAction* acClearGrid;
    QAction* acWriteGrid;
    QAction* acTagFromGrid;
    QAction* acEmbedCovers;
    QAction* acRectifycovers;
    QAction* acUndo;
    QAction* acTagFromFilenames;
    QAction* AcLowLevel;
    QAction* acFileRename;
    QAction* acCopyMove;
    QAction* acGroupBoxSet;
    QAction* acNumberBoxSet;
    QAction* acLibRefresh;
    QAction* acLibSet;
    QAction* acLibCreate;

    /// Started by another program, which chose the library.
    bool WasCalled = false;
    /// The library was updated during this run.
    bool WasActualized = false;
    /// Whether the window plays a file.
    std::function<bool()> CB_IsPlaying;
    /// Is told the number of rows whenever it changes.
    std::function<void(int fCount)> CB_RecordCount;

    /// Fills the grid from the folders in the settings file; with fAsk, after showing them. False when it was
    /// stopped or declined.
    bool PopulateGrid(bool fAsk, const QStringList& fFormats = {});
    /// The folders become the only ones, or are added to those stored.
    bool SetScanFolders(const QStringList& fFolders, bool fAdd);
    /// Reloads the grid that was saved; without a dialog the default backup, quietly when there is none.
    void LoadData(bool fWithDialog);
    bool SaveData(bool fWithDialog);

    /// Updates the library from the files of the grid. True only when it was done, which WasActualized keeps.
    /// With fConfirmed, the user has agreed to update this library already.
    bool UpdateLibrary(bool fAskForFile, bool fConfirmed = false);
    /// Nothing, after telling the user, when there is none.
    QString LibraryFile() const;
    /// Stores it as the tag editor's library.
    bool StoreLibrary(const QString& fLibrary);

    /// Whether the cover is to be copied into the files.
    bool AskEmbedCover() const;
    /// Before a record edited by hand is written.
    void AskCoverHandling(TAudioDataWrite& fRecord) const;
    /// The picture becomes the cover of the selected files.
    void SetCDCoverToSelectedFiles(const QString& fCoverFile);

private:
    void WriteGrid(bool fRescan);
    void EmbedPictures();
    void RectifyCovers();
    void Undo();
    void TagFromFileName();
    void InspectTags();
    void RenameFiles();
    void CopyMoveFiles();
    void GroupBoxSetFiles();
    void NumberBoxSet();
    void RefreshGrid();
    void SetLib();
    void CreateLibrary();
    /// The box set's folder becomes the only scan folder, and the grid shows it.
    /// The box set alone in the grid, with the formats that the command worked on.
    void ShowBoxSet(const QString& fRoot, const QStringList& fFormats);
    /// The library's titles of the old paths go at its next update.
    void NoteMoves(const QList<std::pair<QString, QString>>& fMoves);
    /// The grid's rows and the library's next update take the files' new paths.
    void FollowMoves(const QList<std::pair<QString, QString>>& fMoves);

    TTrackGridFrame& oFrame;
    QStringList oMovedAway;
    TQuorlinSettingsTagger& oSettings;
    TDM& oDM;
};

} // namespace quorlin
