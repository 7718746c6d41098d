/*
 * Maps a disc id to an XML file in the program's data folder and writes the disc's tags there.
 * SaveDiscFile gets its path from DiscFileName, which creates the folder on the way, and reports a
 * failed write in one error box.
 */
#include "albums/UDiscFiles.h"

#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "tagio/UXMLAudioClass.h"

#include <cerrno>
#include <sys/stat.h>

namespace quorlin {

namespace {

struct TDiscFiles
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TDiscFiles)
};

} // namespace

QString RipDataDirectory(const QString& fAppName)
{
    const QString folder = ProgramDataFolder(fAppName) + "RipData/";
    QDir().mkpath(folder);
    return folder;
}

QString DiscFileName(const QString& fDiscId, const QString& fAppName)
{
    // The id is trimmed only for the test and goes into the name unchanged. A refused id gives an
    // empty name and creates no folder.
    return !fDiscId.trimmed().isEmpty() && IsPlainFileName(fDiscId) ? RipDataDirectory(fAppName) + fDiscId + ".xml"
                                                                    : QString();
}

bool SaveDiscFile(const QString& fDiscId, const TAudioDataList& fTracks, const QString& fAppName)
{
    const QString file = DiscFileName(fDiscId, fAppName);
    if (file.isEmpty())
        return false;
    QString reason;
    // The folder is made on the way to the name; where it could not be, the reason is the system's for that.
    const QByteArray folder = QFile::encodeName(ExtractFilePath(file));
    // The folder is tested first because mkdir fails on one that exists, and that would stop the
    // save. errno has to be read straight after the call.
    if (!QFileInfo(ExtractFilePath(file)).isDir() && ::mkdir(folder.constData(), 0777) != 0)
        reason = qt_error_string(errno);
    // Nothing is written once a reason is known, so the folder's error reaches the message
    // unchanged.
    const bool saved = reason.isEmpty() && WriteWholeFile(file, TXMLAudio::TracksToXML(fTracks, true),
                                                          TReplacingFile::TAccess::LikeTarget, &reason);
    if (!saved)
        ShowErrorBox(file + '\n' + TDiscFiles::tr("Error - Cannot write file") + '\n' + reason);
    return saved;
}

} // namespace quorlin
