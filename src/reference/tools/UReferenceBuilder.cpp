/*
 * Builds the reference database from a folder of text files, inside one transaction on a temporary
 * file that takes the target's place only if no error was found. TReferenceBuilder creates the
 * tables and then reads vocabulary, works, composers and performers; the composer step depends on
 * the word sets and works gathered before it. A bad line or a failed statement does not end the
 * build: Reject notes it with its place and reading goes on, so one run can report many errors.
 */
#include "reference/tools/UReferenceBuilder.h"

#include "foundation/UFileScannerClass.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "platform/dataset/USQLiteConnectionClass.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "reference/UTitleParser.h"
#include "reference/tools/USourceText.h"

namespace quorlin {

namespace {

// Insert names no columns, so a column added or moved here needs the same change in the value list
// of its Insert call. The two partial indexes allow a composer many works without a number but
// refuse the same number twice. WOO belongs to the opus index, so opus 10 and a work 10 without
// opus can stand side by side.
constexpr const char* Schema[] = {
    "CREATE TABLE REFCOMPOSERS (NDX INTEGER PRIMARY KEY, FULLNAME TEXT NOT NULL UNIQUE, FULLNAMEASCII TEXT, "
    "CATALOGINIT TEXT, CATALOGDIGIT INTEGER, DEFPERIOD TEXT, DEFPERIODFR TEXT)",
    "CREATE TABLE REFALBUMARTISTS (NDX INTEGER PRIMARY KEY, FULLNAME TEXT NOT NULL UNIQUE, FULLNAMECOMMA TEXT UNIQUE, "
    "FULLNAMEASCII TEXT, MUSICALROLE TEXT, MUSICALROLEFR TEXT)",
    "CREATE TABLE REFCOMPOSITIONS (NDX INTEGER PRIMARY KEY, COMPOSERNDX INTEGER NOT NULL, FULLNAME TEXT NOT NULL, "
    "CATALOGNUMBER TEXT, OPUS TEXT, WOO INTEGER, RANKNUMBER TEXT, TONALITY TEXT, INSTRUMENTS TEXT, SHORTNAME TEXT, "
    "NICKNAME TEXT, TYPECOMPOSITION TEXT, UNIQUE (COMPOSERNDX, FULLNAME))",
    "CREATE UNIQUE INDEX CATALOGNUMBERS ON REFCOMPOSITIONS (COMPOSERNDX, CATALOGNUMBER) WHERE CATALOGNUMBER <> ''",
    "CREATE UNIQUE INDEX OPUSNUMBERS ON REFCOMPOSITIONS (COMPOSERNDX, WOO, OPUS) WHERE OPUS <> ''",
    "CREATE TABLE INSTRUMENTS (INSTRUMENT TEXT PRIMARY KEY)", "CREATE TABLE MTERMS (MTERM TEXT PRIMARY KEY)",
    "CREATE TABLE SMALLWORDS (AWORD TEXT PRIMARY KEY)",
    "CREATE TABLE WORDFORMS (AWORD TEXT PRIMARY KEY, FORM TEXT NOT NULL)",
    // By the composer's name, not by a key: these keys differ from one version of the data to the next.
    "CREATE TABLE COMPOSERNAMES (ANAME TEXT PRIMARY KEY, FULLNAME TEXT NOT NULL)",
    "CREATE TABLE DICO (LANG TEXT, AWORD TEXT, KIND TEXT, FINAL TEXT, PRIMARY KEY (LANG, KIND, AWORD))",
    "CREATE TABLE VERSIONS (TS TEXT)"};

// Keys that the program knows by constant. AddComposers does not hand them out as free keys; a
// composer gets one by stating it at the end of its source line.
constexpr int SpecialComposers[] = {JohannChristianBachNdx,
                                    BeethovenNdx,
                                    PlainNumberCatalogNdx,
                                    BSeriesCatalogNdx,
                                    JosephHaydnNdx,
                                    PurcellNdx,
                                    SmetanaNdx,
                                    TartiniNdx,
                                    TelemannNdx};
/// A bare family name means the namesake with the lowest key, so those without works come behind all others.
constexpr int FirstKeyWithoutWorks = 1000;

QString PlainUpperCase(const QString& fName)
{
    // Letters that still carry an accent after RemoveDiacritics are decomposed by form D, and the
    // pattern then deletes the separated marks.
    return RegexReplace(R"(\p{M})", RemoveDiacritics(fName).normalized(QString::NormalizationForm_D), {}).toUpper();
}

struct TWork
{
    // Where the work stands in the sources, for error messages.
    QString Place;
    QList<TCompositionPart> Parts;

