/*
 * Searches the rows of the reference tables for composers, performers and compositions. The Select
 * templates scan a table with a predicate and build the records in the wanted language and name
 * form. Name searches begin with a strict test and loosen it only while nothing is found, so the
 * order of the steps decides the answer. Titles go to a TCompositionFinder, which
 * TReferenceCompositions keeps as a member and which must be given its composer before it can find
 * anything.
 */
#include "reference/UReferenceDataClass.h"

#include "foundation/UMyText.h"

#include <algorithm>

namespace quorlin {

namespace {

// Limits FindString of the compositions; the lists for pick boxes are not cut.
constexpr qsizetype MaxCandidates = 100;

bool IsFrench(const QString& fLanguage)
{
    return fLanguage.compare("FR", Qt::CaseInsensitive) == 0;
}

bool Contains(const QString& fName, const QString& fWord)
{
    // Looks for a part of the name, not a whole word: "Bach" is also in "Offenbach", and an empty
    // word is in every name.
    return fName.contains(fWord, Qt::CaseInsensitive);
}

bool ContainsAll(const QString& fName, const QStringList& fWords)
{
    // Without the test for an empty list, all_of would be true and a blank name would match all
    // rows.
    return !fWords.isEmpty() && std::ranges::all_of(fWords, [&](const QString& fOne) { return Contains(fName, fOne); });
}

bool ContainsAny(const QString& fName, const QStringList& fWords)
{
    return std::ranges::any_of(fWords, [&](const QString& fOne) { return Contains(fName, fOne); });
}

/// The words of a name, without the comma or the dot that ends one.
QStringList NamesOf(const QString& fText)
{
    // Only a comma or dot before a blank or at the end goes: "Bach, J.S." gives "Bach" and "J.S".
    return SplitToStrings(RegexReplace(R"([,.](?=\s|\z))", fText, {}), " ", true, false);
}

QStringList WithoutWords(QStringList fWords, const QStringList& fUnwanted)
{
    // The list is a copy, so the caller's words stay as they are. Whole words are compared,
    // without regard to case.
    fWords.removeIf([&](const QString& fWord) { return fUnwanted.contains(fWord, Qt::CaseInsensitive); });
    return fWords;
}

QString WithoutFinalStar(const QString& fText)
{
    return fText.endsWith('*') ? fText.chopped(1) : fText;
}

/// What a user typed into a pick box.
class TTypedPattern
{
public:
    // remove changes fUsrInput in place, so the star must be looked for first. A star counts
    // wherever it stands: "Ba*ch" searches for "Bach" anywhere.
    explicit TTypedPattern(QString fUsrInput) : oAnywhere(fUsrInput.contains('*')), oText(fUsrInput.remove('*')) {}

