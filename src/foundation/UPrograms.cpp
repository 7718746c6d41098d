/*
 * Starts the suite's programs from one another, hands the tagger its scan job, and opens files,
 * folders and help pages, telling the user when a target is missing or cannot be opened. The table
 * in ProgramInfo supplies the names from which the paths of executables, settings files and help
 * pages are built. A scan is handed over through the tagger's settings file, so
 * WriteTaggerScanSettings has to succeed before the tagger is launched.
 */
#include "foundation/UPrograms.h"

#include "foundation/UDMTrans.h"
#include "foundation/UFirstStart.h"
#include "foundation/UMessageService.h"
#include "foundation/UXMLClassicClass.h"
#include "platform/desktop/UProcesses.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QUrl>

namespace quorlin {

namespace {

// Free functions have no tr() of their own. This type supplies one, and its name is the context
// under which their translations are looked up.
struct TPrograms
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TPrograms)
};

bool CheckInstalled(const QString& fFile)
{
    const bool exists = QFileInfo::exists(fFile);
    if (!exists)
        ShowInformationBox(fFile + ' ' + TDMTrans::strgsNotinst());
    return exists;
}

/// The desktop's opener explains a failure in its first lines, and then lists every program that it tried in vain.
QString OpenerReason(const QString& fError)
{
    // Trimming comes before the removal so that lines of mere blanks are dropped too. The lines
    // "A", " ", "B", "C" give "A" and "B", after an empty line that sets them off from the
    // message.
    QStringList reason = fError.split('\n');
    std::ranges::for_each(reason, [](QString& fLine) { fLine = fLine.trimmed(); });
    reason.removeAll(QString());
    return reason.isEmpty() ? QString() : "\n\n" + reason.mid(0, 2).join('\n');
}

} // namespace

const TProgramInfo& ProgramInfo(TProgram fProgram)
{
    // Indexed by the enum's value, so the rows must stay in the order of TProgram: Tagger is 2 and
    // gets the third row. A new enumerator without a row would be read past the end.
    static const TProgramInfo programs[] = {
        {"QuorlinPlay", "QuorlinPlay", "Quorlin Player", "QuorlinPlayHelp", TRole::Player},
        {"QuorlinRip", "Quorlin Ripper", "Quorlin Ripper", "QuorlinRipHelp"},
        {"QuorlinTag", "Quorlin Tagger", "Quorlin Tagger", "QuorlinTaggerHelp"},
        {"QuorlinLib", "Quorlin Lib Manager", "Quorlin Library Manager", "QuorlinLibmanHelp", TRole::LibManager},
    };
    return programs[static_cast<int>(fProgram)];
}

QString ProgramSettingsFile(TProgram fProgram, const QString& fAppName)
{
    return ProgramDataFolder(fAppName) + ProgramInfo(fProgram).Executable + ".xml";
}

bool LaunchSiblingProgram(TProgram fProgram, const QStringList& fArguments)
{
    // When the running player comes to the front, nothing is started and fArguments are not passed
    // on.
    if (fProgram == TProgram::Player && BringWindowToFront(TRole::Player))
        return true;
    const QString path = ExeFolder() + ProgramInfo(fProgram).Executable;
    if (!CheckInstalled(path))
        return false;
    const bool started = StartDetached(path, fArguments);
    if (!started)
        ShowErrorBox(TPrograms::tr("Cannot start %1").arg(path));
    return started;
}

bool OpenFileOrReportMissing(const QString& fFile)
{
    const bool exists = CheckInstalled(fFile);
    if (exists)
        ShellOpen(fFile);
    return exists;
}

bool OpenFolderOrTell(const QString& fFolder)
{
    const bool exists = QFileInfo(fFolder).isDir();
    if (exists) {
        // The folder is captured by value, so the callback does not depend on the caller's string
        // still being alive. A failure to show it does not change the result, which tells only
        // whether the folder exists.
        ShellOpenOrTell(fFolder, [fFolder](const QString& fError) {
            ShowInformationBox(TPrograms::tr("No program of the desktop could show the folder:") + '\n' + fFolder +
                               OpenerReason(fError));
        });
    }
    return exists;
}

bool CheckScanFolder(const QString& fFolder)
{
    const bool usable = TXMLClassic::CanStoreScanPath(fFolder);
    if (!usable) {
        ShowErrorBox(
            fFolder + '\n' +
            TPrograms::tr(
                "A folder with \"|\" or a control character in its path cannot be scanned. Rename it, or choose the folder above it."));
    }
    return usable;
}

bool WriteTaggerScanSettings(const QString& fAppName, const QStringList& fFolders, const QString& fLibraryFile)
{
    // Stops at the first folder that is refused, so the user gets one message and the settings
    // file is not touched.
    if (!std::ranges::all_of(fFolders, CheckScanFolder))
        return false;
    PrepareDataFolder(fAppName);
    TXMLClassic settings(fAppName);
    // The order matters: the tagger's own settings are loaded first, changed in memory and saved
    // last, so a step that fails leaves the file unsaved. An empty fLibraryFile merely skips the
    // "lib" step.
    const bool stored = settings.SetFilename(ProgramSettingsFile(TProgram::Tagger, fAppName)) &&
                        (fLibraryFile.isEmpty() || settings.CoreSetORCreateValue("lib", fLibraryFile)) &&
                        settings.SetUserScanPaths(fFolders) &&
                        settings.SetUserAudioFormats(TXMLClassic::AllAudioFormats()) && settings.SaveFile();
    if (!stored)
        ShowErrorBox(settings.Filename() + '\n' + TDMTrans::strgsCannotSaveSettings());
    return stored;
}

bool StartTaggerRefresh()
{
    return LaunchSiblingProgram(TProgram::Tagger, {"-R"});
}

QString HelpFileName(TProgram fProgram)
{
    return ShippedDataFolder() + "Help/" + ProgramInfo(fProgram).HelpName + TDMTrans::strgsLNG() + ".html";
}

void OpenHelp(TProgram fProgram, int fContext)
{
    const QString page = HelpFileName(fProgram);
    // Without a browser the desktop only complains on the standard error, which nobody reads.
    const auto noBrowser = [page](const QString& fError) {
        ShowInformationBox(TPrograms::tr("No web browser could open the help.") + '\n' +
                           TPrograms::tr("It is in the file:") + '\n' + page + OpenerReason(fError));
    };
    // A missing page goes on to CheckInstalled below, which reports it.
    if (fContext != 0 && QFileInfo::exists(page)) {
        // The desktop drops the anchor of a local address, so a small page sends the browser on.
        QUrl target = QUrl::fromLocalFile(page);
        // Context 12 gives an address that ends in "#context12".
        target.setFragment("context" + QString::number(fContext));
        const QString forward = InternetCacheFolder() + "help.html";
        const QString html = R"(<!DOCTYPE html><meta http-equiv="refresh" content="0; url=%1">)";
        // The address is percent-encoded first and then escaped for HTML, so that an & or a quote
        // in the path cannot break the attribute. If the small page cannot be written, the help
        // still opens, at its top.
        if (QDir().mkpath(InternetCacheFolder()) &&
            WriteWholeFile(forward, html.arg(QString(target.toEncoded()).toHtmlEscaped()).toUtf8()))
            return ShellOpenOrTell(forward, noBrowser);
    }
    if (CheckInstalled(page))
        ShellOpenOrTell(page, noBrowser);
}

} // namespace quorlin
