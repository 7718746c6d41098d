/*
 * Compares installed versions with those in small XML files on the update server, and offers the
 * download page or setup when the server has something newer. Both checks first make sure that the
 * service address is set, then fetch through FetchVersionFile, which saves the file in the data
 * folder and reads it from there. Its result keeps a cancelled download, an unreadable file and a
 * missing version apart, and this decides whether the user hears nothing, a warning or good news.
 */
#include "foundation/UUpdateCheck.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMessageService.h"
#include "foundation/UMyNetLib.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMyXMLClass.h"
#include "foundation/UPrograms.h"
#include "foundation/UQuorlinUtils.h"
#include "platform/desktop/UProcesses.h"

namespace quorlin {

namespace {

struct TUpdateCheck
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TUpdateCheck)
};

const QString UpdateService = QStringLiteral("update");
const QString CleanVersionFile = QStringLiteral("clean_ver.xml");
/// A version and its news in both languages; a larger file is no version file, and is read no further.
constexpr qsizetype MaxVersionFileBytes = 1024 * 1024;

// Asks for the address silently, since both checks have already told the user about a missing
// setting.
QString UpdateAddress(const QString& fFile)
{
    return WithTrailingSlash(ServiceAddress(UpdateService, false)) + fFile;
}

/// Without a language code, only the version is read.
TVersionInfo FetchVersionFile(const QString& fName, const QString& fLanguageCode)
{
    const QString local = ProgramDataFolder() + fName;
    const THttpResponse::TOutcome outcome =
        DownloadUrlToFileOutcome(local, UpdateAddress(fName), DefaultHttpTimeout, MaxVersionFileBytes);
    // Failures other than a cancel leave both flags False and the version empty, which callers
    // take as "no version given".
    if (outcome != THttpResponse::TOutcome::Success)
        return {.Cancelled = outcome == THttpResponse::TOutcome::Cancelled};
    TXMLIO document;
    if (!document.SetFilename(local))
        return {.Unreadable = true};
    const QString news = fLanguageCode.isEmpty() ? QString() : document.CoreGetValue("hist//" + fLanguageCode);
    return {document.CoreGetValue("ver").trimmed(), TXMLIO::DecodeSpecialChar(news)};
}

void ReportFailedCheck(const TVersionInfo& fFetched)
{
    ShowWarningBox(
        fFetched.Unreadable
            ? TUpdateCheck::tr("The check for updates failed: the version file of the server cannot be read.")
            : TUpdateCheck::tr("The check for updates failed: the server did not give a version."));
}

// Turns "2.5.17" into 2 * 1000 + 5 * 100 + 17 = 2517. A missing third part counts as 0, so "2.5"
// gives 2500. A part that is no number makes the whole value 0, which callers read as "no
// version". A length of -1 keeps the third part whole, as QString::left does.
qint64 VersionValue(const QString& fVersion, qsizetype fThirdPartLength)
{
    const QStringList parts = fVersion.split('.');
    const auto first = TryStrToInt(parts.value(0));
    const auto second = TryStrToInt(parts.value(1));
    const auto third = TryStrToInt(parts.value(2, "0").left(fThirdPartLength));
    return first && second && third ? *first * 1000LL + *second * 100LL + *third : 0;
}

} // namespace

QString CleanAddonAvailableVersion()
{
    return FetchVersionFile(CleanVersionFile, {}).Version;
}

void CheckCleanAddonUpdate(bool fVerbose)
{
    if (ServiceAddress(UpdateService, fVerbose).isEmpty())
        return;
    const QString installed = InstalledRefDBVersionDate();
    // With no date installed there is nothing to compare, so the download is skipped and the
    // upgrade is offered at once.
    const TVersionInfo available = installed.isEmpty() ? TVersionInfo() : FetchVersionFile(CleanVersionFile, {});
    if (available.Cancelled)
        return;
    // The dates are compared as text, character by character. An empty version from a failed fetch
    // is never greater than the installed date, so it cannot trigger the offer and ends in the
    // verbose branch.
    if (installed.isEmpty() || installed < available.Version) {
        if (AskQuestion(TDMTransQuorlin::strgsmess_67() + '\n' + TUpdateCheck::tr("Would you like to upgrade?")) ==
            mrYes)
            ShellOpen(UpdateAddress("QuorlinClean_Setup.exe"));
    } else if (fVerbose) {
        available.Version.isEmpty() ? ReportFailedCheck(available)
                                    : ShowInformationBox(TDMTransQuorlin::strgsmess_66());
    }
}

TVersionInfo FetchVersionInfo(const QString& fLanguageCode)
{
    return FetchVersionFile("quorlin_ver.xml", fLanguageCode);
}

bool VersionIsLower(const QString& fOwn, const QString& fOther)
{
    // The third part of the own version is cut to two characters, that of the other is not: an own
    // "2.5.173" counts as 2517. An unreadable other version counts as 0 and so does not look
    // newer.
    return VersionValue(fOwn, 2) < VersionValue(fOther, -1);
}

bool UpdateCheck(const QString& fLanguageCode, bool fVerbose,
                 const std::function<bool(const TVersionInfo&)>& fAskUpgrade)
{
    if (ServiceAddress(UpdateService, fVerbose).isEmpty())
        return false;
    const TVersionInfo newest = FetchVersionInfo(fLanguageCode);
    if (newest.Cancelled)
        return false;
    if (!VersionIsLower(SuiteVersion, newest.Version)) {
        // The value 0 is tested first: without a usable version from the server, the user must not
        // be told that the program is current.
        if (fVerbose && VersionValue(newest.Version, -1) == 0)
            ReportFailedCheck(newest);
        else if (fVerbose)
            ShowInformationBox(TUpdateCheck::tr("You have Quorlin Suite most current version"));
        return false;
    }
    // The setup address is asked for only after the user agreed. It is then verbose even in a
    // quiet check, since the user now expects something to happen.
    const QString setup = fAskUpgrade(newest) ? ServiceAddress("setup", true) : QString();
    if (setup.isEmpty())
        return false;
    ShellOpen(setup);
    // The browser has been started by now. The answer only tells the caller whether to close the
    // program.
    return AskQuestion(TUpdateCheck::tr("Before installing you have to close this application\nCan we do it now?")) ==
           mrYes;
}

} // namespace quorlin
