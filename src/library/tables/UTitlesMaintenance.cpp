// The upkeep of TITLES: single columns, deletions, paths, file lists and reports.
#include "library/tables/UTitlesDBClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "library/database/UGenSQL.h"
#include "platform/desktop/ULongOperationClass.h"

namespace quorlin {

namespace {

// The two text dumps and FillMissingOrNewerFiles count rows from 1 and report at its multiples;
// ListLibFiles counts from 0 and uses twice the step.
constexpr int RowsPerReport = 100;

// DumpToTextFile walks this list once for the header and once for each row, so a tag added or
// moved here changes both together.
constexpr TEnumTags DumpedTags[] = {
    etTitle,    etTrackNumber, etArtist,    etAlbum,        etTrackCount,  etCDNumber,       etCDCount,
    etYear,     etISRC,        etPublisher, etComposer,     etComposition, etGenre,          etRating,
    etGrouping, etComments,    etEpoque,    etAlbumArtists, etInstruments, ettech,           etcust1,
    etcust2,    etcust3,       etcust4,     etcust5,        etcust6,       etPictureFileName};

QString TabSeparated(QStringList fValues)
{
    // The list is a copy, so it is cleaned in place. A break or tab left inside a value would
    // split the row or shift its columns: "a\nb\tc" becomes "a;b c".
    for (QString& value : fValues)
        value = ToEditorLineBreaks(value).replace('\n', ';').replace('\t', ' ');
    return fValues.join('\t');
}

QString Numbered(int fNumber, const QString& fText)
{
    return '(' + QString::number(fNumber) + ") " + fText;
}

} // namespace

QString TDBTitles::FocusedFileName()
{
    const QString name = MasterDataset().Text(u"FILENAME");
    return name.isEmpty() ? QString() : Paths().FilePath(MasterDataset().Text(u"FILEDIR"), name);
}

int TDBTitles::FindNdxFromFile(const QString& fFilename) const
{
    const auto [folder, name] = SplitFolderAndName(fFilename);
    // When no row matches, value(0) gives a default-constructed title, and its initial NDX is the
    // result. Among several matches the first one read counts, and the query sets no order.
    return GetFromFileName(folder, name).value(0).NDX;
}

bool TDBTitles::UpDateDATEMODIFIED(int fKey, const QDateTime& fModified)
{
    // The same number form that FillMissingOrNewerFiles compares with the time of the file on
    // disk.
    return oDBObj.EXECQuery("UPDATE TITLES SET DATEMODIFIED = ? WHERE NDX = ?", {ToDateNumber(fModified), fKey});
}

bool TDBTitles::UpdatePictureFilemame(int fKey, const QString& fPictureFile)
{
    // A blank path becomes NULL, which keeps the title out of the rows that SQLSelectCovers picks.
    return oDBObj.EXECQuery("UPDATE TITLES SET PICTUREFILENAME = ? WHERE NDX = ?", {NullIfBlank(fPictureFile), fKey});
}

bool TDBTitles::UpdateRating(const QString& fFilename, const QString& fRating)
{
    const auto [folder, name] = SplitFolderAndName(fFilename);
    // Every row stored for this path gets the rating, up to the first update that fails. A path
    // without rows also gives true.
    const bool updated = std::ranges::all_of(GetFromFileName(folder, name), [&](const TStoredTitle& fTitle) {
        return oDBObj.EXECQuery("UPDATE TITLES SET RATING = ? WHERE NDX = ?",
                                {NullIfBlank(StoredValue(etRating, fRating)), fTitle.NDX});
    });
    // Also after a failure, because rows updated before it may already differ from what the
    // dataset shows.
    MasterDataset().Refresh();
    return updated;
}

bool TDBTitles::DeleteRecords(const QList<int>& fKeys)
{
    const auto statements = oDBObj.KeepStatements();
    TTransaction transaction = oDBObj.Transaction();
    for (const int key : fKeys) {
        // The link rows that name the title go before the title itself. The first failure skips
        // the remaining statements and leaves the function without a commit.
        if (!oDBObj.EXECQuery("DELETE FROM ALBUMARTIST_TITLES WHERE TITLENDX = ?", {key}) ||
            !oDBObj.EXECQuery("DELETE FROM INSTRUMENT_TITLES WHERE TITLENDX = ?", {key}) ||
            !oDBObj.EXECQuery("DELETE FROM TITLES WHERE NDX = ?", {key}))
            return false;
        PumpEvents();
    }
    return transaction.Commit();
}

std::optional<QList<int>> TDBTitles::DeleteRecord(const QString& fFolder)
{
    oFeedback.ReportProgress(tr("(Remove) %1").arg(fFolder));
    QList<int> keys;
    for (const TStoredTitle& title : TitlesInFolder(fFolder))
        keys << title.NDX;
    // An empty list means that the folder held no titles, which is a success; nullopt means that
    // the deletion failed.
    return DeleteRecords(keys) ? std::optional(keys) : std::nullopt;
}

// Runs one column of every row through fNewPath, which returns nothing for a path that should
// stay. The column name is joined into the SQL text, so it must be a fixed name and not input. All
// changes share one transaction: a failed update or read returns before the commit.
bool TDBTitles::RewritePaths(const QString& fColumn,
                             const std::function<std::optional<QString>(const QString&)>& fNewPath)
{
    const TLongOperation operation;
    TTransaction transaction = oDBObj.Transaction();
    TStatement update = oDBObj.CreateQuery("UPDATE TITLES SET " + fColumn + " = ? WHERE NDX = ?");
    TStatement rows = oDBObj.OpenQuery("SELECT NDX, " + fColumn + " FROM TITLES");
    for (; rows.Next(); PumpEvents()) {
        const QString path = rows.Text(1);
        // Paths already in portable form are never handed to fNewPath, and a row whose path comes
        // out the same is not written.
        const QString changed = IsPortablePath(path) ? path : fNewPath(path).value_or(path);
        if (changed != path && !update.Execute({changed, rows.Int(0)}))
            return false;
    }
    // Next() also ends the loop when reading fails, so Failed() is asked before a partial rewrite
    // could be committed.
    return !rows.Failed() && transaction.Commit();
}

bool TDBTitles::ChangePathToRelative(const QString& fSource, const QString& fTarget)
{
    // An empty source would match between all characters and scatter the target through each path.
    // Otherwise every occurrence is replaced, not just a leading one: with "A" to "B", "X/A/A"
    // becomes "X/B/B". ChangePathPrefix leaves that choice to WithNewPrefix.
    return fSource.isEmpty() || RewritePaths("FILEDIR", [&](QString fPath) { return fPath.replace(fSource, fTarget); });
}

bool TDBTitles::ChangePathPrefix(const QString& fSourceFolder, const QString& fTargetFolder)
{
    return RewritePaths("FILEDIR",
                        [&](const QString& fPath) { return WithNewPrefix(fPath, fSourceFolder, fTargetFolder); });
}

bool TDBTitles::PortablePicturesFinal()
{
    // Paths() is called once and its result bound for all rows. A picture for which PortableForm
    // gives nothing keeps its path.
    return RewritePaths("PICTUREFILENAME", std::bind_front(&TTitlePaths::PortableForm, Paths()));
}

// Returns nullopt when reading fails, so that callers can tell this from a library without titles.
std::optional<QList<TFileRec>> TDBTitles::ListLibFiles() const
{
    const TTitlePaths paths = Paths();
    QList<TFileRec> files;
    TStatement rows = oDBObj.OpenQuery("SELECT FILEDIR, FILENAME, NDX, DATEMODIFIED FROM TITLES");
    for (; rows.Next(); PumpEvents()) {
        const QString path = paths.FilePath(rows.Text(0), rows.Text(1));
        // Tested before the row is added, so reports come at 0, 200, 400 and so on, the first one
        // at once.
        if (files.size() % (2 * RowsPerReport) == 0)
            oFeedback.ReportProgress(QString::number(files.size()) + ' ' + path);
        files << TFileRec{path, rows.Int(2), rows.Value(3).toDouble()};
    }
    return rows.Failed() ? std::nullopt : std::optional(files);
}

QStringList TDBTitles::CheckDuplicates() const
{
    // The map is ordered by path, so the lines come out sorted.
    std::map<QString, int> counts;
    // value_or returns a list of its own, which the loop keeps alive; looping over *ListLibFiles()
    // would leave a dangling reference before C++23. A failed read counts as an empty list.
    for (const TFileRec& file : ListLibFiles().value_or(QList<TFileRec>()))
        ++counts[file.Path];
    QStringList lines;
    for (const auto& [path, count] : counts) {
        if (count > 1)
            lines << path + " (X " + QString::number(count) + ')';
    }
    return lines;
}

QList<TMissingOrNewerFile> TDBTitles::FillMissingOrNewerFiles() const
{
    QList<TMissingOrNewerFile> found;
    int row = 0;
    for (const TFileRec& file : ListLibFiles().value_or(QList<TFileRec>())) {
        const auto [folder, name] = SplitFolderAndName(file.Path);
        const QString number = QString::number(++row) + "  ";
        // A file is listed when it is gone or was modified later than the stored number says; the
        // last field of the record is true for a missing one. Equal or older times are passed
        // over.
        if (const QFileInfo info(file.Path); !info.exists() || ToDateNumber(info.lastModified()) > file.TS) {
            found << TMissingOrNewerFile{folder, name, !info.exists()};
            oFeedback.ReportProgress(number + name);
        }
        if (row % RowsPerReport == 0)
            oFeedback.ReportProgress(number + file.Path);
        PumpEvents();
    }
    return found;
}

QString TDBTitles::SQLSelectCovers()
{
    return "SELECT T.NDX, T.FILEDIR, T.FILENAME, T.PICTUREFILENAME FROM TITLES T WHERE (T.PICTUREFILENAME IS NOT NULL)";
}

bool TDBTitles::DumpToTextFile(const TMethod1String& fWriteLine) const
{
    QStringList header{TDMTrans::strgsIndex()};
    for (const TEnumTags tag : DumpedTags)
        header << TagCaption(tag);
    // These five captions must stay in the order in which the loop below appends type, duration,
    // bit rate, sample rate and path.
    fWriteLine(TabSeparated(header << tr("Audio type") << tr("Time") << tr("Bit rate") << tr("Sample rate")
                                   << tr("File path")));

    const TTitlePaths paths = Paths();
    // TitleOfRow reads by position, so the query has to be SelectStoredSQL and not a column list
    // of its own.
    TStatement rows = oDBObj.OpenQuery(SelectStoredSQL());
    for (int number = 1; rows.Next(); ++number) {
        const TStoredTitle title = TitleOfRow(rows.Row());
        const QString path = paths.FilePath(title.Folder, title.Name);
        QStringList values{QString::number(number)};
        for (const TEnumTags tag : DumpedTags)
            values << title.Values[tag];
        fWriteLine(TabSeparated(values << title.FileType << title.Duration << QString::number(title.BitRate)
                                       << QString::number(title.SampleRate) << path));
        if (number % RowsPerReport == 0)
            oFeedback.ReportProgress(Numbered(number, path));
        PumpEvents();
    }
    // Lines written before a failed read stay with the receiver; false tells the caller that the
    // dump is incomplete.
    return !rows.Failed();
}

bool TDBTitles::DumpAlbumToTextFile(const TMethod1String& fWriteLine) const
{
    TStatement rows = oDBObj.OpenQuery("SELECT ALBUM FROM ALBUMS ORDER BY ALBUM" + DictionaryOrder);
    for (int number = 1; rows.Next(); ++number) {
        // A single column still goes through TabSeparated, so that an album name with a line break
        // takes one line.
        fWriteLine(TabSeparated({rows.Text(0)}));
        if (number == 1 || number % RowsPerReport == 0)
            oFeedback.ReportProgress(Numbered(number, rows.Text(0)));
        PumpEvents();
    }
    return !rows.Failed();
}

} // namespace quorlin