    QString Part(QChar fLetter) const
    {
        // The first part with the letter counts, and a missing one reads as empty, so callers need
        // no test of their own.
        const auto found = std::ranges::find(Parts, fLetter, &TCompositionPart::Letter);
        return found == Parts.end() ? QString() : found->Value;
    }
};

class TReferenceBuilder
{
public:
    TReferenceBuilder(const QString& fSourceFolder, TConnection& fDatabase)
        : oFolder(WithTrailingSlash(fSourceFolder)), oDatabase(fDatabase)
    {}

    QStringList Build()
    {
        // The tables must exist before the first Insert, and a failing statement is reported under
        // the folder, as it belongs to no source line.
        for (const char* statement : Schema)
            Execute(oFolder, statement, {});
        AddVocabulary();
        // Has to run before AddComposers, which sorts by the number of works and takes them out of
        // oWorks.
        ReadWorks();
        AddComposers();
        AddPerformers();
        return oErrors;
    }

private:
    void Reject(const QString& fPlace, const QString& fReason) { oErrors.append(fPlace + ": " + fReason); }

    void Execute(const QString& fPlace, const QString& fSql, const QVariantList& fValues)
    {
        // A broken UNIQUE or PRIMARY KEY rule also ends up here, so duplicates in the sources are
        // reported with the line that repeats them.
        if (!oDatabase.Execute(fSql, fValues))
            Reject(fPlace, oDatabase.LastError());
    }

    void Insert(const QString& fPlace, const QString& fTable, const QVariantList& fValues)
    {
        // One placeholder per value: two values for WORDFORMS give "INSERT INTO WORDFORMS VALUES
        // (?,?)".
        Execute(fPlace, "INSERT INTO " + fTable + " VALUES (" + QStringList(fValues.size(), "?").join(',') + ')',
                fValues);
    }

    void AddVocabulary()
    {
        // The vocabulary lies beside the source folder, not in it.
        for (const TSourceLine& line : ReadSourceLines(oFolder + "../vocabulary.txt")) {
            const QString kind = line.HeadingFields().value(0);
            const QStringList fields = line.Fields();
            const QString word = line.Text.toUpper();
            if (kind == "version") {
                Insert(line.Place, "VERSIONS", {line.Text});
            } else if (kind == "instruments") {
                // The set holds upper case for the comparisons in AddWork, while the table keeps
                // the spelling of the source.
                oInstruments.insert(word);
                Insert(line.Place, "INSTRUMENTS", {line.Text});
            } else if (kind == "terms") {
                oTerms.insert(word);
                Insert(line.Place, "MTERMS", {line.Text});
            } else if (kind == "small words") {
                // A repeated small word is passed over here, since a second row would break the
                // primary key and fail the build.
                if (!oSmallWords.contains(word))
                    Insert(line.Place, "SMALLWORDS", {word});
                oSmallWords.insert(word);
                oSmallWords.insert(PlainUpperCase(word)); // a title may be written without its accents
            } else if (kind == "spellings" && fields.size() > 1) {
                // The first field is the form that the others lead to: a line with A, B and C
                // stores B to A and C to A.
                for (const QString& spelling : fields.mid(1))
                    Insert(line.Place, "WORDFORMS", {PlainUpperCase(spelling), PlainUpperCase(fields[0])});
            } else if (kind == "dictionary" && fields.size() == 2 && line.HeadingFields().size() == 3) {
                // Language and kind come from the heading, word and result from the line, put in
                // the column order LANG, AWORD, KIND, FINAL.
                Insert(line.Place, "DICO", {line.HeadingFields()[1], fields[0], line.HeadingFields()[2], fields[1]});
            } else {
                // Unknown headings end here too, as do lines with the wrong number of fields.
                Reject(line.Place, "malformed line");
            }
        }
    }

    void ReadWorks()
    {
        for (const QString& file : TFileScannerIOUtils::ListFilesInSingleDirectory(oFolder + "works", {"txt"})) {
            // Made anew for each file, so that no composer or catalogue carries over to the next
            // one.
            QMap<QString, QString> header;
            for (const TSourceLine& line : ReadSourceLines(file)) {
                // Lines above the first heading are "key: value" pairs. "composer" and "catalog"
                // must stand there, because each work below is parsed and filed with them.
                if (line.Heading.isEmpty()) {
                    const auto [key, value] = SplitAtFirst(line.Text, ":", true);
                    header.insert(key, value);
                } else if (const auto parts = ParseWork(line, header.value("catalog"))) {
                    oWorks[header.value("composer")].append({line.Place, *parts});
                } else {
                    Reject(line.Place, "malformed work");
                }
            }
        }
    }

