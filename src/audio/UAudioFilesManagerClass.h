#pragma once

#include "audio/UAudioFormats.h"

#include <QCoreApplication>

#include <functional>

namespace quorlin {

class TCopyRun;

enum TenumFileAction { efacopy, efamove, efaconvert };
enum TenumDestinationMode { edcjustfilename, edcrelative, edcCommonstructure };
enum TenumDuplicateAction { edupcreatenew, edupoverride, edupskip };

/// The first of the path, then "_01", "_02" and so on before its extension, that nothing has.
QString FreeFileName(QString fPath);

struct TCopyOptions
{
    TenumFileAction ActionToPerform = efacopy;
    /// Even edupoverride spares the run's own inputs and results: the newcomer is numbered.
    TenumDuplicateAction IfDuplicateAction = edupskip;
    /// Ends the run at the first failure.
    bool SafeMode = true;

    // For converted files
    TenumMP3Quality MP3Quality = empFix320;
    bool CopyComposerToArtist = false;
    bool CopyAlbumArtistsToArtist = false;
    bool CopyCompositionToAlbum = false;
    bool NumberTracksConsecutively = false;
};

/// What became of one file.
struct TCopyResult
{
    enum class TStatus { Done, Skipped, NotFound, Failed, Stopped };

    TStatus Status = TStatus::Failed;
    QString Text;
    /// The file that was written, or was to be.
    QString Target;
};

/// Copies, moves or converts files into a folder tree.
class TAudioFilesManager : public TCopyOptions
{
public:
    enum class TOutcome {
        Completed,
        /// Every file was tried. The user has been pointed to the log of those that failed.
        CompletedWithFailures,
        EndedAtFailure,
        Stopped
    };

    QString InputBaseDirectory;
    QString DestinationPath;
    TenumDestinationMode DestinationMode = edcrelative;
    /// The percentage of the file that is being converted.
    std::function<void(int)> CB_ConvertProgress;

    QStringList InputList;
    QStringList InputListConvertedToAbsolute;
    QStringList OutputList;
    QStringList ErrorFileList;

    void AddInput(const QString& fPath) { InputList += fPath; }
    void Clear() { InputList.clear(); }
    int FilesCount() const { return InputList.size(); }
    void LoadFromStrings(const QStringList& fPaths) { InputList = fPaths; }
    /// One path on each line.
    bool LoadFromFile(const QString& fFileName);

    /// Judged by the first input.
    bool IsInputRelative() const;
    /// False for relative inputs without a base folder.
    bool ConvertToAbsolute();
    /// One for each absolute input; none unless the destination is a full path.
    void ComputeDestinations();

    /// Works through the computed destinations while pumping events. The callback gets each file's index and result.
    TOutcome Perform_Action(const std::function<void(int, const TCopyResult&)>& fCB_Progress = {});
    void StopAction();
    /// Each input that a run has moved, with where it went.
    const QList<std::pair<QString, QString>>& Moves() const { return oMoves; }

    static QString ErrorLogPath();

private:
    QString DestinationOf(const QString& fInput) const;
    void ShowErrorLog() const;

    TCopyRun* oRun = nullptr; // during Perform_Action
    /// Where earlier runs have moved inputs. These are the only copies, so a run that takes up the rest spares them.
    QStringList oMovedFiles;
    QList<std::pair<QString, QString>> oMoves;
};

} // namespace quorlin
