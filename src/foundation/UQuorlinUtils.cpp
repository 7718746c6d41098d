/*
 * Answers questions that span the suite's programs: service addresses from the settings,
 * connection data of a reference database, version dates, library file names and confirmations.
 * ServiceAddress is the base of the web part: OpenServicePage asks it verbosely, so a missing
 * setting is explained there and no browser is started. The functions keep no state; settings and
 * databases are opened anew on each call. Failures come back as empty text or False.
 */
#include "foundation/UQuorlinUtils.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyXMLClass.h"
#include "foundation/UPrograms.h"
#include "platform/dataset/USQLiteConnectionClass.h"
#include "platform/desktop/UHttp.h"
#include "platform/desktop/UProcesses.h"

namespace quorlin {

namespace {

// Supplies tr() and its translation context to the free functions below, which have no class of
// their own.
struct TQuorlinUtils
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TQuorlinUtils)
};

} // namespace

QString ServiceAddress(const QString& fName, bool fVerbose)
{
    // For "videos" the path read is "services//videos". Trimming keeps blanks around a hand-typed
    // address from reaching the check.
    const QString address = ReadXMLSettingValue("services//" + fName).trimmed();
    if (IsWebAddress(address))
        return address;
    if (fVerbose)
        ShowInformationBox(MissingServiceSetting(fName));
    return {};
}

QString MissingServiceSetting(const QString& fName)
{
    // The doubled slash is the path syntax of the settings code, so the user is shown a single
    // one. Both values go into one arg call: a "%2" inside the first would otherwise be taken for
    // a placeholder.
    return TQuorlinUtils::tr("This service is not set up. Fill in the setting \"%1\" in the file\n%2")
        .arg("services/" + QString(fName).replace("//", "/"), TXMLIO::XMLSettingsFileName());
}

void OpenServicePage(const QString& fName)
{
    if (const QString address = ServiceAddress(fName, true); !address.isEmpty())
        OpenWebPageOrTell(address);
}

void OpenVideosPage()
{
    OpenServicePage("videos");
}

bool PlayerOutputNotDirectSound(const QString& fAppName)
{
    TXMLIO settings(fAppName);
    settings.SetFilename(ProgramSettingsFile(TProgram::Player, fAppName));
    // An empty value differs from "D" as well, so a player without this setting gives True.
    return settings.CoreGetValue("audio//output").compare("D", Qt::CaseInsensitive) != 0;
}

TRefDBSettings ReadRefDBSettings(const QString& fAppName, const QString& fSetName)
{
    TXMLIO settings(fAppName);
    settings.LoadFile();
    // Read before the set is looked up, because the language is returned even when there is no
    // such set.
    const QString language = settings.CoreGetValue("CC//lang");
    TRefDBSettings result{.Language = language.isEmpty() ? "EN" : language};

    // The name is the user's. It goes into a path only once it is known to be that of an element.
    const auto sets = settings.SelectNodes("refdbs");
    if (sets.empty() || fSetName.isEmpty() || !sets.front().child(qUtf8Printable(fSetName)))
        return result;
    const QString set = "refdbs//" + fSetName + "//";
    // The stored extension gives way to ".abs": "my.fdb" becomes "my.abs" in the program's data
    // folder. Without a stored name the field stays empty, rather than naming the folder alone.
    if (const QString file = settings.CoreGetValue(set + "dbfile"); !file.isEmpty())
        result.DatabaseFile = ChangeFileExt(ProgramDataFolder(fAppName) + file, ".abs");
    result.User = settings.CoreGetValue(set + "user");
    result.Password = ReadSecretSetting(set + "passw", fAppName);
    return result;
}

QString RefDBVersionDate(const QString& fFileName)
{
    TSQLiteConnection reference;
    if (!reference.Open(ProgramDataFolder() + fFileName, TSQLiteConnection::TMode::ReadOnly))
        return {};
    TStatement version = reference.TryPrepare("SELECT TS FROM VERSIONS");
    // The order matters: Text may be asked only once Next has reached a row. A failed statement or
    // an empty table gives empty text.
    return version.Execute() && version.Next() ? version.Text(0) : QString();
}

QString InstalledRefDBVersionDate()
{
    return RefDBVersionDate("REFCLASSIC.abs");
}

QString LibraryFileNameWithPrefix(const QString& fPath)
{
    const QString prefix = ProductName.toUpper();
    // Upper case comes first, so that the test for the prefix ignores the case of the given name.
    // Trimming precedes the replacement, or outer blanks would turn into underscores. A name that
    // already has the prefix gets no second one.
    QString name = ExtractFileName(fPath).toUpper().trimmed().replace(' ', '_');
    if (!name.startsWith(prefix))
        name.prepend(prefix);
    return ExtractFilePath(fPath) + name;
}

// Empty and "0" have texts of their own; "1" takes the singular label and other ratings, such as
// "3", the plural one.
QString RatingCaption(const QString& fRating)
{
    if (fRating.isEmpty())
        return TDMTransQuorlin::strgsNoRating();
    if (fRating == "0")
        return TDMTransQuorlin::strgsBadtrack();
    return fRating + ' ' + (fRating == "1" ? TDMTransQuorlin::strgsSTARLABEL() : TDMTransQuorlin::strgsSTARLABELS());
}

bool ConfirmRootPathChange(const QString& fOldPath, const QString& fNewPaths)
{
    if (fOldPath == fNewPaths)
        return false;
    // A blank old path would leave a gap in the question, so a word in angle brackets stands in
    // for it.
    const QString old = fOldPath.trimmed().isEmpty() ? '<' + TDMTrans::strgsUndefined() + '>' : fOldPath;
    return AskQuestion(
               TQuorlinUtils::tr(
                   "The previous library path was:\n%1\n\nYou changed it to:\n%2\n\nDo you want to save\n%2\nas the new library path?")
                   .arg(old, fNewPaths)) == mrYes;
}

bool ConfirmReplaceFile(const QString& fFileName)
{
    const QFileInfo file(fFileName);
    // A new file needs no question, but an empty name is refused. Whether the folder of a new file
    // can be written is not tested here.
    if (!file.exists())
        return !fFileName.isEmpty();
    if (AskQuestion(TQuorlinUtils::tr("File %1 Exists\nDo you want to replace it?").arg(fFileName)) != mrYes)
        return false;
    // Replacing a file in one step needs a writable folder too, not just a writable file. The
    // canonical path follows symbolic links, so the folder tested is that of the real file.
    const bool replaceable = file.isFile() && file.isWritable() && QFileInfo(file.canonicalPath()).isWritable();
    if (!replaceable)
        ShowErrorBox(TQuorlinUtils::tr("Could not Delete File %1\nExport canceled").arg(fFileName));
    return replaceable;
}

} // namespace quorlin
