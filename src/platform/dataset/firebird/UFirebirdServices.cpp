/*
 * Backs up and restores databases through the engine's service manager. Both entry points build an
 * action block and pass it to RunService, which attaches, starts the action and then asks for the
 * report line by line until an empty line or an error. Success depends on the closing words having
 * appeared in that report. Each query runs on a second thread while the calling one pumps events,
 * so other code of the program can run before these functions return.
 */
#include "platform/dataset/firebird/UFirebirdServices.h"

#include "platform/dataset/firebird/UFirebirdApi.h"
#include "platform/desktop/ULongOperationClass.h"

#include <QScopeGuard>
#include <QtEndian>

#include <future>

namespace quorlin {

namespace {

// Given to each restored database, whatever page size the backed-up one had.
constexpr int PageSize = 16384;
constexpr int BackupBlockSize = 512;

QByteArray Action(int fAction, const QString& fDatabase, const QString& fBackup, quint32 fOptions)
{
    // The verbose item is needed for more than display: it makes the service report the lines in
    // which RunService looks for the closing words. The options come last, so that a caller can
    // append further items.
    return char(fAction) + ParameterItem(isc_spb_dbname, QFileInfo(fDatabase).absoluteFilePath().toUtf8(), 2) +
           ParameterItem(isc_spb_bkp_file, QFileInfo(fBackup).absoluteFilePath().toUtf8(), 2) + char(isc_spb_verbose) +
           char(isc_spb_options) + LittleEndian32(fOptions);
}

/// Empty at the end of the report; nothing when the service failed.
std::optional<QString> NextLine(isc_svc_handle& fService, TFirebirdStatus& fStatus)
{
    const char question = isc_info_svc_line;
    char answer[8192] = {};
    // The engine can be silent for seconds while it builds an index, and the call cannot be interrupted.
    auto call = std::async(std::launch::async, [&] {
        return isc_service_query(fStatus, &fService, nullptr, 0, nullptr, 1, &question, sizeof answer, answer);
    });
    // The query writes to fStatus and answer, so neither is read before the future is ready.
    do
        PumpEvents();
    while (call.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready);
    if (call.get() != 0 || answer[0] != question)
        return std::nullopt;
    // The answer is a tag byte, a 16-bit length and the text: a length of 5 means bytes 3 to 7.
    // The limit of 8,189 keeps the text within the buffer.
    return QString::fromUtf8(answer + 3,
                             std::min<qsizetype>(qFromLittleEndian<quint16>(answer + 1), sizeof answer - 3));
}

/// A backup that is cut short ends the service without an error, so only the report's closing words prove success.
TServiceOutcome RunService(const QByteArray& fAction, const char* fClosingWords, const TFirebirdLogin& fLogin,
                           const TServiceOutput& fOutput)
{
    const TLongOperation operation;
    // Sets the environment variables that the client library reads, and so has to precede the
    // calls to it.
    PrepareFirebird();
    const QByteArray login = QByteArray().append(char(isc_spb_version)).append(char(isc_spb_current_version)) +
                             ParameterItem(isc_spb_utf8_filename, {}) +
                             ParameterItem(isc_spb_user_name, fLogin.User.toUtf8()) +
                             ParameterItem(isc_spb_password, fLogin.Password.toUtf8());
    TFirebirdStatus status;
    isc_svc_handle service = 0;
    if (isc_service_attach(status, 0, "service_mgr", &service, ushort(login.size()), login.constData()) != 0)
        return {false, status.Text()};
    // Placed after the attach has succeeded, this detaches on every later return.
    const auto detach = qScopeGuard([&] { isc_service_detach(TFirebirdStatus(), &service); });
    if (isc_service_start(status, &service, nullptr, ushort(fAction.size()), fAction.constData()) != 0)
        return {false, status.Text()};

    bool finished = false;
    while (const std::optional<QString> line = NextLine(service, status)) {
        if (line->isEmpty())
            return {finished, finished ? QString() : TFirebirdConnection::tr("The backup is incomplete")};
        // Once true it stays true, as more lines may follow the closing words.
        finished |= line->contains(QLatin1StringView(fClosingWords));
        if (fOutput)
            fOutput(line->trimmed());
    }
    return {false, status.Text()};
}

} // namespace

TServiceOutcome BackUpDatabase(const QString& fDatabase, const QString& fBackup, bool fCollectGarbage,
                               const TFirebirdLogin& fLogin, const TServiceOutput& fOutput)
{
    // Unless told otherwise by this flag, the engine also clears outdated row versions as the
    // backup reads the tables.
    const quint32 options = fCollectGarbage ? 0 : isc_spb_bkp_no_garbage_collect;
    return RunService(Action(isc_action_svc_backup, fDatabase, fBackup, options),
                      "closing file, committing, and finishing", fLogin, fOutput);
}

TServiceOutcome RestoreDatabase(const QString& fBackup, const QString& fDatabase, const TFirebirdLogin& fLogin,
                                const TServiceOutput& fOutput)
{
    // At the early end of a backup the engine would wait for someone to type the name of its next volume.
    if (QFileInfo(fBackup).size() % BackupBlockSize != 0)
        return {false, TFirebirdConnection::tr("The backup is incomplete")};
    return RunService(Action(isc_action_svc_restore, fDatabase, fBackup, isc_spb_res_create) +
                          char(isc_spb_res_page_size) + LittleEndian32(PageSize),
                      "finishing, closing, and going home", fLogin, fOutput);
}

} // namespace quorlin
