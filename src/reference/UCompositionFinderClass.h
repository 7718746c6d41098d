#pragma once

#include "foundation/UIntegerListClass.h"
#include "reference/UReferenceTablesClass.h"

namespace quorlin {

/// Ties a title to the works of one composer that it may mean. A catalogue number decides alone, and so does a known
/// opus. Otherwise key, number, instruments, terms, nickname and name must all agree, as far as each finds anything.
class TCompositionFinder
{
public:
    explicit TCompositionFinder(TReferenceTables& fTables) : oTables(fTables) {}

    /// The language of Translate.
    QString Language = "EN";

    /// Takes the composer of exactly that name, else of that name with any dates, else the first that begins so.
    void SetComposer(const QString& fComposer);
    /// -1 when the composer was not recognised.
    int ComposerNDX() const { return oComposer.NDX; }

    /// The keys of the candidates.
    TIntegerList CompositionsIndexes(const QString& fTitle);

    /// The coded composition with its name, instruments and nickname in Language.
    QString Translate(const QString& fComposition);

private:
    template <typename TPredicate>
    TIntegerList Select(TPredicate fPredicate);
    TIntegerList ByOpus(const QString& fOpus);
    TIntegerList ByDescription(const QString& fTitle);
    TIntegerList ByName(QString TCompositionRow::*fColumn, const QString& fTitle, const QStringList& fWords);
    QString TranslateWords(QChar fKind, const QString& fText);

    TReferenceTables& oTables;
    TComposerRow oComposer;
};

} // namespace quorlin
