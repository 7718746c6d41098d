/*
 * Runs a list of titles through cleaning, one track at a time, and counts for each author how the
 * outcomes agree with an answer key. RunBlindSet reads the answers first, since a title without
 * one is passed over, and then shares one request manager and one judge among the titles. Clean
 * reduces a run to the work it wrote or the works it offered, and the judge compares those with
 * the surname and facts of the answer. Judgements have three values: right, wrong, or nothing when
 * there is no basis to decide, and the last is counted apart so that it does not pass for an
 * error.
 */
#include "UBlindSet.h"

#include "foundation/UMyText.h"
#include "foundation/UMyXMLClass.h"
#include "library/database/UDBObjectClass.h"
#include "platform/desktop/UFileSystem.h"
#include "reference/UCodedComposition.h"
#include "reference/URequestManagerClass.h"
#include "reference/cleaning/UTagCleaner2Class.h"
#include "support/UAudioFixtures.h"

#include <QRegularExpression>

namespace quorlin::test {

namespace {

// One answer, split at its bars. "work | Beethoven | op27/2 | c#" gives the kind, the surname and
// two facts; a kind without a surname leaves the other fields empty.
struct TAnswerKey
{
    QString Kind; // "work", "name", "several" or "none"
    QString Surname;
    // For "name" only the first entry is read, as the usual name; for "work" each entry is a fact
    // of its own.
    QStringList Facts;
};

// A file that cannot be read gives an empty list, just as an empty file does. Fields are not
// trimmed here, so callers do that. Only a # in the first column marks a remark, which is why a
// fact such as #21 further along its line is kept.
QList<QStringList> TabbedLines(const QString& fPath)
{
    QList<QStringList> lines;
    const auto bytes = ReadWholeFile(fPath);
    for (QString line : QString::fromUtf8(bytes.value_or(QByteArray())).split('\n')) {
        line.remove('\r');
        if (!line.trimmed().isEmpty() && !line.startsWith('#'))
            lines.append(line.split('\t'));
    }
    return lines;
}

// Brings text to a form in which spelling variants compare equal: "Dvořák" becomes "DVORAK".
// Decomposing after RemoveDiacritics splits off the accents that are still there as marks, which
// the pattern then deletes.
QString Plain(const QString& fText)
{
    return RegexReplace(R"(\p{M})", RemoveDiacritics(fText).normalized(QString::NormalizationForm_D), {}).toUpper();
}

// Splits at anything that is neither letter nor digit, so "Saint-Saëns" gives SAINT and SAENS, and
// a hyphen or a space between the names makes no difference.
QStringList PlainWords(const QString& fText)
{
    static const QRegularExpression separators(R"([^\p{L}\p{N}]+)");
    return Plain(fText).split(separators, Qt::SkipEmptyParts);
}

/// "0935/01" and "935/1" are one number.
QString WithoutLeadingZeros(const QString& fNumber)
{
    // Spaces and dots go first, so that zeros behind them are seen at the start of a number. The
    // pattern takes only zeros that no digit precedes and a digit follows: 100 keeps its zeros,
    // and a lone 0 stays.
    return RegexReplace(R"((?<!\d)0+(?=\d))", Plain(fNumber).remove(' ').remove('.'), {});
}

// The first part with the letter wins. An absent part and an empty one both give an empty string,
// which HasFact takes to mean that the work's row says nothing of the kind.
QString Part(const QList<TCompositionPart>& fParts, QChar fLetter)
{
    const auto found = std::ranges::find(fParts, fLetter, &TCompositionPart::Letter);
    return found == fParts.end() ? QString() : found->Value;
}

/// Whether the coded work has the fact; nothing when the fact is of a catalogue that the composer's works do not use.
std::optional<bool> HasFact(const QString& fCoded, const TComposerRow& fComposer, const QString& fFact)
{
    // The form of a fact tells its kind, and the order of the tests matters: a quotation mark,
    // then #, then an opus or WoO number, then a key, and whatever is left is read as a catalogue
    // number.
    const QList<TCompositionPart> parts = SplitCodedComposition(fCoded);
    const QString fact = fFact.trimmed();
    static const QRegularExpression opus(R"(\A(?i)(op|woo)\s?(\d+[a-z]?)(/(\d+))?\z)");
    // The whole fact must match, so "D" is a key while "D 935" falls through to the catalogue.
    static const QRegularExpression key(R"(\A([A-Ga-g])(b|#)?\z)");
    if (fact.startsWith('"')) {
        const QString nickname = Plain(QString(fact).remove('"'));
        // Nicknames are spelt in many ways, "La Follia" and "La Folia": only one that is there says something.
        if (Plain(Part(parts, 'K')).contains(nickname) || Plain(Part(parts, 'N')).contains(nickname))
            return true;
        return std::nullopt;
    }
    // A fact of a kind that the work's row does not give cannot be checked: the other facts decide.
    if (fact.startsWith('#'))
        return Part(parts, 'R').isEmpty() ? std::nullopt
                                          : std::optional(Part(parts, 'R').toInt() == fact.mid(1).toInt());
    if (const QRegularExpressionMatch match = opus.match(fact); match.hasMatch()) {
        const bool isWoO = match.captured(1).compare("woo", Qt::CaseInsensitive) == 0;
        QString coded = Part(parts, 'O');
        if (coded.isEmpty())
            return std::nullopt;
        // A leading brace in the O part marks a WoO number. Opus 80 and WoO 80 are different
        // works, so the two series are compared before the numbers.
        if (coded.startsWith('{') != isWoO)
            return false;
        coded.remove('{');
        // Rebuilds the number without its prefix: "op142/1" gives "142/1". The comparison is of
        // the whole number, so "op27" does not match a work coded as 27/2.
        const QString wanted = match.captured(2) + (match.captured(4).isEmpty() ? "" : '/' + match.captured(4));
        return WithoutLeadingZeros(coded) == WithoutLeadingZeros(wanted);
    }
    if (const QRegularExpressionMatch match = key.match(fact); match.hasMatch()) {
        // The T part spells a flat as f, so "Bb" is looked for as "Bf-M".
        const QString accidental = match.captured(2) == u"b" ? "f" : match.captured(2);
        const QString mode = match.captured(1).at(0).isLower() ? "-m" : "-M";
        if (Part(parts, 'T').isEmpty())
            return std::nullopt;
        return Part(parts, 'T').compare(match.captured(1).toUpper() + accidental + mode, Qt::CaseInsensitive) == 0;
    }
    // "D 935/1" splits into the initials "D" and the number "935/1".
    const auto [initials, number] = SplitAtFirst(fact, " ", true);
    // Other initials than the composer's own say nothing against the work, since the number
    // belongs to a catalogue that its row does not use.
    if (Plain(initials).remove('.') != Plain(fComposer.CatalogInit).remove('.') || Part(parts, 'C').isEmpty())
        return std::nullopt;
    // The number in the C part stands after the tilde; what precedes it is left out of the
    // comparison.
    return WithoutLeadingZeros(SplitAtFirst(Part(parts, 'C'), "~", true).Right) == WithoutLeadingZeros(number);
}

// Decides whether a coded work fits an answer. It reads the whole reference once, when it is made,
// and afterwards needs only its own index.
class TJudge
{
public:
    explicit TJudge(TReferenceTables& fTables)
    {
        for (const TComposerRow& composer : fTables.Composers()) {
            // Works are keyed by their full coded name, which two composers can share, so each
            // name keeps a list of composers.
            for (const TCompositionRow& work : fTables.Compositions(composer.NDX))
                oComposersOf[work.FullName].append(composer);
        }
    }

