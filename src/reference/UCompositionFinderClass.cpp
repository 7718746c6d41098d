#include "reference/UCompositionFinderClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "reference/UCodedComposition.h"
#include "reference/UTitleParser.h"

#include <QRegularExpression>
#include <QStringTokenizer>

#include <limits>
#include <ranges>

namespace quorlin {

namespace {

/// What a key that the title and the work share adds to the work's score.
constexpr int KeyPoints = 2;

/// How a number of the title and the work's number of that kind go together.
enum class TFit {
    Absent,      // the title has none
    Unknown,     // the work has none
    Exact,       // the same
    ItemOfSet,   // the title names the set, the work is one of its pieces: "Op. 10" and op10/3
    SetOfItem,   // the title names a piece, the work is its set: "Op. 10 No. 3" and op10
    Variant,     // the title leaves out the letter of the work's opus: "Op. 81" and op81a
    Contradicts, // another number
};

/// A number and the number of the piece in it: "935" and "1" of "935/01".
struct TNumber
{
    QString Main;
    QString Sub;
};

TNumber SplitNumber(const QString& fNumber)
{
    auto [main, sub] = SplitAtFirst(fNumber, "/", true);
    while (sub.size() > 1 && sub.startsWith('0'))
        sub.remove(0, 1);
    return {main, sub};
}

TFit FitNumber(const QStringList& fSpellings, const QString& fWorks)
{
    if (fSpellings.isEmpty())
        return TFit::Absent;
    if (fWorks.isEmpty())
        return TFit::Unknown;
    const TNumber work = SplitNumber(fWorks);
    for (const QString& spelling : fSpellings) {
        const TNumber title = SplitNumber(spelling);
        if (title.Main.compare(work.Main, Qt::CaseInsensitive) != 0)
            continue;
        if (title.Sub == work.Sub)
            return TFit::Exact;
        if (title.Sub.isEmpty())
            return TFit::ItemOfSet;
        if (work.Sub.isEmpty())
            return TFit::SetOfItem;
    }
    return TFit::Contradicts;
}

/// "Op. 81" may be the sonata op81a, "Les Adieux", as often as another work of the number, op81b; a ballet's opus
/// is not that of its suite.
bool IsLetteredVariant(const QString& fTitle, const QString& fWorks)
{
    const TNumber title = SplitNumber(fTitle);
    const TNumber work = SplitNumber(fWorks);
    return !title.Main.isEmpty() && title.Main.back().isDigit() && work.Main.size() == title.Main.size() + 1 &&
           work.Main.startsWith(title.Main) && work.Main.back().isLetter() &&
           (title.Sub.isEmpty() || title.Sub == work.Sub);
}

/// A work without opus number has its number where others have their opus.
TFit FitOpus(const QString& fTitle, bool fTitleIsWoO, const TCompositionRow& fWork)
{
    if (fTitle.isEmpty())
        return TFit::Absent;
    if (fWork.Opus.isEmpty())
        return TFit::Unknown;
    if (fWork.WoO != fTitleIsWoO)
        return TFit::Contradicts;
    const TFit fit = FitNumber({fTitle}, fWork.Opus);
    return fit == TFit::Contradicts && IsLetteredVariant(fTitle, fWork.Opus) ? TFit::Variant : fit;
}

QString SubNumber(const QString& fNumber)
{
    return SplitNumber(fNumber).Sub;
}

bool IsNumberWord(const QString& fWord)
{
    static const QRegularExpression number(R"(\A(\d+\w{0,2}|(XC|XL|L?X{0,3})(IX|IV|V?I{0,3}))\z)");
    return !fWord.isEmpty() && number.match(fWord).hasMatch();
}

/// "Impromptus D 899 & D 935", "Cello Suites, BWV 1007-1012": a second catalogue number of the composer, or a range.
bool NamesSeveralCatalogNumbers(const QString& fTitle, const TComposerRow& fComposer, const QStringList& fFirst)
{
    const QString text = CatalogTextInTitle(fTitle, fComposer);
    if (text.isEmpty())
        return false;
    const QString rest = fTitle.mid(fTitle.indexOf(text) + text.size());
    // Not a movement after a dash, "BWV 1041 - 1. Allegro", "BWV 4 - 5 Versus IV": a range ends on a number greater
    // than the last of the catalogue's, "JB 1:112", and no word follows it.
    static const QRegularExpression range(R"(\A\s*[-–—]\s*(\d{1,4})(?![\d.])(?!\s*\p{L}))");
    static const QRegularExpression digits(R"(\d+(?!.*\d))");
    if (const QRegularExpressionMatch match = range.match(rest); match.hasMatch()) {
        const QRegularExpressionMatch last = digits.match(text);
        if (last.hasMatch() && match.captured(1).toInt() > last.captured().toInt())
            return true;
    }
    // The same work again, with the number of one of its pieces, "BWV 147: Jesus bleibet meine Freude (BWV 147/10)",
    // or by a later numbering with a letter, "K. 331 (K. 300i)", is no other work.
    const auto isOtherWork = [&fFirst](const QString& fNumber) {
        const QString main = SplitNumber(fNumber).Main;
        if (main.isEmpty() || main.back().isLetter())
            return false;
        return std::none_of(fFirst.begin(), fFirst.end(), [&main](const QString& fFirstNumber) {
            return SplitNumber(fFirstNumber).Main.compare(main, Qt::CaseInsensitive) == 0;
        });
    };
    const QStringList second = CatalogNumbersInTitle(rest, fComposer);
    return std::any_of(second.begin(), second.end(), isOtherWork);
}

} // namespace

/// What a title says of its work.
struct TCompositionFinder::TFacts
{
    QStringList Catalog; // the spellings of its number
    QString Opus;        // "027/02"
    QString WoO;         // "059"
    TTitleKey Key;
    QString Rank;
    QSet<QString> Terms;       // word keys
    QSet<QString> Instruments; // word keys
    /// The words by which it names its work, each with its keys.
    QList<std::pair<QString, QStringList>> Words;
    /// All its words but the numbers, as TReferenceTables::PlainWords gives them: "LES PRELUDES".
    QString Plain;
    /// Numbers that stand alone, neither opus, catalogue number nor number in a set: "104" of "Petrarch Sonnet 104".
    QStringList Numbers;
    bool NamesSeveral = false;
    /// The small words that the title's words left out: "Ich" and "dich" of "Ich liebe dich".
    int SmallWords = 0;
    /// The keys of each of them.
    QList<QStringList> SmallWordKeys;
};

/// How well a work fits a title.
struct TCompositionFinder::TScore
{
    bool Contradicts = false;
    int Points = 0;
    TFit Catalog = TFit::Absent;
    TFit Opus = TFit::Absent;
    TFit WoO = TFit::Absent;
    bool KeyConfirmed = false;
    bool RankConfirmed = false;
    /// A number, key or rank of the title that the work lacks.
    bool Unconfirmed = false;
    QSet<QString> Covered; // words of the title
    QStringList Uncovered;

