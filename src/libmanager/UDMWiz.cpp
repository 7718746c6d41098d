/*
 * Looks up the wizard's pages and pictures by key in an SQLite file. Connect comes first: it
 * accepts a file only if it holds the table "wizards", and the other methods query that
 * connection. A page's text may point to a shared page, which Body fetches with a second query.
 */
#include "libmanager/UDMWiz.h"

#include "foundation/UMessageService.h"
#include "foundation/UMyNumbers.h"

#include <QFile>

namespace quorlin {

namespace {

// Gives the messages here a translation context; renaming it would detach their existing
// translations.
struct TWizardData
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TWizardData)
};

constexpr QStringView SharedPages = u"COMMON";

} // namespace

QString WizardDatabaseFile(const QString& fAppName)
{
    return ProgramDataFolder(fAppName) + "Wiz/Assistants.db3";
}

bool TDMWiz::Connect(const QString& fFile)
{
    if (oDB.Connected() && oDB.ConnectedDatabaseName() == fFile)
        return true;
    // A read-only open would not say that the file is missing; it would find no tables.
    if (QFile::exists(fFile) && oDB.ConnectTo(fFile) && oDB.TableExist("wizards"))
        return true;
    // A refused file also ends an earlier connection, so after false no former database goes on
    // answering.
    oDB.DisConnect();
    ShowErrorBox(TWizardData::tr("Cannot connect ") + fFile);
    return false;
}

int TDMWiz::NumberOfPages(const QString& fLanguage, const QString& fApplication)
{
    return oDB.SelectValue("select count(PAGENUM) from wizards where LEN = ? and APP = ?", {fLanguage, fApplication})
        .toInt();
}

QString TDMWiz::Body(const QString& fLanguage, const QString& fApplication, int fPage)
{
    const auto body = [&](const QString& fApp, int fNumber) {
        return oDB
            .SelectValue("select BODY from wizards where LEN = ? and APP = ? and PAGENUM = ?",
                         {fLanguage, fApp, fNumber})
            .toString();
    };
    const QString text = body(fApplication, fPage);
    if (!text.startsWith(SharedPages))
        return text;
    // "COMMON>12" leaves "12" and fetches shared page 12. Without a number the result is -1 and
    // the body is empty. Only one step is followed.
    const int shared = StrToIntOrDefault(text.mid(text.indexOf('>') + 1).trimmed(), -1);
    return shared < 0 ? QString() : body(SharedPages.toString(), shared);
}

std::optional<TDMWiz::TPicture> TDMWiz::GetImages(int fNumber)
{
    const QList<QVariantList> rows = oDB.SelectRows("SELECT PIC, PICTYPE FROM SHOTS WHERE NDX = ?", {fNumber});
    if (rows.isEmpty())
        return std::nullopt;
    return TPicture{rows.first()[0].toByteArray(), rows.first()[1].toString()};
}

} // namespace quorlin