    void AddComposers()
    {
        // "Mendelssohn, Fanny (1805-1847)" gives "Mendelssohn, Fanny", which must match the
        // composer named in the head of a works file.
        const auto nameOf = [](const TSourceLine& fLine) { return SplitAtFirst(fLine.Text, "(", true).Left; };
        QList<TSourceLine> lines = ReadSourceLines(oFolder + "composers.txt");
        if (lines.isEmpty())
            Reject(oFolder + "composers.txt", "no composers");
        // Composers with more works come first and so get the lower free keys; the stable sort
        // keeps the file's order among equals.
        std::ranges::stable_sort(lines, std::greater(),
                                 [&](const auto& fLine) { return oWorks.value(nameOf(fLine)).size(); });

        int nextKey = 0;
        for (const TSourceLine& line : lines) {
            // Taken out, not copied, so that whatever is left after the loop belongs to no listed
            // composer.
            const QList<TWork> works = oWorks.take(nameOf(line));
            // If the last key was 57, a composer without works gets max(58, 1000) = 1000, and the
            // one after it 1001.
            nextKey = std::max(nextKey + 1, works.isEmpty() ? FirstKeyWithoutWorks : 0);
            if (std::ranges::count(SpecialComposers, nextKey) > 0)
                ++nextKey;
            if (const auto composer = AddComposer(line, nextKey))
                AddWorks(*composer, works);
        }
        // One error per unknown composer, at its first work, is enough to find the file.
        for (const QList<TWork>& works : std::as_const(oWorks))
            Reject(works.first().Place, "the composer is not in composers.txt");
    }

    // "X (1700-1750) = Y | ABC 3 | 12" gives the alias Y, catalogue ABC with digit 3, and key 12.
    // Everything behind the dates is optional, "X (1700-1750) | | 12" states a key alone, and the
    // year of death may be left open.
    std::optional<TComposerRow> AddComposer(const TSourceLine& fLine, int fFreeKey)
    {
        // "Mendelssohn, Fanny (1805-1847) = Hensel, Fanny": another name under which tags know the composer.
        static const QRegularExpression form(R"(\A([^|()=]+ \((?:c\.)?\d{4}-(?:(?:c\.)?\d{4})?\)))"
                                             R"(((?: = [^|()=]+)*)(?: \|(?: (\w+) (\d))?(?: \| (\d+))?)?\z)");
        const QRegularExpressionMatch match = form.match(fLine.Text);
        const QStringList periods = fLine.HeadingFields();
        // The heading must give the period twice, in English and in French.
        if (!match.hasMatch() || periods.size() != 2) {
            Reject(fLine.Place, "malformed composer");
            return std::nullopt;
        }
        // A key stated on the line wins over the free one.
        const TComposerRow row{StrToIntOrDefault(match.captured(5), fFreeKey),
                               match.captured(1),
                               PlainUpperCase(match.captured(1)),
                               match.captured(3),
                               match.captured(4).toInt(),
                               periods[0],
                               periods[1]};
        Insert(fLine.Place, "REFCOMPOSERS",
               {row.NDX, row.FullName, row.FullNameAscii, row.CatalogInit, row.CatalogDigit, row.Period, row.PeriodFR});
        // The captured text begins with " = ", so the split yields an empty first part, which is
        // skipped.
        for (const QString& alias : match.captured(2).split(" = ", Qt::SkipEmptyParts))
            Insert(fLine.Place, "COMPOSERNAMES", {alias.trimmed(), row.FullName});
        return row;
    }

    /// The words by which a title may name something, with and without their accents.
    QStringList SearchWords(const QString& fText) const
    {
        QStringList words = WordsOfTitle(fText) + WordsOfTitle(PlainUpperCase(fText));
        // Small words, single characters and words without a letter, such as the "5" of a
        // symphony, would match far too many titles.
        words.removeIf([this](const QString& fWord) {
            return oSmallWords.contains(fWord) || RegexFirstMatch(fWord, R"(\p{L})").isEmpty() || fWord.size() < 2;
        });
        // A text without accents yields each word twice.
        words.removeDuplicates();
        return words;
    }

    void AddWorks(const TComposerRow& fComposer, const QList<TWork>& fWorks)
    {
        // A nickname's word that also names other works would lead their titles to this one.
        QSet<QString> commonWords = oInstruments + oTerms;
        // All works are gone through before the first is added, because a nickname has to be
        // checked against the later ones too.
        for (const TWork& work : fWorks) {
            for (const QString& word : SearchWords(work.Part('N') + ' ' + work.Part('I')))
                commonWords.insert(word);
        }
        for (const TWork& work : fWorks)
            AddWork(fComposer, work, commonWords);
    }

