#pragma once

#include "foundation/UIntegerListClass.h"
#include "reference/UReferenceTablesClass.h"

namespace quorlin {

/// Ties a title to the works of one composer that it may mean. A work whose catalogue number, opus, number in a set,
/// key, kind or instruments contradict the title's is never a candidate; among the others, those that agree with
/// the most of what the title says are. A candidate is sure only when nothing in the title speaks for another work,
/// since cleaning writes a sure work without asking.
class TCompositionFinder
{
public:
    explicit TCompositionFinder(TReferenceTables& fTables) : oTables(fTables) {}

    struct TFound
    {
        TIntegerList Keys;
        /// One candidate that the title names beyond doubt.
        bool Sure = false;
    };

    /// The language of Translate.
    QString Language = "EN";

    /// Every composer whom the name may mean: one when it names one.
    void SetComposer(const QString& fComposer);
    /// -1 when no composer, or several, may be meant.
    int ComposerNDX() const { return oComposers.size() == 1 ? oComposers.first().NDX : -1; }
    const QList<TComposerRow>& Composers() const { return oComposers; }

    /// The candidates among the works of the composers, in the order of their keys.
    TFound Find(const QString& fTitle);

    /// The coded composition with its name, instruments and nickname in Language.
    QString Translate(const QString& fComposition);

private:
    struct TFacts;
    struct TScore;

    TFacts ReadFacts(const QString& fTitle, const TComposerRow& fComposer);
    TFound FindAmong(const TFacts& fFacts, const QList<TCompositionRow>& fWorks);
    TScore Score(const TFacts& fFacts, const TCompositionRow& fWork);
    /// How many words of the work's name, or of its nickname if fewer, that tell it from others the title lacks.
    int WordsLackingFromName(const TFacts& fFacts, const TCompositionRow& fWork);
    QString TranslateWords(QChar fKind, const QString& fText);

    TReferenceTables& oTables;
    QList<TComposerRow> oComposers;
};

} // namespace quorlin
