#include "reference/UCompositionFinderClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "reference/UCodedComposition.h"
#include "reference/UTitleParser.h"

#include <QStringTokenizer>

namespace quorlin {

namespace {

enum TenumSearchCriteria { escTonality, escRanking, escInstruments, escName, escShortNames, escNickName };

bool ListHolds(const QString& fList, const QString& fWord)
{
    return std::ranges::any_of(QStringTokenizer(fList, u'~'), [&](QStringView fItem) { return fItem == fWord; });
}

QStringList KnownWords(QStringList fWords, const QSet<QString>& fKnown)
{
    fWords.removeIf([&](const QString& fWord) { return !fKnown.contains(fWord); });
    return fWords;
}

/// False for no words: what the title does not mention selects nothing.
template <typename TPredicate>
bool HoldsForEvery(const QStringList& fWords, TPredicate fPredicate)
{
    return !fWords.isEmpty() && std::ranges::all_of(fWords, fPredicate);
}

TIntegerList FirstOf(const TIntegerList& fKeys)
{
    return fKeys.isEmpty() ? fKeys : TIntegerList{fKeys.first()};
}

} // namespace

void TCompositionFinder::SetComposer(const QString& fComposer)
{
    oComposer = {};
    const QString fullName = fComposer.trimmed();
    const QString name = SplitAtFirst(fullName, "(", true).Left;
    if (name.isEmpty())
        return;

    const QList<TComposerRow>& composers = oTables.Composers();
    auto found = std::ranges::find(composers, fullName, &TComposerRow::FullName);
    for (const QString& prefix : {name + " (", name}) {
        if (found == composers.end())
            found = std::ranges::find_if(composers, [&](const auto& fRow) { return fRow.FullName.startsWith(prefix); });
    }
    if (found != composers.end())
        oComposer = *found;
}

template <typename TPredicate>
TIntegerList TCompositionFinder::Select(TPredicate fPredicate)
{
    TIntegerList keys;
    for (const TCompositionRow& work : oTables.Compositions(oComposer.NDX)) {
        if (fPredicate(work))
            keys.append(work.NDX);
    }
    return keys;
}

TIntegerList TCompositionFinder::CompositionsIndexes(const QString& fTitle)
{
    if (const QStringList numbers = CatalogNumbersInTitle(fTitle, oComposer); !numbers.isEmpty())
        return FirstOf(Select([&](const TCompositionRow& fWork) { return numbers.contains(fWork.CatalogNumber); }));

    TIntegerList keys = ByOpus(OpusInTitle(fTitle));
    if (const QString number = WorkWithoutOpusInTitle(fTitle, oComposer.NDX); keys.isEmpty() && !number.isEmpty())
        keys = FirstOf(Select([&](const TCompositionRow& fWork) { return fWork.WoO && fWork.Opus == number; }));
    return keys.isEmpty() ? ByDescription(fTitle) : keys;
}

TIntegerList TCompositionFinder::ByOpus(const QString& fOpus)
{
    if (fOpus.isEmpty())
        return {};
    const QStringList spellings{fOpus, RegexReplace("/(?=[1-9])", fOpus, "/0")};
    const TIntegerList exact =
        Select([&](const TCompositionRow& fWork) { return !fWork.WoO && spellings.contains(fWork.Opus); });
    if (!exact.isEmpty())
        return exact;
    const QString set = fOpus + '/';
    return Select([&](const TCompositionRow& fWork) { return !fWork.WoO && fWork.Opus.startsWith(set); });
}

TIntegerList TCompositionFinder::ByDescription(const QString& fTitle)
{
    const QString key = KeyInTitle(fTitle);
    const QString rank = RankInTitle(fTitle);
    const QStringList ranks{rank, PadTwoDigits(rank), PadThreeDigits(rank)};
    const QStringList words = WordsOfTitle(fTitle);
    const QStringList instruments = KnownWords(words, oTables.Instruments());
    const QStringList terms = KnownWords(words, oTables.MusicalTerms());

    std::array<TIntegerList, escNickName + 1> found;
    found[escTonality] = Select([&](const TCompositionRow& fWork) { return !key.isEmpty() && fWork.Tonality == key; });
    found[escRanking] =
        Select([&](const TCompositionRow& fWork) { return !rank.isEmpty() && ranks.contains(fWork.RankNumber); });
    found[escInstruments] = Select([&](const TCompositionRow& fWork) {
        return HoldsForEvery(instruments, [&](const QString& fOne) { return ListHolds(fWork.Instruments, fOne); });
    });
    found[escName] = Select([&](const TCompositionRow& fWork) {
        return HoldsForEvery(terms, [&](const QString& fTerm) {
            return fWork.ShortName.contains(fTerm) || fWork.TypeComposition.contains(fTerm);
        });
    });
    found[escShortNames] = ByName(&TCompositionRow::ShortName, fTitle, words);
    found[escNickName] = ByName(&TCompositionRow::NickName, fTitle, words);

    TIntegerList common;
    common.IntersectArray(found);
    return common;
}

TIntegerList TCompositionFinder::ByName(QString TCompositionRow::*fColumn, const QString& fTitle,
                                        const QStringList& fWords)
{
    const QString title = fTitle.toUpper();
    const TIntegerList whole =
        Select([&](const TCompositionRow& fWork) { return !title.isEmpty() && fWork.*fColumn == title; });
    if (!whole.isEmpty())
        return whole;
    return Select([&](const TCompositionRow& fWork) {
        return std::ranges::any_of(fWords, [&](const QString& fWord) { return ListHolds(fWork.*fColumn, fWord); });
    });
}

QString TCompositionFinder::Translate(const QString& fComposition)
{
    if (Language == "EN")
        return fComposition;
    QList<TCompositionPart> parts = SplitCodedComposition(fComposition);
    for (auto& [letter, value] : parts) {
        if (letter == 'I' || letter == 'K' || letter == 'N')
            value = TranslateWords(letter, value);
    }
    return JoinCodedComposition(parts);
}

QString TCompositionFinder::TranslateWords(QChar fKind, const QString& fText)
{
    if (const QString whole = oTables.Translation(Language, fKind, fText); !whole.isEmpty())
        return whole;

    QStringList words = SplitToList(fText, " ");
    for (QString& word : words) {
        // An instrument may carry a count: "violin(2)".
        const qsizetype length = fKind == 'I' && word.contains('(') ? word.indexOf('(') : word.size();
        if (const QString translated = oTables.Translation(Language, fKind, word.left(length)); !translated.isEmpty())
            word.replace(0, length, translated);
    }
    return words.join(' ');
}

} // namespace quorlin