    bool FitsAs(TFit fFit) const { return Catalog == fFit || Opus == fFit || WoO == fFit; }
    int Confirmations() const
    {
        return int(FitsAs(TFit::Exact)) + int(KeyConfirmed) + int(RankConfirmed) + int(!Covered.isEmpty());
    }
};

void TCompositionFinder::SetComposer(const QString& fComposer)
{
    oComposers = oTables.ComposersOfName(fComposer);
}

TCompositionFinder::TFacts TCompositionFinder::ReadFacts(const QString& fTitle, const TComposerRow& fComposer)
{
    TFacts facts;
    facts.Catalog = CatalogNumbersInTitle(fTitle, fComposer);
    facts.Opus = OpusInTitle(fTitle).remove(" Posth");
    facts.WoO = facts.Opus.isEmpty() ? WorkWithoutOpusInTitle(fTitle, fComposer.NDX) : QString();
    facts.Key = KeyFactInTitle(fTitle);
    facts.NamesSeveral = NamesSeveralWorks(fTitle) || NamesSeveralCatalogNumbers(fTitle, fComposer, facts.Catalog);

    // A "No." that belongs to the opus or to the catalogue number is no number in a set, nor its "XVI" a word, nor
    // "WoO59" a word that names another work.
    QString rest = fTitle;
    for (const QString& number : {CatalogTextInTitle(fTitle, fComposer), OpusTextInTitle(fTitle),
                                  facts.WoO.isEmpty() ? QString() : WorkWithoutOpusTextInTitle(fTitle)}) {
        if (!number.isEmpty())
            rest.remove(number);
    }
    facts.Rank = RankInTitle(rest);
    facts.Plain = TReferenceTables::PlainWords(rest);
    static const QRegularExpression rank(R"((?i)(\bno|\bnr|n°|nº|\bn(?=\.)|#)\.?\s?\d{1,3}\b)");
    static const QRegularExpression number(R"((?<![\w/:.-])\d{1,4}(?![\w/:.-]))");
    for (QRegularExpressionMatchIterator found = number.globalMatch(QString(rest).remove(rank)); found.hasNext();)
        facts.Numbers.append(QString::number(found.next().captured().toInt()));

    const QSet<QString>& instruments = oTables.InstrumentKeys();
    const QSet<QString>& terms = oTables.TermKeys();
    const QSet<QString> smallWords = oTables.SmallWordKeys() + oTables.KeysOfWords(fComposer.CatalogInit);
    // A word that may name a movement, "Prelude", names the work where "and" joins it to a word of a name: "Prelude
    // and Nocturne". Two such words, "Allegro non troppo e molto maestoso", still name a movement.
    static const QRegularExpression joined(R"((*UCP)(?<!\w)(\p{L}{3,})\s+(?:and|et|und|e|y|&)\s+(\p{L}{3,})(?!\w))",
                                           QRegularExpression::CaseInsensitiveOption);
    QSet<QString> namingWords;
    for (QRegularExpressionMatchIterator found = joined.globalMatch(rest); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        const auto isSmall = [&](const QString& fWord) {
            return std::ranges::any_of(oTables.WordKeys(fWord),
                                       [&](const QString& fKey) { return smallWords.contains(fKey); });
        };
        if (isSmall(match.captured(1)) != isSmall(match.captured(2)))
            namingWords << match.captured(1).toUpper() << match.captured(2).toUpper();
    }
    static const QRegularExpression separators(R"([^\p{L}\p{N}]+)");
    for (const QString& word : rest.split(separators, Qt::SkipEmptyParts)) {
        const QStringList keys = oTables.WordKeys(word);
        const auto isIn = [&](const QSet<QString>& fSet) {
            return std::ranges::any_of(keys, [&](const QString& fKey) { return fSet.contains(fKey); });
        };
        if (word.size() < 2 || IsNumberWord(word.toUpper()))
            continue;
        if (isIn(smallWords) && !namingWords.contains(word.toUpper())) {
            ++facts.SmallWords;
            facts.SmallWordKeys.append(keys);
            continue;
        }
        // The key that the list holds: of "Etüde", "ETUDE" and not "ETUEDE"; of "Sonatas", "SONATA".
        const auto keyIn = [&](const QSet<QString>& fSet) {
            return *std::ranges::find_if(keys | std::views::reverse,
                                         [&](const QString& fKey) { return fSet.contains(fKey); });
        };
        if (isIn(instruments))
            facts.Instruments.insert(keyIn(instruments));
        else if (isIn(terms))
            facts.Terms.insert(keyIn(terms));
        else if (std::ranges::find(facts.Words, keys, &std::pair<QString, QStringList>::second) == facts.Words.end())
            facts.Words.append({word.toUpper(), keys});
    }
    return facts;
}

TCompositionFinder::TScore TCompositionFinder::Score(const TFacts& fFacts, const TCompositionRow& fWork)
{
    TScore score;
    score.Catalog = FitNumber(fFacts.Catalog, fWork.CatalogNumber);
    score.Opus = FitOpus(fFacts.Opus, false, fWork);
    score.WoO = FitOpus(fFacts.WoO, true, fWork);
    score.Contradicts = score.FitsAs(TFit::Contradicts);
    // A lettered opus that the title names without its letter is offered, never written.
    score.Unconfirmed = score.FitsAs(TFit::Unknown) || score.FitsAs(TFit::Variant);
    score.Points =
        10 * (int(score.Catalog == TFit::Exact) + int(score.Opus == TFit::Exact) + int(score.WoO == TFit::Exact)) +
        4 * (int(score.Catalog == TFit::ItemOfSet) + int(score.Opus == TFit::ItemOfSet) +
             int(score.Opus == TFit::Variant) + int(score.WoO == TFit::Variant)) +
        3 * (int(score.Catalog == TFit::SetOfItem) + int(score.Opus == TFit::SetOfItem));

    if (!fFacts.Key.IsEmpty()) {
        const auto [head, mode] = SplitAtFirst(fWork.Tonality, "-", true);
        if (head.isEmpty()) {
            score.Unconfirmed = true;
        } else if (head.compare(fFacts.Key.Head, Qt::CaseInsensitive) != 0 ||
                   (!fFacts.Key.Mode.isEmpty() && !mode.isEmpty() && mode != fFacts.Key.Mode)) {
            score.Contradicts = true;
        } else {
            score.KeyConfirmed = true;
        }
    }

    if (!fFacts.Rank.isEmpty()) {
        if (!fWork.RankNumber.isEmpty()) {
            score.RankConfirmed = fWork.RankNumber.toInt() == fFacts.Rank.toInt();
            // "Petrarch Sonnet No. 47" counts in the work's own name, "Sonetto 47 del Petrarca", not in its set.
            const bool isInName = oTables.KeysOfWork(fWork).Names.contains(fFacts.Rank);
            score.Contradicts |= !score.RankConfirmed && !isInName;
            score.Unconfirmed |= !score.RankConfirmed && isInName;
        } else {
            // Rows of a set may carry their number in the opus or catalogue number alone: "Impromptu No. 3". That is
            // the piece's place in its set, and so its number only where the set is of the kind that the title
            // names: the first of the Lyric Pieces, Op. 47, a "Valse-Impromptu", is no "Waltz No. 1".
            QSet<QString> named = fFacts.Terms;
            for (const auto& [word, keys] : fFacts.Words)
                named.unite(QSet<QString>(keys.begin(), keys.end()));
            const bool isSetOfTheKind =
                named.isEmpty() || named.intersects(oTables.KeysOfWords(oTables.KeysOfWork(fWork).Name));
            const QString rank = fFacts.Rank;
            score.RankConfirmed =
                isSetOfTheKind && (SubNumber(fWork.Opus) == rank || SubNumber(fWork.CatalogNumber) == rank);
            // Without the set's own number, the title must name all of the set's kind: "Étude No. 3" may be the third
            // of another set than the Études-tableaux, Op. 39, while "Melody No. 2" names the second Melody.
            const QSet<QString> common = oTables.SmallWordKeys() + oTables.TermKeys() + oTables.InstrumentKeys();
            const bool namesTheKind = std::ranges::all_of(
                oTables.KeysOfWork(fWork).Name.split(' ', Qt::SkipEmptyParts), [&](const QString& fWord) {
                    const QStringList keys = oTables.WordKeys(fWord); // a copy: the next call may add keys
                    const auto isIn = [&](const QSet<QString>& fSet) {
                        return std::ranges::any_of(keys, [&](const QString& fKey) { return fSet.contains(fKey); });
                    };
                    return fWord.size() < 2 || IsNumberWord(fWord) || isIn(named) || isIn(common);
                });
            const bool namesTheSet = FitOpus(fFacts.Opus, false, fWork) == TFit::ItemOfSet ||
                                     FitNumber(fFacts.Catalog, fWork.CatalogNumber) == TFit::ItemOfSet;
            score.Unconfirmed |= !score.RankConfirmed || !(namesTheSet || namesTheKind);
        }
    }
    score.Points += KeyPoints * int(score.KeyConfirmed) + 2 * int(score.RankConfirmed);

    const TReferenceTables::TWorkKeys& workKeys = oTables.KeysOfWork(fWork);
    // A title that names a kind or an instrument excludes the works that are of other kinds, or for others alone;
    // except the work whose number it gives: an arrangement keeps the number of what it arranges, and "BWV 565 (arr.
    // for guitar)" is still the organ toccata, offered rather than written.
    const bool isNumbered = score.FitsAs(TFit::Exact);
    for (const auto& [named, listed] :
         {std::pair{&fFacts.Terms, &workKeys.Terms}, std::pair{&fFacts.Instruments, &workKeys.Instruments}}) {
        if (named->isEmpty() || listed->isEmpty())
            continue;
        if (!named->intersects(*listed)) {
            (isNumbered ? score.Unconfirmed : score.Contradicts) = true;
            continue;
        }
        score.Points += 1 + int(listed->contains(*named));
    }
    // A work of no kind may still be of the one the title names by its name, "Polonaise-Fantaisie"; where its name
    // does not say so either, the kind is a fact that it leaves open: "Symphony No. 2" is not "Melody, Op. 3 No. 2".
    if (!fFacts.Terms.isEmpty() && workKeys.Terms.isEmpty() && !fFacts.Terms.intersects(workKeys.Names))
        score.Unconfirmed = true;
    // A work of some of the kinds that the title names is not known to be of all: a violin sonata is no "Trio Sonata".
    if (!workKeys.Terms.isEmpty() && !workKeys.Terms.contains(fFacts.Terms))
        score.Unconfirmed = true;
    // The same for an instrument: a concerto "for strings", whose strings are none of the instruments known here,
    // is not the "Guitar Concerto in D major".
    if (!fFacts.Instruments.isEmpty() && workKeys.Instruments.isEmpty() &&
        !fFacts.Instruments.intersects(workKeys.Names))
        score.Unconfirmed = true;

    const QSet<QString>& workWords = workKeys.Names;
    for (const auto& [word, keys] : fFacts.Words) {
        if (std::ranges::any_of(keys, [&](const QString& fKey) { return workWords.contains(fKey); }))
            score.Covered.insert(word);
        else
            score.Uncovered.append(word);
    }
    // A number that stands alone picks one out of the works that the title's words name, "Sonetto 104 del
    // Petrarca" of the three sonnets, but names no work by itself.
    if (!score.Covered.isEmpty()) {
        for (const QString& number : fFacts.Numbers) {
            if (workWords.contains(number))
                score.Covered.insert(number);
        }
    }
    // A name made of small words alone, "Les préludes", is named by the whole title. A single one, "Prelude", names
    // a movement as often.
    if (fFacts.Plain.contains(' ') && fFacts.Plain == workKeys.Name)
        score.Covered.insert(fFacts.Plain);
    score.Points += 2 * static_cast<int>(std::min<qsizetype>(score.Covered.size(), 3));
    return score;
}

TCompositionFinder::TFound TCompositionFinder::FindAmong(const TFacts& fFacts, const QList<TCompositionRow>& fWorks)
{
    QList<std::pair<const TCompositionRow*, TScore>> pool;
    int best = 0;
    for (const TCompositionRow& work : fWorks) {
        TScore score = Score(fFacts, work);
        if (score.Contradicts)
            continue;
        best = std::max(best, score.Points);
        pool.append({&work, std::move(score)});
    }
    if (best == 0)
        return {};
    QList<std::pair<const TCompositionRow*, TScore>> chosen;
    std::ranges::copy_if(pool, std::back_inserter(chosen),
                         [&](const auto& fOne) { return fOne.second.Points == best; });

    // The most specific row that the title names: a piece of the chosen set that the title names by more than the
    // set's number, "Kinderszenen, Op. 15: Träumerei".
    bool isPieceOfChosenSet = false;
    if (chosen.size() == 1) {
        const auto& [set, setScore] = chosen.first();
        const auto isPieceOfSet = [&](const TCompositionRow& fWork) {
            const bool byOpus = !set->Opus.isEmpty() && SubNumber(set->Opus).isEmpty() && fWork.WoO == set->WoO &&
                                SplitNumber(fWork.Opus).Main == set->Opus && !SubNumber(fWork.Opus).isEmpty();
            const bool byCatalog = !set->CatalogNumber.isEmpty() && SubNumber(set->CatalogNumber).isEmpty() &&
                                   SplitNumber(fWork.CatalogNumber).Main == set->CatalogNumber &&
                                   !SubNumber(fWork.CatalogNumber).isEmpty();
            return byOpus || byCatalog;
        };
        QList<std::pair<const TCompositionRow*, TScore>> pieces;
        for (const auto& [work, score] : std::as_const(pool)) {
            const bool saysMore = (score.KeyConfirmed && !setScore.KeyConfirmed) ||
                                  (score.RankConfirmed && !setScore.RankConfirmed) ||
                                  !(score.Covered - setScore.Covered).isEmpty();
            if (saysMore && isPieceOfSet(*work)) {
                TScore asPiece = score;
                asPiece.Covered.unite(setScore.Covered);
                asPiece.Uncovered.removeIf([&](const QString& fWord) { return setScore.Covered.contains(fWord); });
                asPiece.Unconfirmed = false;
                pieces.append({work, asPiece});
            }
        }
        if (!pieces.isEmpty()) {
            const int most =
                std::ranges::max(pieces, {}, [](const auto& fOne) { return fOne.second.Points; }).second.Points;
            pieces.removeIf([&](const auto& fOne) { return fOne.second.Points != most; });
            // A title that fits several pieces alike, "Deux poèmes, Op. 63", may as well mean the whole set.
            if (pieces.size() > 1)
                pieces.prepend(chosen.first());
            chosen = pieces;
            isPieceOfChosenSet = true;
        }
    }

    // Words that the one work chosen lacks may name another, "Spring" after "The Four Seasons" the concerto that the
    // set's row does not hold: those that have the most of them are offered with it.
    if (chosen.size() == 1 && !isPieceOfChosenSet && !chosen.first().second.Uncovered.isEmpty()) {
        // Copies: the list of the chosen grows below.
        const QStringList lacking = chosen.first().second.Uncovered;
        const TCompositionRow* const first = chosen.first().first;
        const auto named = [&](const TScore& fScore) {
            return std::ranges::count_if(lacking, [&](const QString& fWord) { return fScore.Covered.contains(fWord); });
        };
        const qsizetype most = std::ranges::max(pool | std::views::transform([&](const auto& fOne) {
                                                    return fOne.first == first ? 0 : named(fOne.second);
                                                }));
        for (const auto& [work, score] : std::as_const(pool)) {
            if (most > 0 && work != first && named(score) == most)
                chosen.append({work, score});
        }
    }

    TFound found;
    for (const auto& [work, score] : std::as_const(chosen))
        found.Keys.append(work->NDX);
    std::ranges::sort(found.Keys);
    if (chosen.size() != 1 || fFacts.NamesSeveral)
        return found;

    // Written without a question only when no part of the title may mean another work: every word of it is the
    // work's, "Träumerei" after "Kinderszenen, Op. 15" as much as "Dante" before "Sonata".
    const TScore& score = chosen.first().second;
    const int confirmations = score.Confirmations();
    const bool pinsThePiece = !score.FitsAs(TFit::ItemOfSet) || isPieceOfChosenSet || confirmations > 0;
    // A key picks nothing out among works that may have it but carry none: "Sonata in E minor" of a composer whose
    // sonatas have their keys in part.
    const TCompositionRow* const pick = chosen.first().first;
    const bool isKeyOpen = score.KeyConfirmed && std::ranges::any_of(pool, [&](const auto& fOther) {
                               return fOther.first != pick && fOther.first->Tonality.isEmpty() &&
                                      fOther.second.Points + KeyPoints >= score.Points;
                           });
    // A title mostly of small words that meets one word of a longer name, "Ich liebe dich" and "Die Liebe der
    // Danae", says too little of the work to be written as it.
    const auto ownWordsOfName = [&] {
        const QSet<QString>& small = oTables.SmallWordKeys();
        return std::ranges::count_if(
            oTables.KeysOfWork(*pick).Name.split(' ', Qt::SkipEmptyParts), [&](const QString& fWord) {
                return !IsNumberWord(fWord) && !std::ranges::any_of(oTables.WordKeys(fWord), [&](const QString& fKey) {
                    return small.contains(fKey);
                });
            });
    };
    const bool isTooSlight = confirmations == 1 && score.Covered.size() == 1 && fFacts.SmallWords > 1 &&
                             fFacts.SmallWords >= fFacts.Words.size() && ownWordsOfName() > 1;
    // A title that says nothing but a few words, "Fugue", "Song" or "Theme and Variations", names a kind of piece more
    // often than the one work whose longer name holds them, "Große Fuge", "Variations on a Swiss Song" or "Variations
    // on a Theme of Frank Bridge". A title of one word must be the only word of the work's name or nickname,
    // "Träumerei", "Le cygne"; one of more may leave out one word of it, "Six Moments musicaux".
    const bool isKindAlone = confirmations == 1 && !fFacts.Words.isEmpty() && !score.Covered.isEmpty() &&
                             WordsLackingFromName(fFacts, *pick) > (fFacts.Words.size() == 1 ? 0 : 1);
    // A title that names one piece of a set by its name and another by its number contradicts itself: in
    // "Prelude, Op. 3 No. 3" No. 3 is the Mélodie, and the Prelude No. 2.
    QList<QStringList> titleKeys = fFacts.SmallWordKeys;
    for (const auto& [word, keys] : fFacts.Words)
        titleKeys.append(keys);
    const auto holdsTitlesWord = [&](const TCompositionRow& fWork) {
        const QSet<QString>& names = oTables.KeysOfWork(fWork).Names;
        return std::ranges::any_of(titleKeys, [&](const QStringList& fKeys) {
            return std::ranges::any_of(fKeys, [&](const QString& fKey) { return names.contains(fKey); });
        });
    };
    const auto isOfTheSameSet = [&](const TCompositionRow& fWork) {
        const auto sameSet = [](const QString& fOne, const QString& fOther) {
            return !SubNumber(fOne).isEmpty() && !SubNumber(fOther).isEmpty() &&
                   SplitNumber(fOne).Main == SplitNumber(fOther).Main;
        };
        return &fWork != pick && fWork.WoO == pick->WoO &&
               (sameSet(fWork.Opus, pick->Opus) || sameSet(fWork.CatalogNumber, pick->CatalogNumber));
    };
    const bool namesAnotherPiece = !holdsTitlesWord(*pick) && std::ranges::any_of(fWorks, [&](const auto& fWork) {
        return isOfTheSameSet(fWork) && holdsTitlesWord(fWork);
    });
    // A title of movement words and a key alone, "Minuet in G minor", may mean any piece in that key that the data
    // lacks: the work must hold one of those words, as Albinoni's Adagio holds "Adagio in G minor".
    const TReferenceTables::TWorkKeys& pickKeys = oTables.KeysOfWork(*pick);
    const bool restsOnTheKey =
        fFacts.Words.isEmpty() && fFacts.Terms.isEmpty() && fFacts.Instruments.isEmpty() &&
        !score.FitsAs(TFit::Exact) && std::ranges::none_of(fFacts.SmallWordKeys, [&](const QStringList& fKeys) {
            return std::ranges::any_of(fKeys, [&](const QString& fKey) { return pickKeys.Names.contains(fKey); });
        });
    found.Sure = !restsOnTheKey && confirmations > 0 && pinsThePiece && !score.FitsAs(TFit::SetOfItem) &&
                 !score.Unconfirmed && score.Uncovered.isEmpty() && !isKeyOpen && !isTooSlight && !isKindAlone &&
                 !namesAnotherPiece;
    return found;
}

int TCompositionFinder::WordsLackingFromName(const TFacts& fFacts, const TCompositionRow& fWork)
{
    // A kind counts as a word of the name unless the title names it too: "Italian" is not all of "Italian Concerto".
    const QSet<QString> common = oTables.SmallWordKeys() + oTables.InstrumentKeys() + fFacts.Terms;
    static const QRegularExpression separators(R"([^\p{L}\p{N}]+)");
    // A part counts only where it holds a word of the title: "Cantata" is no name that "Gloria" may be all of.
    const auto lacking = [&](const QString& fText) -> std::optional<int> {
        int count = 0;
        bool holdsTitlesWord = false;
        for (const QString& word : fText.split(separators, Qt::SkipEmptyParts)) {
            const QStringList keys = oTables.WordKeys(word); // a copy: the next call may add keys
            const auto isAny = [&](const auto& fKeys) {
                return std::ranges::any_of(keys, [&](const QString& fKey) { return fKeys.contains(fKey); });
            };
            const bool isTitles =
                std::ranges::any_of(fFacts.Words, [&](const auto& fWord) { return isAny(fWord.second); });
            // As the title's words, a letter alone counts for none: the "l" of "l'après-midi".
            count += int(word.size() > 1 && !IsNumberWord(word.toUpper()) && !isAny(common) && !isTitles);
            holdsTitlesWord |= isTitles;
        }
        return holdsTitlesWord ? std::optional(count) : std::nullopt;
    };
    int fewest = std::numeric_limits<int>::max();
    for (const auto& [letter, value] : SplitCodedComposition(fWork.FullName)) {
        if (letter == 'N' || letter == 'K')
            fewest = std::min(fewest, lacking(value).value_or(fewest));
    }
    return fewest;
}

TCompositionFinder::TFound TCompositionFinder::Find(const QString& fTitle)
{
    TFound found;
    for (const TComposerRow& composer : std::as_const(oComposers)) {
        const TFound own = FindAmong(ReadFacts(fTitle, composer), oTables.Compositions(composer.NDX));
        found.Keys.append(own.Keys);
        found.Sure = own.Sure;
    }
    // While the composer is open, so is the work.
    found.Sure &= oComposers.size() == 1;
    return found;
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
