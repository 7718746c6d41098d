#pragma once

#include "library/database/UDBObjectClass.h"
#include "platform/dataset/firebird/UEventAlerterClass.h"

namespace quorlin {

using TMyAlertEvent = TEventAlerter::THandler;

/// A library file.
class TDBFirebirdIBDAC : public TDBObjectRoot
{
public:
    TConnection& Connection() override { return oDB; }
    bool INIConnect() { return ReadConnectionIni() && Connect(); }
    /// Only reads the settings.
    void XMLConnect() { ReadConnectionXML(); }
    TFirebirdLogin Login() const;

    QStringList Catalog(TDBObjectSet fKinds = catdbTable) override;
    QStringList ListFields(const QString& fTable) override;
    /// The indexes that only speed things up, and so may be switched off.
    QStringList ListIdexes(const QString& fTable);
    bool IsIndexActive(const QString& fIndex);
    struct TPrimaryKey
    {
        QString IndexName;
        QString KeyFields; // joined by ";"
    };
    std::optional<TPrimaryKey> GetPrimaryIndexandKeyFields(const QString& fTable);
    QString PrimaryKeyFieldsName(const QString& fTable);

    int GetNextGenaratorValue(const QString& fGenerator) override;
    /// The next key is one more than the value. No rollback undoes this.
    bool ResetGenerator(const QString& fGenerator, int fValue);
    bool EmptyTable(const QString& fTable, const QString& fGenerator = {}) override;
    bool ActivateIndex(const QString& fIndex, bool fOn, const QString& fTable = {},
                       const QString& fField = {}) override;
    bool OnOffTrigger(const QString& fTrigger, bool fActive);

    /// Reaches the listeners, in every program, when it is committed.
    bool GenerateEvent(const QString& fName);
    std::unique_ptr<TEventAlerter> CreateEventAlerter() { return std::make_unique<TEventAlerter>(oDB); }
    /// The names are separated by ";".
    static void SetEventProc(TEventAlerter& fAlerter, TMyAlertEvent fHandler, const QString& fNames);
    static void AddEventName(TEventAlerter& fAlerter, const QString& fName, bool fClearList);

    // Both send the engine's report to CB_Progress, and a failure to the connection's CB_Error.
    bool BackUpTo(const QString& fDatabase, const QString& fBackup, bool fWithGarbageCollection);
    /// The database is built beside its place and moved there once it is whole. With fCreateNew an existing one is
    /// refused; without, the caller must see to it that nobody has it open.
    bool BackUpFrom(const QString& fBackup, const QString& fDatabase, bool fCreateNew);

private:
    bool OpenConnection() override { return oDB.Open(DBFileName, Login()); }

    TFirebirdConnection oDB;
};

} // namespace quorlin
