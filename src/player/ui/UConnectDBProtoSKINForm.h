#pragma once

#include "foundation/ui/UMainFormBaseClass.h"
#include "library/UDMLibrary.h"
#include "library/ULibManagerClass.h"

class QLabel;

namespace quorlin {

/// The player's window on its library: the connection, its state in the status bar, and the operations that run behind
/// the progress window, whose Cancel stops them. A failed or cancelled choice of library leaves the connection alone.
class TConnectDBSKINProtoForm : public TMainFormBase
{
    Q_OBJECT

public:
    /// The status bar's panels.
    QLabel* const SBConnection;
    QLabel* const SBBuffer;
    QLabel* const SBPlayingTime;

    bool Connected() { return LibMan->Connected(); }
    /// Says so when it is not.
    bool CheckConnected();
    QString LibraryFile() const { return LibMan->LastConnectedDB(); }
    void ShowConnectionStatus();

    virtual bool SelectAndConnectLibrary();
    virtual bool ConnectToLibrary(const QString& fDbName);

    bool CompactLibrary();
    /// All kinds for the empty set.
    bool ReIndexLibrary(TSetEnumTags fTags);
    /// Their titles, and the lookup rows that no title uses any more.
    bool DeleteFolders(const QStringList& fFolders);
    /// Takes a line of the duplicates' list, "/music/Album/01.flac (X 2)", for its folder. With fAsk the user confirms.
    bool RefreshFolders(const QStringList& fFolders, bool fAsk, bool fHideCancel);
    bool AskRefreshFolders(const QStringList& fFolders) { return RefreshFolders(fFolders, true, false); }
    bool ImportFolders(const QStringList& fFolders);
    bool EmptyLibrary();
    /// Scans the stored folders from scratch.
    bool RebuildLibrary();

    /// The folders that a refresh takes: each once, a file's or a duplicate's line by its folder.
    static QStringList NormaliseFolders(const QStringList& fLines);

protected:
    using TLibraryFactory = std::function<std::unique_ptr<TLibManager>(TDBFirebirdIBDAC&)>;
    TConnectDBSKINProtoForm(TProgram fProgram, std::unique_ptr<TQuorlinSettingsRoot> fSettings,
                            const TLibraryFactory& fCreateLibrary);
    ~TConnectDBSKINProtoForm() override;

    /// Runs the work behind the progress window, with the library's progress shown there and its stop flag on Cancel.
    /// A refusal of the library that ends the work is shown.
    bool RunWithProgress(const QString& fCaption, bool fCloseTables, bool fHideCancel,
                         const std::function<bool()>& fWork);
    /// The library's tables are closed for the operation of that caption, or open again when it is empty.
    virtual void TablesClosed(const QString& fOperation) { Q_UNUSED(fOperation); }
    /// Names the first folder that the settings cannot hold, before any question and before the tables close, so
    /// that the box stands over the library as it is.
    static bool CanHoldScanFolders(const QStringList& fFolders);
    /// The question of the folder commands: the library, what will happen, and the numbered folders.
    bool AskAboutFolders(const QString& fWhat, const QStringList& fFolders, const QString& fNote = {});

    TDM DM;
    std::unique_ptr<TLibManager> LibMan;

private:
    /// The library's operations work on the scan folders of the settings file, which hold these meanwhile: the
    /// callers have checked that it can.
    bool WithScanFolders(const QStringList& fFolders, const std::function<bool()>& fWork);

    QString oLibraryFolder;
    bool oToStop = false;
};

} // namespace quorlin
