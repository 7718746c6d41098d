#include "albums/UDiscFiles.h"

#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "tagio/UXMLAudioClass.h"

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
    return !fDiscId.trimmed().isEmpty() && IsPlainFileName(fDiscId) ? RipDataDirectory(fAppName) + fDiscId + ".xml"
                                                                    : QString();
}

bool SaveDiscFile(const QString& fDiscId, const TAudioDataList& fTracks, const QString& fAppName)
{
    const QString file = DiscFileName(fDiscId, fAppName);
    if (file.isEmpty())
        return false;
    const bool saved = WriteWholeFile(file, TXMLAudio::TracksToXML(fTracks, true));
    if (!saved)
        ShowErrorBox(file + '\n' + TDiscFiles::tr("Error - Cannot write file"));
    return saved;
}

} // namespace quorlin
