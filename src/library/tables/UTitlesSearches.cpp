// The queries over TITLES that windows show.
#include "library/tables/UTitlesDBClass.h"

#include "foundation/UMyText.h"
#include "library/UFTSLiteClass.h"
#include "library/database/UGenSQL.h"

namespace quorlin {

namespace {

// For a tag outside KeyedKinds, and for etGenre, SQLInList gets an empty list whatever keys the
// caller passed. The condition names its column through the alias T, so the statement it is added
// to must declare TITLES as T.
QString KeysCondition(TEnumTags fTag, const QList<int>& fKeys)
{
    const bool isAnswered = KeyedKinds.Contains(fTag) && fTag != etGenre;
    return "WHERE " + SQLInList("T." + TitleKeyColumn(fTag), isAnswered ? fKeys : QList<int>());
}

// The split knows only \n, so the line breaks are brought to the editor's form first.
QStringList Lines(const QString& fText)
{
    return SplitToStrings(ToEditorLineBreaks(fText), "\n", true, false);
}

} // namespace

// The statement stops after the table, so callers append their own join, condition or order. What
// they append must use the alias T that is declared here.
QString TDBTitles::SelectAllNoOrder(const QString&) const
{
    return "SELECT T.NDX, T.FILENAME, T.FILEDIR, T.ARTIST, T.ALBUM, T.TRACKNUMBER, T.INSTRUMENTS, T.PERIOD, T.COMPOSER,"
           " T.ALBUMARTIST, T.FYEAR, T.GENRE, T.COMMENT, T.COMPOSITION, T.TITLE, T.FILETYPE, T.ISRC, T.RATING,"
           " T.GROUPING, T.TRACKCOUNT, T.CDNUMBER, T.CDCOUNT, T.PICTUREFILENAME, T.BITRATE, T.DURATION, T.PUBLISHER,"
           " T.SAMPLERATE, T.DATECREATED, T.DATEMODIFIED, T.TECH, T.CUST1, T.CUST2, T.CUST3, T.CUST4, T.CUST5, T.CUST6,"
           " T.MD5 FROM TITLES T";
}

// Field names become part of the SQL text, so only entries made up wholly of word characters are
// kept: ALBUM stays, while T.ALBUM is dropped for its dot. The order of the fields is kept. Call
// this before PrepareSQLFromSearch, which reads both members.
void TDBTitles::SetSearchParameters(const QString& fSearchString, const QStringList& fSearchFields)
{
    static const QRegularExpression columnName(R"(\A\w+\z)");
    oSearchFields = fSearchFields.filter(columnName);
    oSearchString = QuotedStr(fSearchString.trimmed());
}

// Builds one condition for each field, joined by OR. With the fields ARTIST and TITLE, the lines
// after WHERE are "(T.ARTIST CONTAINING ...) OR " and "(T.TITLE CONTAINING ...)". The last one
// gets no OR, as nothing follows it.
void TDBTitles::PrepareSQLFromSearch()
{
    // Without a search string, SQLFromSearch keeps the statement of the previous call.
    if (oSearchString.isEmpty())
        return;
    SQLFromSearch = {SelectAllNoOrder(), " WHERE"};
    for (qsizetype index = 0; index < oSearchFields.size(); ++index) {
        const QString& field = oSearchFields[index];
        // YEAR is the one field name that is not a column of the select list, so it is translated,
        // in any letter case.
        const QString column = field.compare("YEAR", Qt::CaseInsensitive) == 0 ? TitleColumn(etYear) : field;
        SQLFromSearch << "(T." + column + " CONTAINING " + oSearchString +
                             (index + 1 < oSearchFields.size() ? ") OR " : ")");
    }
    // Without a usable field the statement would end in a bare WHERE. This condition closes it and
    // finds no title.
    if (oSearchFields.isEmpty())
        SQLFromSearch << "(1 = 0)";
}

QString TDBTitles::PrepareSQLFromSearch2()
{
    // The buffer leads, each of its keys finding its title. Looked up the other way, through the buffer's index, every
    // title of a panel's value is probed, and each search leaves the index more deleted entries to step over.
    SQLFromSearch = {SelectAllNoOrder(), "INNER JOIN SBUFFER ON (T.NDX = SBUFFER.TITLESNDX + 0)"};
    // The "+ 0" makes the join column an expression, which its index cannot serve. That is what
    // forces the order described above.
    return SQLFromSearch.join(CRLF) + CRLF;
}

// Three words have their own condition, matched with their exact letter case. Any other text is
// compared as a rating, so "4" looks for titles whose RATING equals 4. SQLFromSearch receives the
// whole statement, but only the condition is returned.
QString TDBTitles::PrepareSQLFromSearchFavorites(const QString& fFavorite)
{
    // RATING is compared as text. "NULL" also takes empty ratings, while "No0" leaves out null,
    // empty and '0'.
    static const QHash<QString, QString> conditions{{"NULL", "((T.RATING IS NULL) OR (T.RATING=''))"},
                                                    {"All", "(T.RATING IS NOT NULL)"},
                                                    {"No0", "(T.RATING >'0')"}};
    SQLFromSearch = {SelectAllNoOrder(), " WHERE",
                     conditions.value(fFavorite, "(T.RATING = " + QuotedStr(fFavorite) + ')')};
    return SQLFromSearch.last();
}

// Finds the date of the fLast-th newest addition, then selects every title created since. An
// addition is a distinct pair of creation date and album hash, so the titles of an album that
// share one date count once. With fLast 2 and additions at 12:00, 11:00 and 10:00, the limit is
// 11:00, and everything from 11:00 on is selected.
QString TDBTitles::RequeryLastEntries(int fLast)
{
    // A negative count is raised to 0, because FIRST does not accept negative numbers.
    const QList<QVariantList> newest = oDBObj.SelectRows(
        "SELECT FIRST ? DISTINCT DATECREATED, HASH(ALBUM) FROM TITLES WHERE DATECREATED IS NOT NULL ORDER BY 1 DESC",
        {std::max(fLast, 0)});
    // The rows run from new to old, so the last one holds the earliest date wanted. Without rows,
    // the present moment is the limit, which leaves out all earlier titles.
    const QDateTime since = newest.isEmpty() ? QDateTime::currentDateTime() : newest.last()[0].toDateTime();
    SQLFromSearch = {SelectAllNoOrder(), " WHERE", " (T.DATECREATED>=" + SQLDate(since) + ')'};
    return SQLFromSearch.last();
}

// fField is the key column's name without its NDX ending: ALBUM with key 7 gives T.ALBUMNDX=7. A
// title must match both the key and the MD5.
bool TDBTitles::SelectManyRecords(int fKey, const QString& fField, const QString& fMD5)
{
    return Select(SelectAllNoOrder() + " WHERE T.MD5=" + QuotedStr(fMD5) + " AND T." + fField +
                  "NDX=" + QString::number(fKey));
}

// The caller owns the dataset. The condition and the order are put into the statement as they are,
// so both must use the alias T.
std::unique_ptr<TDataset> TDBTitles::OpenTitles(const QString& fCondition, const QString& fOrder) const
{
    auto titles = oDBObj.CreateDataset();
    titles->SortKeysOnly("TITLES T", "T.NDX");
    oDBObj.PrepareDataset(*titles, SelectAllNoOrder() + " WHERE " + fCondition + " ORDER BY " + fOrder, true);
    return titles;
}

std::unique_ptr<TDataset> TDBTitles::Multi(const QList<int>& fKeys) const
{
    return OpenTitles(SQLInList("T.NDX", fKeys), "T.CDNUMBER, T.TRACKNUMBER");
}

// Sorts by the text of the kind first, so that several albums or compositions follow each other by
// name, each in disc and track order.
std::unique_ptr<TDataset> TDBTitles::MultiCompositionsOrAlbums(TEnumTags fKind, const QList<int>& fKeys) const
{
    return OpenTitles(SQLInList("T." + TitleKeyColumn(fKind), fKeys),
                      "T." + TitleColumn(fKind) + ", T.CDNUMBER, T.TRACKNUMBER");
}

// Sorts by key instead of by text, which keeps two entries with the same name apart instead of
// mixing their tracks.
void TDBTitles::CorrectSort(TDataset& fDataset, TEnumTags fKind)
{
    fDataset.SetOrderBy("T." + TitleKeyColumn(fKind) + ", T.CDNUMBER, T.TRACKNUMBER");
}

// Answers from the matching title with the lowest NDX. Nullopt means that there is no connection
// or that no title was found for the key.
std::optional<TAlbumFiles> TDBTitles::FindCoverForAnAlbum(TEnumTags fKind, int fKey) const
{
    if (!oDBObj.Connected())
        return std::nullopt;
    // "+ 0" keeps the engine from walking the whole primary key in search of the first match.
    TStatement title = oDBObj.OpenQuery("SELECT FIRST 1 FILEDIR, FILENAME, PICTUREFILENAME FROM TITLES WHERE " +
                                            TitleKeyColumn(fKind) + " = ? ORDER BY NDX + 0",
                                        {fKey});
    if (!title.Next())
        return std::nullopt;
    const TTitlePaths paths = Paths();
    return TAlbumFiles{paths.FilePath(title.Text(0), title.Text(1)), paths.Resolve(title.Text(2))};
}

std::optional<QString> TDBTitles::FindFirstFileForAlbumOrCompo(TEnumTags fKind, int fKey) const
{
    const std::optional<TAlbumFiles> files = FindCoverForAnAlbum(fKind, fKey);
    return files ? std::optional(files->AudioFile) : std::nullopt;
}

QStringList TDBTitles::FindFilesFromCode(const QList<int>& fKeys, TEnumTags fTag) const
{
    return SelectTitleFiles(oDBObj, KeysCondition(fTag, fKeys));
}

QStringList TDBTitles::FindDirectoriesFromCode(const QList<int>& fKeys, TEnumTags fTag) const
{
    return SelectTitleFolders(oDBObj, KeysCondition(fTag, fKeys));
}

// SqlDumpToFTS puts these columns after NDX in this order, and IndexText hands such a row to
// DumpedText. Both the full dump and the text of a single title thus follow this one list.
const QStringList& TDBTitles::IndexedColumns()
{
    static const QStringList columns{"ARTIST",   "ALBUM",     "INSTRUMENTS", "PERIOD", "COMPOSER",    "FYEAR",
                                     "GENRE",    "COMMENT",   "COMPOSITION", "TITLE",  "ALBUMARTIST", "FILETYPE",
                                     "GROUPING", "PUBLISHER", "SAMPLERATE",  "TECH",   "CUST1",       "CUST2",
                                     "CUST3",    "CUST4",     "CUST5",       "CUST6"};
    return columns;
}

QString TDBTitles::SqlDumpToFTS()
{
    return "SELECT NDX, " + IndexedColumns().join(", ") + " FROM TITLES";
}

// Gives an empty text both for a missing title and for a failed read. Callers that must tell them
// apart need IndexText.
QString TDBTitles::FTSText(int fKey) const
{
    return IndexText(fKey).value_or(QString());
}

// Nullopt means that the read failed; an empty text means that the title does not exist.
std::optional<QString> TDBTitles::IndexText(int fKey) const
{
    // Through the kept statements: a refresh asks for the text of every title that it writes.
    static const QString sql = SqlDumpToFTS() + " WHERE NDX = ?";
    const TConnection& connection = oDBObj.Connection();
    // An empty result alone does not show whether the query failed, so the connection's failure
    // count is compared before and after it.
    const int failures = connection.FailureCount();
    const QList<QVariantList> rows = oDBObj.SelectRows(sql, {fKey});
    if (connection.FailureCount() != failures)
        return std::nullopt;
    return rows.isEmpty() ? QString() : TFTSLite::DumpedText(rows[0]);
}

// Finds the titles that list the name on a line of its own but lack the line with the role. For
// "Trio" and "Trio [strings]", a title with the line "Trio" is found, one with only "Trio
// [strings]" is not, and neither is one that has both.
QList<TStoredTitle> TDBTitles::TitlesWithBareName(const QString& fFullname, const QString& fFullnameAndRole) const
{
    QList<TStoredTitle> titles;
    if (fFullname.isEmpty())
        return titles;
    // CONTAINING ignores letter case and matches parts of words, so it only narrows the rows. The
    // exact comparison of whole lines follows below.
    for (TStatement rows = oDBObj.OpenQuery(SelectStoredSQL() + " WHERE ALBUMARTIST CONTAINING ?", {fFullname});
         rows.Next();) {
        TStoredTitle title = TitleOfRow(rows.Row());
        const QStringList names = Lines(title.Values[etAlbumArtists]);
        if (names.contains(fFullname) && !names.contains(fFullnameAndRole))
            titles << std::move(title);
    }
    return titles;
}

TNonCleanArtist TDBTitles::AllFilesWithNonCleanArtist(const QString& fFullnameAndRole) const
{
    // The bare name is what stands before the first bracket: "Trio [strings]" gives "Trio".
    TNonCleanArtist artist{SplitAtFirst(fFullnameAndRole, "[", true).Left.trimmed()};
    const TTitlePaths paths = Paths();
    for (const TStoredTitle& title : TitlesWithBareName(artist.Fullname, fFullnameAndRole.trimmed()))
        artist.Files << paths.FilePath(title.Folder, title.Name);
    return artist;
}

// Replaces the bare name by the one with the role in every title that TitlesWithBareName finds.
// CB_TextsChanging hears of the keys before anything is written and can refuse.
// CB_AlbumArtistsChanged runs inside the transaction, and CB_TextsChanged only after the commit,
// so false from that last one does not mean that the titles are unchanged.
bool TDBTitles::SQLUpdateAlbumArtist(const QString& fFullname, const QString& fFullnameAndRole)
{
    // Held until the method ends, as the same UPDATE runs once for each title.
    const auto statements = oDBObj.KeepStatements();
    const QList<TStoredTitle> titles = TitlesWithBareName(fFullname.trimmed(), fFullnameAndRole.trimmed());
    QList<int> keys;
    for (const TStoredTitle& title : titles)
        keys << title.NDX;
    if (CB_TextsChanging && !CB_TextsChanging(keys))
        return false;
    TTransaction transaction = oDBObj.Transaction();
    for (const TStoredTitle& title : titles) {
        QStringList names = Lines(title.Values[etAlbumArtists]);
        // Only lines equal to the bare name change; the other artists keep their text and their
        // place.
        std::ranges::replace(names, fFullname.trimmed(), fFullnameAndRole.trimmed());
        const QString text = StoredValue(etAlbumArtists, names.join(CRLF));
        // A failed update or a refusing callback leaves before Commit is reached.
        if (!oDBObj.EXECQuery("UPDATE TITLES SET ALBUMARTIST = ? WHERE NDX = ?", {text, title.NDX}) ||
            (CB_AlbumArtistsChanged && !CB_AlbumArtistsChanged(title.NDX, text)))
            return false;
    }
    return transaction.Commit() && (!CB_TextsChanged || CB_TextsChanged(keys));
}

// Gives only the statement, with the folder as the first column and the file name as the second.
// The name must equal the stored artist, as this is no search for parts.
QString TDBTitles::SQLSelectFileNameFromAlbumArtist(const QString& fName)
{
    return "SELECT T.FILEDIR, T.FILENAME FROM ALBUMARTIST_TITLES ATT INNER JOIN TITLES T ON (ATT.TITLENDX = T.NDX)"
           " INNER JOIN ALBUMARTISTS AA ON (ATT.ALBUMARTISTNDX = AA.NDX) WHERE (AA.ALBUMARTIST = " +
           QuotedStr(fName) + ')';
}

// Reads from the database that is passed in, not from the one this object works on.
QStringList TDBTitles::ListAllCleanArtist(TDBObjectRoot& fReferenceData)
{
    return fReferenceData.SelectTexts("SELECT FULLNAME FROM REFALBUMARTISTS");
}

QList<int> TDBTitles::SearchAlbumArtist(const QString& fSearch) const
{
    const QString pattern = SearchTextToLikePattern(fSearch);
    // The pattern is appended as a finished SQL operand. An empty one runs no query and finds
    // nothing.
    return pattern.isEmpty() ? QList<int>()
                             : oDBObj.SelectKeys("SELECT NDX FROM TITLES WHERE ALBUMARTIST LIKE " + pattern);
}

} // namespace quorlin