    bool Matches(const QString& fName) const
    {
        // With no text left, as after "*" or an empty input, all names match.
        return oAnywhere ? OccursIn(fName) : fName.startsWith(oText, Qt::CaseInsensitive);
    }
    bool OccursIn(const QString& fName) const { return Contains(fName, oText); }

private:
    // Must stay declared before oText, since members are initialised in this order and the star is
    // gone once oText is built.
    bool oAnywhere;
    QString oText;
};

/// As a reader expects: Édouard among the E.
bool ComesBefore(const QString& fLeft, const QString& fRight)
{
    // Names that differ only in accents or case count as equal, and the stable sorts then keep
    // them in table order.
    return RemoveDiacritics(fLeft).compare(RemoveDiacritics(fRight), Qt::CaseInsensitive) < 0;
}

QList<TRefComposerRecord> SortedByName(QList<TRefComposerRecord> fRecords)
{
    std::ranges::stable_sort(fRecords, ComesBefore, &TRefComposerRecord::Name);
    return fRecords;
}

} // namespace

template <typename TPredicate>
QList<TRefComposerRecord> TReferenceDataComposers::Select(TPredicate fPredicate) const
{
    QList<TRefComposerRecord> records;
    for (const TComposerRow& row : oTables.Composers()) {
        // Records come in table order; callers that need them by name sort them afterwards.
        if (fPredicate(row))
            records.append({row.NDX, row.FullName, IsFrench(oLanguage) ? row.PeriodFR : row.Period});
    }
    return records;
}

QList<TRefComposerRecord> TReferenceDataComposers::FindString(const QString& fValue) const
{
    const QString value = fValue.trimmed();
    const QString name = value.endsWith(')') ? SplitAtFirst(value, "(", true).Left : value;
    const QString withDates = name + " (";
    // The names in the table carry their dates in brackets. Including the " (" keeps "Bach" from
    // finding a "Bachmann (...)".
    auto records = Select([&](const auto& fRow) { return fRow.FullName.startsWith(withDates, Qt::CaseInsensitive); });
    // "Johann Sebastian Bach" is one composer, not every one whose name has any of those words.
    if (records.isEmpty()) {
        const QList<TComposerRow> named = oTables.ComposersOfName(name);
        // The rows found by name are selected again by NDX, so that their records get the period
        // in the right language like all others.
        records = Select([&](const TComposerRow& fRow) {
            return std::ranges::find(named, fRow.NDX, &TComposerRow::NDX) != named.end();
        });
    }
    if (records.isEmpty())
        records = WithAnyWord(name);
    if (!records.isEmpty())
        return records;

    // Reached when the looser search gave nothing, as it does for a single word. "Saint-Saëns"
    // becomes "Saint" and "Saëns", and both must occur in the same form of the name, either the
    // written or the ASCII one.
    const QStringList names = NamesOf(RegexReplace(R"([;,\[\]-])", value, " "));
    return Select([&](const TComposerRow& fRow) {
        return ContainsAll(fRow.FullName, names) || ContainsAll(fRow.FullNameAscii, names);
    });
}

QList<TRefComposerRecord> TReferenceDataComposers::ListAnswer(const QString& fUsrInput) const
{
    const TTypedPattern pattern(fUsrInput);
    const auto records = Select([&](const TComposerRow& fRow) {
        return pattern.Matches(fRow.FullName) || pattern.Matches(fRow.FullNameAscii);
    });
    // The typed text is matched with its blanks as they are; trimming applies to the fallback,
    // which sorts its own records.
    return records.isEmpty() ? WithAnyWord(fUsrInput.trimmed()) : SortedByName(records);
}

QList<TRefComposerRecord> TReferenceDataComposers::WithAnyWord(const QString& fText) const
{
    // Particles are dropped because they occur inside so many names. "Ludwig van Beethoven" leaves
    // "Ludwig" and "Beethoven"; "van Beethoven" leaves one word and so finds nothing here.
    const QStringList words =
        WithoutWords(SplitToList(WithoutFinalStar(fText).replace(',', ' '), " "), {"de", "von", "der", "van", "del"});
    if (!UseAnyWordFallback || words.size() < 2)
        return {};
    QList<TRefComposerRecord> records =
        SortedByName(Select([&](const TComposerRow& fRow) { return ContainsAny(fRow.FullNameAscii, words); }));
    // Marks these records as weak matches, so that a caller can tell them from those of the
    // stricter steps.
    for (TRefComposerRecord& record : records)
        record.ByAnyWord = true;
    return records;
}

template <typename TPredicate>
QList<TRefAlbumArtistsRecord> TReferenceDataAlbumArtists::Select(bool fBothNames, TPredicate fPredicate) const
{
    QList<TPerformerRow> rows;
    std::ranges::copy_if(oTables.Performers(), std::back_inserter(rows), fPredicate);
    // Sorts by the form that oFormat selects, even when the records are to hold both forms.
    std::ranges::stable_sort(rows, ComesBefore, [this](const TPerformerRow& fRow) { return NameOf(fRow); });

    QList<TRefAlbumArtistsRecord> records;
    for (const TPerformerRow& row : rows) {
        // A copy, because remove changes it in place. "[Conductor][Piano]" becomes
        // "Conductor]Piano]" and is then split at the closing brackets.
        QString roles = IsFrench(oLanguage) ? row.RolesFR : row.Roles;
        records.append({row.NDX, fBothNames ? row.FullName + '*' + row.FullNameComma : NameOf(row),
                        SplitToStrings(roles.remove('['), "]", true, false)});
    }
    return records;
}

const QString& TReferenceDataAlbumArtists::NameOf(const TPerformerRow& fRow) const
{
    // Returns a reference into the row, so the row must outlive its use.
    return oFormat == "FL" ? fRow.FullName : fRow.FullNameComma;
}

QList<TRefAlbumArtistsRecord> TReferenceDataAlbumArtists::FindString(const QString& fValue) const
{
    const QString name = SplitAtFirst(fValue, "[", true).Left;
    const QStringList names = NamesOf(name);
    return Select(true, [&](const TPerformerRow& fRow) {
        // The words must all occur in one form of the name, in whatever order. The last test also
        // takes the exact form with the comma, and an empty name is kept from matching a row that
        // has none.
        return ContainsAll(fRow.FullName, names) || ContainsAll(fRow.FullNameAscii, names) ||
               (!name.isEmpty() && fRow.FullNameComma.compare(name, Qt::CaseInsensitive) == 0);
    });
}

QList<TRefAlbumArtistsRecord> TReferenceDataAlbumArtists::ListAnswer(const QString& fUsrInput) const
{
    const TTypedPattern pattern(fUsrInput);
    const auto records = Select(false, [&](const TPerformerRow& fRow) {
        // The displayed form must begin with the text unless a star was typed, but the ASCII form
        // is searched anywhere in either case.
        return pattern.Matches(NameOf(fRow)) || pattern.OccursIn(fRow.FullNameAscii);
    });
    const QStringList typed = SplitToList(WithoutFinalStar(fUsrInput.trimmed()), " ");
    // A single word ends here, found or not; several words go on to a search for any one of them.
    if (!records.isEmpty() || typed.size() == 1)
        return records;

    // If nothing but "the" was typed, no words remain and the answer is empty.
    const QStringList words = WithoutWords(typed, {"the"});
    return Select(false, [&](const TPerformerRow& fRow) {
        return ContainsAny(NameOf(fRow), words) || ContainsAny(fRow.FullNameAscii, words);
    });
}

TReferenceCompositions::TReferenceCompositions(TReferenceTables& fTables, const QString& fLanguage)
    : oTables(fTables), oFinder(fTables)
{
    oFinder.Language = fLanguage;
}

TReferenceCompositions::TAnswer TReferenceCompositions::FindString(const QString& fValue)
{
    // A title may hold an "@"; a composer's name does not.
    const qsizetype at = fValue.contains('@') ? fValue.lastIndexOf('@') : fValue.size();
    // With "Mass @ 5@Bach" the title is "Mass @ 5" and the composer "Bach". Without an "@" the
    // whole value is the title and the composer is empty.
    const QString title = fValue.left(at).trimmed();
    if (title.isEmpty())
        return {eqrNOTfound};
    // Must come before Composers() and Find, which both depend on it. It changes oFinder, so this
    // method cannot be const like ListAnswer.
    oFinder.SetComposer(fValue.mid(at + 1));
    if (oFinder.Composers().isEmpty())
        return {eqrComposerNotFound};
    // Holds pointers to the tables' own rows, which must stay in place until the answer is built.
    QList<const TCompositionRow*> works;
    for (const TComposerRow& composer : oFinder.Composers()) {
        for (const TCompositionRow& work : oTables.Compositions(composer.NDX))
            works.append(&work);
    }
    // Reported only when none of the composers that fit the name has a work.
    if (works.isEmpty())
        return {eqrComposerHasNoCatalog};

    const TCompositionFinder::TFound found = oFinder.Find(title);
    TAnswer answer{found.Keys.isEmpty() ? eqrNOTfound : eqrfound};
    answer.Sure = found.Sure;
    for (const TCompositionRow* work : std::as_const(works)) {
        // The candidates keep the order of the tables, not that of the found keys. The status was
        // set from the keys before this limit applies.
        if (answer.Records.size() < MaxCandidates && found.Keys.contains(work->NDX))
            answer.Records.append({work->NDX, oFinder.Translate(work->FullName)});
    }
    return answer;
}

TReferenceCompositions::TAnswer TReferenceCompositions::ListAnswer(const QString& fComposer,
                                                                   const QString& fUsrInput) const
{
    const QList<TComposerRow>& composers = oTables.Composers();
    // Compared exactly, case included, since the name is expected to be one from the table.
    const auto composer = std::ranges::find(composers, fComposer, &TComposerRow::FullName);
    if (composer == composers.end())
        return {eqrComposerNotFound};

    QList<TReferenceCompositionRecord> all;
    QList<TReferenceCompositionRecord> matching;
    for (const TCompositionRow& work : oTables.Compositions(composer->NDX)) {
        all.append({work.NDX, work.FullName});
        if (Contains(work.FullName, fUsrInput))
            matching.append(all.last());
    }
    // Input that matches no work still gives eqrfound with all works, so the user has something to
    // pick from.
    return {all.isEmpty() ? eqrComposerHasNoCatalog : eqrfound, matching.isEmpty() ? all : matching};
}

QList<std::pair<QString, int>> TReferenceCompositions::SearchComposersWithCatalog() const
{
    // Counted once for all composers; those without an entry have no works and are left out.
    const QHash<int, int> counts = oTables.CompositionCounts();
    QList<std::pair<QString, int>> composers;
    for (const TComposerRow& row : oTables.Composers()) {
        if (counts.contains(row.NDX))
            composers.append({row.FullName, counts[row.NDX]});
    }
    std::ranges::stable_sort(composers, ComesBefore, &std::pair<QString, int>::first);
    return composers;
}

} // namespace quorlin
