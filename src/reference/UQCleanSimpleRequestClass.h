#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace quorlin {

class TDataset;
class TXMLIO;

/// One question of a window to the reference data, answered into a dataset for a pick grid.
class TQCleanSimpleRequest
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TQCleanSimpleRequest)

public:
    enum TResult { Answered, FileMissing, ConnectionFailed, BadQuery, NoResult, UnknownComposer, NoCatalog };

    /// The reference database's file.
    QString ServiceName;
    QString User;
    QString Password;
    /// "%C" composers, "%P" performers, "%I" compositions, "%G" the composers that have compositions.
    QString Topic;
    QString Language = "EN";
    /// For compositions: the composer, "@" and the title.
    QString UsrInput;
    /// "FL" or "L,F".
    QString PerformersFormat;
    /// A table in memory, whose rows the answer replaces. Fields 0 and 1 are the position from 1. Then follow the name
    /// and the period or role; for a composition the catalogue and opus sort keys, the title and the coded text.
    TDataset* Dataset = nullptr;

    /// Takes the database that the running program's settings name for this flavor.
    void UseFlavor(const QString& fFlavor);
    TResult Go();
    /// Plain text; empty when the question was answered.
    QString ErrMsg() const;
    /// For "%G": the name, ";" and the number of works.
    const QStringList& Data() const { return oData; }

    struct TComposersWithCatalog
    {
        QStringList Lines;
        QString Message;
    };
    static TComposersWithCatalog GetComposersWithCatalog(const QString& fFlavor);

private:
    TResult Ask();
    QString Query() const;
    QList<QVariantList> RowsOf(const TXMLIO& fAnswer) const;
    QString Composer() const;
    QString Input() const;

    TResult oErr = Answered;
    QStringList oData;
};

} // namespace quorlin