    /// Whether the coded work is the answer; nothing when the answer gives no fact that can be compared.
    std::optional<bool> IsAnswer(const QString& fCoded, const TAnswerKey& fAnswer) const
    {
        // A coded name that the index lacks, or that belongs only to other composers, ends at the
        // false below. The first composer who fits the surname decides alone.
        for (const TComposerRow& composer : oComposersOf.value(fCoded)) {
            if (!IsComposer(composer, fAnswer.Surname))
                continue;
            // A name that does not match leaves the work unjudged instead of wrong, as the same
            // work may go by another title.
            if (fAnswer.Kind == u"name")
                return HasName(fCoded, fAnswer.Facts.value(0)) ? std::optional(true) : std::nullopt;
            // One contradicted fact is enough for false, whatever the others say. Facts that
            // cannot be checked are passed over: if the key is unknown but the opus agrees, the
            // answer is true, and if no fact could be checked there is no judgement.
            bool anyFact = false;
            for (const QString& fact : fAnswer.Facts) {
                const std::optional<bool> has = HasFact(fCoded, composer, fact);
                if (has && !*has)
                    return false;
                anyFact |= has.has_value();
            }
            return anyFact ? std::optional(true) : std::nullopt;
        }
        return false;
    }

private:
    /// "Saint-Saëns", "Vaughan Williams", "Bach, Johann Sebastian", "Strauss, Johann II".
    static bool IsComposer(const TComposerRow& fComposer, const QString& fAnswer)
    {
        // The years are cut off before the comma splits the name: "Strauss, Johann II (1825-1899)"
        // gives "Strauss" and "Johann II".
        const auto [family, given] = SplitAtFirst(SplitAtFirst(fComposer.FullName, "(", true).Left, ",", true);
        const auto [answerFamily, answerGiven] = SplitAtFirst(fAnswer, ",", true);
        return PlainWords(family) == PlainWords(answerFamily) &&
               std::ranges::all_of(PlainWords(answerGiven),
                                   [&](const QString& fWord) { return PlainWords(given).contains(fWord); });
    }

