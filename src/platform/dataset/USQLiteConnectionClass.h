#pragma once

#include "platform/dataset/UConnectionClass.h"

struct sqlite3;

namespace quorlin {

/// A SQLite file. Its upper() and lower() know all of Unicode.
class TSQLiteConnection : public TConnection
{
public:
    enum class TMode { ReadOnly, ReadWrite, Create };

    ~TSQLiteConnection() override { Close(); }

    /// False, with LastError set, for a file that is missing or no database.
    bool Open(const QString& fFile, TMode fMode);
    bool IsOpen() const override { return oHandle != nullptr; }
    bool MayFetchLazily() const override { return oMode == TMode::ReadOnly; }
    /// The same file, read only.
    TConnectionOpener SameFileOpener(TSideWork fWork = TSideWork::Queries) const override;
    QStringList ConnectionOwnTables() override;
    void Interrupt() override;
    /// Whether the last failure came from the file's content, not from a lock or a missing right.
    bool IsDamaged() const { return oDamaged; }

private:
    class TDriver;

    std::shared_ptr<TStatementDriver> CreateDriver(const QString& fSql) override;
    bool BeginTransaction() override;
    bool EndTransaction(bool fCommit) override;
    void Detach() override;
    QString NoteError();
    bool RunPlain(const char* fSql);

    sqlite3* oHandle = nullptr;
    QString oFile;
    TMode oMode = TMode::ReadOnly;
    bool oDamaged = false;
};

} // namespace quorlin
