#pragma once

#include "foundation/UQuorlinTypes.h"
#include "platform/desktop/UFileSystem.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <set>

namespace quorlin {

enum TEnumScanActions { escaddlist = 1, escprocess = 2 };
Q_DECLARE_FLAGS(TEnumScanActionsSet, TEnumScanActions)
Q_DECLARE_OPERATORS_FOR_FLAGS(TEnumScanActionsSet)

/// Lists the files below a set of folders: in each folder its files by name, then its sub-folders. Links are followed,
/// but no folder is walked twice, and its real name is preferred. Events are pumped meanwhile.
class TFileScannerIOUtils
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TFileScannerIOUtils)

public:
    /// A sorted scanner keeps its list free of duplicates and in order, ignoring case.
    explicit TFileScannerIOUtils(bool fSorted = false) : oSorted(fSorted) {}

    QStringList RootFoldersList;
    /// Extensions ("flac") or masks that begin with "*"; case is ignored.
    QStringList FilesExtentionsList{"*.*"};
    /// A file whose path holds one of these texts is left out.
    QStringList ExcludesFolders{".AppleDouble"};
    TEnumScanActionsSet Actions = escaddlist;
    int Interval = 500;
    const bool* PToStop = nullptr;
    TMethod1String CB_Display;
    TMethod1String CB_Process;

    /// Both take a list joined by "|".
    void SetRootFolders(const QString& fFolders);
    void SetFilesExtentions(const QString& fExtensions);

    /// Counts from 1 again. These three give False only when the scan was stopped.
    bool Searchfiles(bool fRecursive);
    bool SearchfilesRecursively() { return Scan(true); }
    bool SearchfilesNONRecursively() { return Scan(false); }
    /// Stops the running scan from inside a callback or an event.
    void InteruptScan() { oToProceed = false; }

    /// The paths found by all scans so far.
    const QStringList& List() const { return oList; }
    /// What the last scan had to leave out: unreadable folders, and matches that are no usable files.
    const QStringList& LeftOut() const { return oLeftOut; }
    /// The names among those that are not UTF-8, and cannot be used however readable their folder is.
    struct TBadName
    {
        QString Folder;
        QString Name; // with replacement characters
    };
    const QList<TBadName>& BadNames() const { return oBadNames; }
    /// One line for each: the name, and the folder that holds it.
    QStringList BadNamesReport() const;
    /// What stands above those lines.
    static QString BadNamesHeading();
    /// Why one such file or folder is left as it is.
    static QString BadNameReason();
    /// Why one file or folder that is there is left out.
    static QString UnreadableReason();
    /// The first lines of a long list, as many as a message box shows, and a mark when some are left out.
    static QString FirstLines(const QStringList& fLines);
    /// The same as text, each path followed by CR LF.
    QString Log() const;

    /// Full paths, sorted ignoring case.
    static QStringList ListFilesInSingleDirectory(const QString& fFolder, const QStringList& fExtensions);
    static QStringList GetSubDirectories(const QString& fFolder);

private:
    bool Scan(bool fRecursive);
    void ScanFolder(const QString& fFolder, bool fRecursive, QStringList& fLinksToFollow);
    void TakeFile(const QString& fFolder, const QString& fName);
    bool Matches(const QString& fName) const;
    bool IsExcluded(const QString& fPath) const;
    bool IsStopped() const { return !oToProceed || (PToStop && *PToStop); }
    void Display(int fCount, const QString& fText) const;

    bool oSorted;
    bool oToProceed = true;
    int oCounter = 1;
    QRegularExpression oMasks;
    std::set<TFileIdentity> oVisited;
    QStringList oList;
    QStringList oLeftOut;
    QList<TBadName> oBadNames;
};

/// The scanner in one call, for folders that were dropped or named in a playlist. Extensions come without a dot, and
/// "*" stands for every file. The user is told what had to be left out.
class TFileScanner
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TFileScanner)

public:
    /// The files in and below the folders; when stopped, those found so far.
    static QStringList ListAllFiles(const QStringList& fFolders, const QStringList& fExtensions,
                                    const bool* fToStopPtr = nullptr);
    static QStringList ListFilesInDirectory(const QString& fFolder, const QStringList& fExtensions);
    /// Writes the paths as UTF-8 lines and gives their number; nothing when the file cannot be written.
    static std::optional<qsizetype>
    ListFilesInDirectoryToFile(const QStringList& fFolders, const QStringList& fExtensions, const QString& fOutputFile);
};

} // namespace quorlin