    /// Most words of the usual name are in the work's name or nickname.
    static bool HasName(const QString& fCoded, const QString& fName)
    {
        static const QStringList unimportant{"THE", "AND", "FOR", "FROM", "OF", "IN", "ON", "NO", "OP"};
        QStringList wanted = PlainWords(fName);
        // Short and common words would match almost any title. "The Rite of Spring" is looked for
        // as RITE and SPRING.
        wanted.removeIf([](const QString& fWord) { return fWord.size() < 3 || unimportant.contains(fWord); });
        const QList<TCompositionPart> parts = SplitCodedComposition(fCoded);
        const QStringList words = PlainWords(Part(parts, 'N') + ' ' + Part(parts, 'K'));
        const auto found = std::ranges::count_if(wanted, [&](const QString& fWord) { return words.contains(fWord); });
        // Half of the words are enough: one of two, or two of three. A name with no words left
        // must be refused explicitly, because zero found of zero wanted would pass the comparison.
        return !wanted.isEmpty() && found * 2 >= wanted.size();
    }

    QHash<QString, QList<TComposerRow>> oComposersOf;
};

/// What cleaning did with one title.
struct TOutcome
{
    QString Written;     // coded; empty when nothing was written without asking
    QStringList Offered; // coded, when it asked
};

// Cleans a single track made of the two tags. Both callbacks write into locals of this function,
// so Process has to finish before it returns.
TOutcome Clean(TRequestManager& fManager, const QString& fComposer, const QString& fTitle)
{
    TTagCleaner2 run;
    run.AudioList = {MakeRecord({{etComposer, fComposer}, {etComposition, fTitle}})};
    run.AudioList[0].AssignAll(false);
    // The same key is used below to fetch the status of the track.
    run.Keys = {1};
    run.TagsToClean = {etComposer, etComposition};
    QStringList answered;
    run.CB_Request = [&](const QString& fRequest) {
        const QByteArray answer = fManager.GetSearch(fRequest);
        // Requests pass through unchanged; only the answers to this kind are also read, to learn
        // the coded names of the works returned.
        if (fRequest.mid(2).startsWith("%I")) {
            TXMLIO xml;
            xml.LoadFromStream(answer);
            for (const QStringList& element : xml.CoreGetValuesAttributes("compositions//composition"))
                answered.append(element.value(1));
        }
        return answer;
    };
    TOutcome outcome;
    // Skips every question, so nothing is written by choice. Only a question about the composition
    // leaves its candidates in the outcome; one about the composer is skipped without a trace.
    run.CB_Pick = [&](const TCleanQuestion& fQuestion) {
        if (fQuestion.Search == ecsComposition) {
            for (const TCleanCandidate& candidate : fQuestion.Candidates)
                outcome.Offered.append(candidate.Detail);
        }
        return TCleanAnswer{TCleanAnswer::TAction::Skip, {}};
    };
    run.Process();
    const auto statuses = run.StatusCollector.GetData(1);
    // A work counts as written only if no composition was asked about, the status says found and
    // exactly one work came back. Otherwise Written stays empty, since it would be unclear which
    // work was taken.
    if (outcome.Offered.isEmpty() && statuses && (*statuses)[ecsComposition] == ecstFound && answered.size() == 1)
        outcome.Written = answered.first();
    return outcome;
}

// One of three gives "33.3 %"; a whole of zero gives a dash instead of a division by zero.
QString Percent(int fPart, int fWhole)
{
    return fWhole == 0 ? "-" : QString::number(100.0 * fPart / fWhole, 'f', 1) + " %";
}

} // namespace

// Adds field by field, so a new figure has to be added here too or the row for all authors will
// leave it at zero.
TBlindFigures TBlindResult::Total() const
{
    TBlindFigures total;
    for (const TBlindFigures& one : ByAuthor) {
        total.Named += one.Named;
        total.WrittenRight += one.WrittenRight;
        total.OfferedRight += one.OfferedRight;
        total.OfferedWithoutIt += one.OfferedWithoutIt;
        total.Nothing += one.Nothing;
        total.WrittenWrong += one.WrittenWrong;
        total.Unjudged += one.Unjudged;
        total.NotOne += one.NotOne;
        total.NotOneWritten += one.NotOneWritten;
    }
    return total;
}

QString TBlindResult::Report() const
{
    QStringList lines{"author: titles naming one work | right work alone | offered among several | offered in all | "
                      "offered without it | nothing | WRONG work written | unjudged || naming several or none | "
                      "a work written"};
    // The total goes into a copy, which keeps it out of ByAuthor, where a later Total would count
    // it twice.
    auto figures = ByAuthor;
    figures.insert("(all)", Total());
    for (const auto& [author, one] : figures.asKeyValueRange()) {
        // Each arg fills the lowest numbers still open, so the order of the calls must follow the
        // columns. The five percentages go in together as %3 to %7.
        lines.append(QString("%1: %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9 || %10 | %11")
                         .arg(author)
                         .arg(one.Named)
                         .arg(Percent(one.WrittenRight, one.Named), Percent(one.OfferedRight, one.Named),
                              Percent(one.Offered(), one.Named), Percent(one.OfferedWithoutIt, one.Named),
                              Percent(one.Nothing, one.Named))
                         .arg(one.WrittenWrong)
                         .arg(one.Unjudged)
                         .arg(one.NotOne)
                         .arg(one.NotOneWritten));
    }
    return lines.join('\n');
}

TBlindResult RunBlindSet(const QString& fTitlesFile, const QString& fAnswersFile, TDBObjectRoot& fReference)
{
    QHash<QString, TAnswerKey> answers;
    for (const QStringList& line : TabbedLines(fAnswersFile)) {
        const QStringList fields = SplitToStrings(line.value(1), "|", true, false);
        // If an id occurs twice, the later line replaces the earlier one.
        answers.insert(line.value(0).trimmed(), {fields.value(0).toLower(), fields.value(1), fields.mid(2)});
    }

    TBlindResult result;
    TRequestManager manager(fReference);
    TReferenceTables tables(fReference.Connection());
    const TJudge judge(tables);
    for (const QStringList& line : TabbedLines(fTitlesFile)) {
        // Titles with too few fields or without an answer are left out of all figures.
        if (line.size() < 4 || !answers.contains(line[0].trimmed()))
            continue;
        const QString id = line[0].trimmed();
        const TAnswerKey& answer = answers[id];
        // Creates the author's figures at zero on the first title.
        TBlindFigures& figures = result.ByAuthor[line[1].trimmed()];
        const TOutcome outcome = Clean(manager, line[2].trimmed(), line[3].trimmed());
        const QString what = id + ' ' + line[1] + " | " + line[2] + " | " + line[3] + " | answer: " +
                             QStringList{answer.Kind, answer.Surname, answer.Facts.join(" | ")}.join(" | ");

        // Any kind other than these two lands here, a misspelt one included. Offering works is no
        // fault for such a title; writing one is.
        if (answer.Kind != u"work" && answer.Kind != u"name") {
            ++figures.NotOne;
            if (!outcome.Written.isEmpty()) {
                ++figures.NotOneWritten;
                result.Faults.append(what + " | written: " + outcome.Written);
            }
            continue;
        }
        // From here each title adds to exactly one of six figures: right, wrong, unjudged,
        // offered, offered without it, or nothing.
        ++figures.Named;
        if (!outcome.Written.isEmpty()) {
            const std::optional<bool> isRight = judge.IsAnswer(outcome.Written, answer);
            if (!isRight) {
                ++figures.Unjudged;
                result.Misses.append(what + " | unjudged, written: " + outcome.Written);
            } else if (*isRight) {
                ++figures.WrittenRight;
            } else {
                ++figures.WrittenWrong;
                result.Faults.append(what + " | WRONG: " + outcome.Written);
            }
            continue;
        }
        // An offer that cannot be judged counts as not right here, and is looked at only if no
        // offer is right.
        const bool isOffered = std::ranges::any_of(
            outcome.Offered, [&](const QString& fCoded) { return judge.IsAnswer(fCoded, answer).value_or(false); });
        if (isOffered) {
            ++figures.OfferedRight;
            continue;
        }
        // Comes before the count of failures, because the right work may be among the offers that
        // could not be judged.
        if (std::ranges::any_of(outcome.Offered,
                                [&](const QString& fCoded) { return !judge.IsAnswer(fCoded, answer).has_value(); })) {
            ++figures.Unjudged;
            result.Misses.append(what + " | unjudged, offered: " + outcome.Offered.mid(0, 4).join(", "));
            continue;
        }
        if (outcome.Offered.isEmpty())
            ++figures.Nothing;
        else
            ++figures.OfferedWithoutIt;
        // The line gives the full number of offers but names only the first four.
        result.Misses.append(what + (outcome.Offered.isEmpty()
                                         ? QString(" | nothing")
                                         : QString(" | offered %1: ").arg(outcome.Offered.size()) +
                                               outcome.Offered.mid(0, 4).join(", ")));
    }
    return result;
}

} // namespace quorlin::test
