// Not for use outside this folder.
#pragma once

#include "platform/dataset/UStatementDriverClass.h"
#include "platform/dataset/firebird/UFirebirdApi.h"
#include "platform/dataset/firebird/UFirebirdConnectionClass.h"

#include <vector>

namespace quorlin {

class TFirebirdStatement : public TStatementDriver
{
public:
    explicit TFirebirdStatement(TFirebirdConnection& fConnection) : TStatementDriver(fConnection), oOwner(fConnection)
    {}
    ~TFirebirdStatement() override;

    bool Prepare(const QString& fSql, TFirebirdStatus& fStatus);
    bool Execute() override;
    TFetch Fetch() override;
    void CloseCursor() final;
    QVariant Value(int fField) override;
    int RowsAffected() override;

private:
    /// The engine's description of a row or of the parameters, with room for the values.
    struct TMessage
    {
        void Resize(int fCount);
        XSQLDA* Area() { return reinterpret_cast<XSQLDA*>(Descriptor.data()); }
        XSQLVAR& Variable(int fIndex) { return *(Area()->sqlvar + fIndex); }
        int Count() { return Area()->sqld; }

        QByteArray Descriptor;
        std::vector<QByteArray> Values;
        std::vector<short> NullFlags;
    };

    bool Describe(TMessage& fMessage, decltype(isc_dsql_describe) fCall, TFirebirdStatus& fStatus);
    bool Run(isc_tr_handle& fTransaction);
    bool BindValue(int fSlot, const QVariant& fValue, isc_tr_handle& fTransaction);
    std::optional<ISC_QUAD> WriteBlob(const QByteArray& fBytes, isc_tr_handle& fTransaction);
    std::optional<QByteArray> ReadBlob(ISC_QUAD fId, isc_tr_handle* fTransaction);
    bool LoadBlobs(isc_tr_handle* fTransaction);
    void EndMomentReader();

    TFirebirdConnection& oOwner;
    isc_stmt_handle oHandle = 0;
    TMessage oInput;
    TMessage oOutput;
    QList<int> oSlots;
    QList<bool> oSlotIsBlob;
    QHash<int, QByteArray> oBlobs; // of the current row
    bool oIsSelect = false;
    bool oChangesStructure = false;
    bool oReadsTheMoment = false; // the monitoring tables, which show who is connected now
    isc_tr_handle oMomentReader = 0;
    bool oGivesOneRow = false; // a change that returns values, which the execution delivers at once
    bool oOneRowPending = false;
    isc_tr_handle* oCursorTransaction = nullptr; // set while a cursor is open
};

} // namespace quorlin