    void AddWork(const TComposerRow& fComposer, const TWork& fWork, const QSet<QString>& fCommonWords)
    {
        const QString catalog = fWork.Part('C').replace('~', ' ');
        // The number is read by the same function that finds it in titles, so the stored form is
        // the one a lookup will produce.
        const QStringList numbers = CatalogNumbersInTitle(catalog, fComposer);
        // Only composers with catalogue letters are checked; for the others an unread number is
        // stored as empty.
        if (numbers.isEmpty() && !catalog.isEmpty() && !fComposer.CatalogInit.isEmpty())
            Reject(fWork.Place, "the finder would not read this catalogue number");

        // A leading brace marks a number without opus, so "{10/2" sets WOO and is stored as the
        // padded 10, a slash and 02.
        const bool withoutOpus = fWork.Part('O').startsWith('{');
        const auto [opus, numberInOpus] = SplitAtFirst(fWork.Part('O').remove('{'), "/", false);
        const QString storedOpus =
            opus.isEmpty() ? opus
                           : PadOpusNumber(opus, 3) + (numberInOpus.isEmpty() ? "" : '/' + PadTwoDigits(numberInOpus));

        const QStringList words = SearchWords(fWork.Part('N') + ' ' + fWork.Part('I') + ' ' + fWork.Part('K'));
        // With fInside true it keeps the words that are in the set, with false those that are not.
        const auto only = [](QStringList fWords, const QSet<QString>& fSet, bool fInside) {
            fWords.removeIf([&](const QString& fWord) { return fSet.contains(fWord) != fInside; });
            return fWords.join('~');
        };
        // The null key lets SQLite assign one. With no catalogue number the index is -1 and value
        // gives an empty string, which the partial index ignores. Terms appear twice, in SHORTNAME
        // among the words that are no instruments and alone in TYPECOMPOSITION.
        Insert(fWork.Place, "REFCOMPOSITIONS",
               {QVariant(), fComposer.NDX, JoinCodedComposition(fWork.Parts), numbers.value(numbers.size() - 1),
                storedOpus, int(withoutOpus), fWork.Part('R'), fWork.Part('T'), only(words, oInstruments, true),
                only(words, oInstruments, false), only(SearchWords(fWork.Part('K')), fCommonWords, false),
                only(words, oTerms, true)});
    }

    void AddPerformers()
    {
        // A performer may stand under several role headings but may have one row only, so the
        // lines are grouped by name first.
        QMap<QString, QList<TSourceLine>> performers;
        for (const TSourceLine& line : ReadSourceLines(oFolder + "performers.txt"))
            performers[line.Text].append(line);

        for (const auto& [name, lines] : performers.asKeyValueRange()) {
            std::array<QString, 2> roles; // English and French
            for (const TSourceLine& line : lines) {
                const QStringList role = line.HeadingFields();
                // The size is tested first because role[0] needs it. The brackets make whole roles
                // compare, so "[organ]" is not found in "[organist]".
                if (role.size() != 2 || name.count(',') > 1 || roles[0].contains('[' + role[0] + ']'))
                    Reject(line.Place, "malformed or repeated performer");
                roles[0] += '[' + role.value(0) + ']';
                roles[1] += '[' + role.value(1) + ']';
            }
            // "Bell, Anna" is split and turned round to "Anna Bell"; both forms are stored.
            const auto [last, first] = SplitAtFirst(name, ",", true);
            const QString fullName = TrimWithSuffix(first, " ") + last;
            Insert(lines.first().Place, "REFALBUMARTISTS",
                   {QVariant(), fullName, name, PlainUpperCase(fullName), roles[0], roles[1]});
        }
    }

    QString oFolder;
    // Borrowed from BuildReferenceDatabase, which begins and commits the transaction.
    TConnection& oDatabase;
    QStringList oErrors;
    QSet<QString> oInstruments;
    QSet<QString> oTerms;
    // Upper case, with the unaccented forms as well, since SearchWords tests both.
    QSet<QString> oSmallWords;
    QMap<QString, QList<TWork>> oWorks; // by the composer's name without dates
};

} // namespace

QStringList BuildReferenceDatabase(const QString& fSourceFolder, const QString& fDatabase)
{
    TReplacingFile target(fDatabase);
    TSQLiteConnection database;
    // Each step needs the one before it, and the message joins both error texts because either
    // object may have failed.
    if (!target.Ok() || !database.Open(target.TemporaryPath(), TSQLiteConnection::TMode::Create) || !database.Begin())
        return {fDatabase + ": " + target.Error() + database.LastError()};

    // Returns before both commits, so a faulty source never replaces the target.
    if (const QStringList errors = TReferenceBuilder(fSourceFolder, database).Build(); !errors.isEmpty())
        return errors;
    const bool stored = database.Commit();
    // The connection must let go of the file before it is moved to the target's place.
    database.Close();
    // A failed database commit keeps target.Commit from being called.
    return stored && target.Commit() ? QStringList()
                                     : QStringList{fDatabase + ": " + target.Error() + database.LastError()};
}

} // namespace quorlin
