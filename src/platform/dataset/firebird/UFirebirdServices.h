// Backup and restore. Events are pumped meanwhile.
#pragma once

#include "platform/dataset/firebird/UFirebirdConnectionClass.h"

namespace quorlin {

struct TServiceOutcome
{
    bool Succeeded = false;
    QString Error;
};

/// Gets each line of the engine's report; may be empty.
using TServiceOutput = std::function<void(const QString&)>;

TServiceOutcome BackUpDatabase(const QString& fDatabase, const QString& fBackup, bool fCollectGarbage,
                               const TFirebirdLogin& fLogin, const TServiceOutput& fOutput);
/// Fails when the database exists.
TServiceOutcome RestoreDatabase(const QString& fBackup, const QString& fDatabase, const TFirebirdLogin& fLogin,
                                const TServiceOutput& fOutput);

} // namespace quorlin
