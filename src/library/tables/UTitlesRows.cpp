// Writing the rows of TITLES from track records, and reading them back.
#include "library/tables/UTitlesDBClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMySysutils.h"
#include "library/database/UGenSQL.h"
#include "platform/desktop/ULongOperationClass.h"

#include <QThreadPool>

#include <atomic>
#include <deque>
#include <future>

namespace quorlin {

namespace {

// Import calls Checkpoint after each such number of rows, counting those whose insert failed.
constexpr int RowsPerCommit = 1000;

/// In the order of RowOf and TitleOfRow.
const QStringList& StoredColumns()
{
    // Built once and shared by the SELECT and the INSERT, which keeps reading and writing on the
    // same positions.
    static const QStringList columns = [] {
        QStringList names{"NDX",     "FILEDIR",    "FILENAME",    "FILETYPE",     "DURATION",
                          "BITRATE", "SAMPLERATE", "DATECREATED", "DATEMODIFIED", "MD5"};
        // The tag columns follow the ten fixed ones in the order of AllTags, the order in which
        // RowOf appends the values.
        for (const TEnumTags tag : AllTags)
            names << TitleColumn(tag);
        return names;
    }();
    return columns;
}

/// Where the digest of the cover goes in RowOf's list.
constexpr qsizetype MD5Parameter = 9;

// Gives the parameters for StoredColumns, in that order. fRoomAfter only reserves space for lookup
// keys that the caller appends; it adds no values.
QVariantList RowOf(const TStoredTitle& fTitle, qsizetype fRoomAfter = 0)
{
    QVariantList row;
    row.reserve(MD5Parameter + 1 + TagCount + fRoomAfter);
    // A negative NDX stands for a title without a key and is sent as NULL.
    row << (fTitle.NDX < 0 ? QVariant() : fTitle.NDX) << fTitle.Folder << fTitle.Name << fTitle.FileType
        << fTitle.Duration << fTitle.BitRate << fTitle.SampleRate << fTitle.Created << fTitle.Modified << fTitle.MD5;
    // Number tags go out as integers, where unreadable text becomes 0; other tags go out as text,
    // or as NULL when blank.
    for (const TEnumTags tag : AllTags)
        row << (NumberTags.Contains(tag) ? fTitle.Values[tag].toInt() : NullIfBlank(fTitle.Values[tag]));
    return row;
}

// The key columns come last, in the order in which the set is walked, so callers must append their
// key values in that order after those of RowOf. Two kinds add two columns and two question marks.
// Without a MATCHING clause, Firebird's UPDATE OR INSERT looks for the row by primary key.
QString InsertSQl(bool fWithUpdate, TSetEnumTags fWithKeysOf)
{
    QStringList columns = StoredColumns();
    for (const TEnumTags tag : fWithKeysOf)
        columns << TitleKeyColumn(tag);
    return (fWithUpdate ? "UPDATE OR INSERT INTO TITLES (" : "INSERT INTO TITLES (") + columns.join(", ") +
           ") VALUES (" + QStringList(columns.size(), "?").join(", ") + ')';
}

bool Fits(int fSize, const QString& fText)
{
    // Asks TruncateText instead of comparing lengths, so that the limit is counted the way that
    // function counts it.
    return TruncateText(fSize, fText).size() == fText.size();
}

QString StoredValueWith(const TDBTitles::TColumnSizes& fSizes, TEnumTags fTag, const QString& fValue)
{
    // Number tags get one spelling, with "0" for unreadable text. A value read back from an
    // integer column looks the same, so the text comparison in TagsDifferingFrom finds no false
    // difference.
    return NumberTags.Contains(fTag) ? QString::number(StrToIntOrDefault(fValue, 0))
                                     : StoredText(fSizes.Tags[fTag], fValue);
}

/// Nothing for a path that is too long for its columns.
std::optional<TStoredTitle> StoredFormWith(const TDBTitles::TColumnSizes& fSizes, const QString& fFilename,
                                           const TAudioDataRead& fData, const QString& fMD5)
{
    const auto [folder, name] = SplitFolderAndName(fFilename);
    // The other texts may be shortened, but a shortened path would no longer lead to its file.
    if (!Fits(fSizes.Folder, folder) || !Fits(fSizes.Name, name))
        return std::nullopt;
    TStoredTitle title{.Folder = folder,
                       .Name = name,
                       .FileType = StoredText(fSizes.FileType, fData.AudioType),
                       .Duration = StoredText(fSizes.Duration, fData.StrDuration),
                       .BitRate = fData.BitRate,
                       .SampleRate = fData.SampleRate,
                       .Created = fData.DateCreated,
                       .Modified = ToDateNumber(fData.DateModified),
                       .MD5 = fMD5};
    for (const TEnumTags tag : AllTags)
        title.Values[tag] = StoredValueWith(fSizes, tag, fData[tag]);
    return title;
}

TSetEnumTags TruncatedTags(const TDBTitles::TColumnSizes& fSizes, const TAudioDataRead& fData)
{
    TSetEnumTags tags;
    // Number tags are left out because Sizes() reads no text width for them.
    for (const TEnumTags tag : AllTags - NumberTags)
        tags.Set(tag, !Fits(fSizes.Tags[tag], fData[tag]));
    return tags;
}

} // namespace

TSetEnumTags TStoredTitle::TagsDifferingFrom(const TStoredTitle& fOther) const
{
    TSetEnumTags tags;
    for (const TEnumTags tag : AllTags)
        tags.Set(tag, Values[tag] != fOther.Values[tag]);
    return tags;
}

// Leaves out the key, the path and both dates, so a file that was moved or merely touched still
// counts as the same content.
bool TStoredTitle::HasSameContent(const TStoredTitle& fOther) const
{
    const auto content = [](const TStoredTitle& fTitle) {
        // std::tie makes tuples of references, so nothing is copied; both titles outlive the
        // comparison.
        return std::tie(fTitle.Values, fTitle.MD5, fTitle.FileType, fTitle.Duration, fTitle.BitRate, fTitle.SampleRate);
    };
    return content(*this) == content(fOther);
}

TDBTitles::TDBTitles(TDBFirebirdIBDAC& fDBobj, const TLibraryFeedback& fFeedback, TDBCovers& fCovers)
    : TCustomAudioDBObjects(fDBobj, fFeedback, "TITLES"), oCovers(fCovers), oKeys(fDBobj)
{
    MasterDataset().SortKeysOnly("TITLES T", "T.NDX");
    MasterDataset().ReadNarrowThrough([this](const QString& fSql) { return oKeys.Narrowed(fSql); });
    // The next database may have other column widths. Clearing sets Folder back to 0, which makes
    // Sizes() read them again. With the dataset as context object, Qt drops the connection when
    // the dataset is destroyed.
    QObject::connect(&fDBobj.Connection(), &TConnection::Closing, &MasterDataset(), [this] { oSizes = {}; });
}

QString TDBTitles::SelectStoredSQL()
{
    static const QString sql = "SELECT " + StoredColumns().join(", ") + " FROM TITLES";
    return sql;
}

TStoredTitle TDBTitles::TitleOfRow(const QVariantList& fRow)
{
    auto value = fRow.begin();
    // Initialisers in braces are evaluated from left to right, so each value++ takes the next
    // column. The fields must therefore stay in the order of StoredColumns.
    TStoredTitle title{.NDX = value++->toInt(),
                       .Folder = value++->toString(),
                       .Name = value++->toString(),
                       .FileType = value++->toString(),
                       .Duration = value++->toString(),
                       .BitRate = value++->toInt(),
                       .SampleRate = value++->toInt(),
                       .Created = value++->toDateTime(),
                       .Modified = value++->toDouble(),
                       .MD5 = value++->toString()};
    for (QString& text : title.Values)
        text = value++->toString();
    return title;
}

const TDBTitles::TColumnSizes& TDBTitles::Sizes()
{
    // Folder serves as the mark for "not read yet", so the column sizes are asked for once per
    // connection.
    if (oSizes.Folder == 0) {
        oSizes.Folder = ColumnSize(u"FILEDIR");
        oSizes.Name = ColumnSize(u"FILENAME");
        oSizes.FileType = ColumnSize(u"FILETYPE");
        oSizes.Duration = ColumnSize(u"DURATION");
        for (const TEnumTags tag : AllTags - NumberTags)
            oSizes.Tags[tag] = ColumnSize(TitleColumn(tag));
    }
    return oSizes;
}

QString TDBTitles::StoredValue(TEnumTags fTag, const QString& fValue)
{
    return StoredValueWith(Sizes(), fTag, fValue);
}

std::optional<TStoredTitle> TDBTitles::StoredForm(const QString& fFilename, const TAudioDataRead& fData,
                                                  const QString& fMD5)
{
    std::optional<TStoredTitle> title = StoredFormWith(Sizes(), fFilename, fData, fMD5);
    if (!title)
        ReportTooLongPath(fFilename);
    return title;
}

void TDBTitles::ReportTooLongPath(const QString& fFilename)
{
    oFeedback.ReportError({fFilename, tr("The path is too long for the library, so the file was left out"), fFilename});
}

bool TDBTitles::Store(const TStoredTitle& fTitle, const QMap<TEnumTags, QVariant>& fLookupKeys)
{
    TSetEnumTags kinds;
    // QMap gives both its keys and its values in ascending tag order. The set must be walked in
    // that order too, or the values would land in the wrong key columns.
    for (const TEnumTags tag : fLookupKeys.keys())
        kinds.Include(tag);
    // Only the key columns named in fLookupKeys appear in the statement; when the row exists, the
    // others keep what they hold.
    return oDBObj.EXECQuery(InsertSQl(true, kinds), RowOf(fTitle) + fLookupKeys.values());
}

QString TDBTitles::ComputeResize_ComputeMD5(const TAudioDataRead& fData)
{
    // The digest belongs to the cover as the queue fits it, not to the picture as read from the
    // file, so the fitting has to come first.
    const TPictureStream cover = TCoverQueue::FittedCoverOf(fData);
    return cover.IsEmpty() ? NoCoverMD5 : StreamMD5Hex(cover.Bytes);
}

bool TDBTitles::EditARecord(int fKey, const QString& fFilename, const TAudioDataRead& fData)
{
    if (fKey < 0 || fData.Failed)
        return false;
    std::optional<TStoredTitle> title;
    // The stored form needs the digest of the cover, so it is made in the callback of the queue.
    // It stays empty when the path is too long.
    TCoverQueue covers(oCovers,
                       [&](const TAudioDataRead&, const QString& fMD5) { title = StoredForm(fFilename, fData, fMD5); });
    covers.Push(fData);
    // The callback writes to the local title, which may be read only after Drain has let the queue
    // finish.
    covers.Drain();
    if (!title)
        return false;
    title->NDX = fKey;
    const QString storedFolder = oDBObj.SelectValue("SELECT FILEDIR FROM TITLES WHERE NDX = ?", {fKey}).toString();
    // When the stored folder resolves to the same place, its stored spelling is kept; otherwise an
    // edit would turn a portable path into a full one.
    if (Paths().Resolve(storedFolder) == title->Folder)
        title->Folder = storedFolder;
    // No lookup keys are passed, so the key columns of the row stay as they are.
    return Store(*title);
}

QList<TStoredTitle> TDBTitles::Find(const QString& fFolder, const std::optional<QString>& fName) const
{
    const QString folder = WithoutTrailingSlash(fFolder);
    // A folder may be stored in full or in portable form, and both are searched. Without a
    // portable form the two parameters are simply equal.
    const QString portable = Paths().PortableForm(folder).value_or(folder);
    QString sql = SelectStoredSQL() + " WHERE (FILEDIR = ? OR FILEDIR = ?)";
    QVariantList values{folder, portable};
    if (fName) {
        sql += " AND FILENAME = ?";
        values << *fName;
    }
    QList<TStoredTitle> titles;
    for (const QVariantList& row : oDBObj.SelectRows(sql, values)) {
        // To the engine, "Album" and "Album " are one folder.
        if (TStoredTitle title = TitleOfRow(row); title.Folder == folder || title.Folder == portable)
            titles << std::move(title);
    }
    return titles;
}

QList<TStoredTitle> TDBTitles::GetFromFileName(const QString& fFolder, const QString& fName) const
{
    return Find(fFolder, fName);
}

bool TDBTitles::ListAndTagLibFiles(const QStringList& fFiles,
                                   const std::function<void(int, const TAudioDataWrite&)>& fCallback)
{
    const auto statements = oDBObj.KeepStatements();
    for (const QString& path : fFiles) {
        // Asked between files, so the titles of a file already begun are all delivered. False
        // means stopped, with the earlier callbacks already made.
        if (oFeedback.IsStopped())
            return false;
        const auto [folder, name] = SplitFolderAndName(path);
        // A file that is not in the library gives no callback, and one stored twice gives two.
        for (const TStoredTitle& title : GetFromFileName(folder, name)) {
            TAudioDataWrite record;
            record.FilePath = Paths().FilePath(title.Folder, title.Name);
            record.TagValues = title.Values;
            record.DateCreated = title.Created;
            record.DateModified = FromDateNumber(title.Modified);
            fCallback(title.NDX, record);
        }
        PumpEvents();
    }
    return true;
}

namespace {

/// A title as the import writes it, made on another thread: the parameters of its row hold the texts as the bytes
/// that the engine is given, and lack only the cover's digest and the lookup keys.
struct TPreparedTitle
{
    // Empty when the path is too long. Row is then empty as well, so Title must be tested before
    // Row is indexed.
    std::optional<TStoredTitle> Title;
    QVariantList Row;
    TSetEnumTags Truncated;
};

TPreparedTitle PreparedTitle(const TDBTitles::TColumnSizes& fSizes, const TAudioDataRead& fTrack)
{
    // NoCoverMD5 only holds the place of the digest, which Import writes at MD5Parameter once the
    // cover is done.
    TPreparedTitle prepared{
        .Title = StoredFormWith(fSizes, fTrack.FilePath, fTrack, NoCoverMD5), .Row = {}, .Truncated = {}};
    if (!prepared.Title)
        return prepared;
    prepared.Truncated = TruncatedTags(fSizes, fTrack);
    prepared.Row = RowOf(*prepared.Title, KeyedKinds.Count());
    for (QVariant& value : prepared.Row) {
        // Numbers and dates keep their types; converting the texts here takes that work off the
        // thread that runs the insert.
        if (value.typeId() == QMetaType::QString)
            value = value.toString().toUtf8();
    }
    return prepared;
}

/// The titles of a few tracks, made by whichever thread claims them first.
class TPreparation
{
public:
    static constexpr size_t Tracks = 16;

    // Filled by the importing thread before Start or Titles is called. After that it belongs to
    // whichever thread runs the preparation, which empties it.
    std::vector<TAudioDataRead> Input;

    /// Offers them to the pool.
    static void Start(const std::shared_ptr<TPreparation>& fPreparation, const TDBTitles::TColumnSizes& fSizes)
    {
        // The task holds a share of the object and its own copy of the sizes, so it can still run
        // after the import that queued it is gone.
        Pool().start([fPreparation, fSizes] { fPreparation->Run(fSizes); });
    }
    /// Made here, when no thread of the pool has begun them.
    std::vector<TPreparedTitle>& Titles(const TDBTitles::TColumnSizes& fSizes)
    {
        // If the pool has already claimed the work, Run returns at once and the wait below covers
        // the rest; otherwise the titles are made right here.
        Run(fSizes);
        // get() may be called once and leaves the future invalid. NextPrepared comes here for each
        // title of a batch, so later calls must skip the wait.
        if (oMade.valid())
            oMade.get();
        return oTitles;
    }

private:
    void Run(const TDBTitles::TColumnSizes& fSizes)
    {
        // The exchange lets exactly one thread through, so the titles are made once even when the
        // pool and the importer arrive together.
        if (oClaimed.exchange(true))
            return;
        oTitles.reserve(Input.size());
        for (const TAudioDataRead& track : Input)
            oTitles.push_back(PreparedTitle(fSizes, track));
        Input.clear();
        // Must stay last: it releases the waiting thread, which then reads oTitles without a lock.
        oPrepared.set_value();
    }

    /// Not the global pool, which the scaling of pictures needs for its own helpers.
    static QThreadPool& Pool()
    {
        struct TPreparers : QThreadPool
        {
            TPreparers() { setMaxThreadCount(1); }
        };
        // One pool with a single thread, shared by all preparations.
        static TPreparers pool;
        return pool;
    }

    std::atomic<bool> oClaimed = false;
    std::promise<void> oPrepared;
    // Taken from oPrepared, so it has to be declared after it: members are initialised in the
    // order of declaration.
    std::future<void> oMade = oPrepared.get_future();
    std::vector<TPreparedTitle> oTitles;
};

} // namespace

// The state of one import, held in oImport from ImportDataStart to ImportDataFinish. Tracks enter
// through Prepare and Covers together; Import then matches each finished cover with the next
// prepared title.
struct TDBTitles::TImport
{
    TImport(TDBTitles& fTitles, TKeyFinder fKeyFinder)
        : Transaction(fTitles.oDBObj.Connection()), Insert(fTitles.oDBObj.CreateQuery(InsertSQl(false, KeyedKinds))),
          Covers(fTitles.oCovers, std::bind_front(&TDBTitles::Import, &fTitles)), KeyFinder(std::move(fKeyFinder)),
          Sizes(fTitles.Sizes())
    {}

    void AppendLookupKeys(const TStoredTitle& fTitle, QVariantList& fRow)
    {
        // KeyedKinds is also what the insert statement was built with, so the keys meet their
        // columns.
        for (const TEnumTags tag : KeyedKinds) {
            const QString& value = fTitle.Values[tag];
            // KeyFinder is asked once for each distinct value of a tag, and a value without a key
            // is remembered as NULL too. A hundred tracks sharing one value cost one lookup.
            auto known = Keys[tag].constFind(value);
            if (known == Keys[tag].cend())
                known = Keys[tag].insert(value, KeyFinder ? KeyFinder(tag, value).value_or(QVariant()) : QVariant());
            fRow << *known;
        }
    }

    /// The stored form of each track is made on another thread, a few tracks at a time, while the covers are fitted;
    /// the tracks come back from the covers in the order in which they went in.
    void Prepare(const TAudioDataRead& fTrack)
    {
        if (!Filling) {
            Filling = std::make_shared<TPreparation>();
            Filling->Input.reserve(TPreparation::Tracks);
            // Queued while still being filled, so that NextPrepared can reach its tracks before it
            // is full.
            Preparations.push_back(Filling);
        }
        Filling->Input.push_back(fTrack);
        // The preparation needs only the tags and file data; the picture travels with the track
        // that goes to the cover queue.
        Filling->Input.back().CoverInMem.clear();
        if (Filling->Input.size() == TPreparation::Tracks) {
            TPreparation::Start(Filling, Sizes);
            Filling.reset();
        }
    }
    // Call it exactly once per track that comes back from the covers, since titles are matched by
    // order alone.
    TPreparedTitle NextPrepared()
    {
        const std::shared_ptr<TPreparation> first = Preparations.front();
        // The covers have caught up with a batch that never went to the pool. Letting go of it
        // stops Prepare from adding more, and Titles then makes it on this thread. Of 20 tracks,
        // 16 go to the pool and the last 4 are made here at the latest during Drain.
        if (first == Filling)
            Filling.reset();
        std::vector<TPreparedTitle>& titles = first->Titles(Sizes);
        TPreparedTitle title = std::move(titles[Taken]);
        // After the last title the batch leaves the queue; first still holds it until this
        // function returns.
        if (++Taken == titles.size()) {
            Preparations.pop_front();
            Taken = 0;
        }
        return title;
    }

    // Declared before the statement and the queue, so it is constructed before them and destroyed
    // after them.
    TTransaction Transaction;
    TStatement Insert;
    TCoverQueue Covers;
    TKeyFinder KeyFinder;
    // A copy, so it stays put for the whole import even when oSizes is cleared, and every track is
    // cut to the same widths.
    const TColumnSizes Sizes;
    std::array<QHash<QString, QVariant>, TagCount> Keys;
    std::deque<std::shared_ptr<TPreparation>> Preparations;
    std::shared_ptr<TPreparation> Filling;
    // The position of the next title within the front batch.
    size_t Taken = 0;
    int Rows = 0;
    bool Complete = true;
};

bool TDBTitles::ImportDataStart(TKeyFinder fKeyFinder)
{
    // Drops an import that was never finished, together with its queue and transaction, before the
    // new one is set up.
    oImport.reset();
    // Comes before TImport is made, and so before the transaction of the import exists.
    oCovers._InsertNoCoverPicture();
    oImport = std::make_shared<TImport>(*this, std::move(fKeyFinder));
    return oImport->Insert.IsPrepared();
}

void TDBTitles::CB_InsertaRecord(const QString& fFilename, const TAudioDataRead& fData)
{
    // Without a started import, or for a track that could not be read, nothing is queued on either
    // side, so the two stay in step.
    if (!oImport || fData.Failed)
        return;
    TAudioDataRead track = fData;
    track.FilePath = fFilename;
    // Has to come before Push: Import expects the title to be waiting when the cover comes back,
    // and Push moves the track away.
    oImport->Prepare(track);
    oImport->Covers.Push(std::move(track));
}

void TDBTitles::Import(const TAudioDataRead& fData, const QString& fMD5)
{
    // Taken before any test, because a title left behind would be matched with the next track.
    TPreparedTitle prepared = oImport->NextPrepared();
    if (!prepared.Title) {
        ReportTooLongPath(fData.FilePath);
        return;
    }
    ReportTruncations(fData, prepared.Truncated);
    prepared.Row[MD5Parameter] = fMD5;
    oImport->AppendLookupKeys(*prepared.Title, prepared.Row);
    // A failed insert does not stop the import. The file is reported and the others go on, but
    // ImportDataFinish will return false.
    if (!oImport->Insert.Execute(prepared.Row)) {
        oImport->Complete = false;
        oFeedback.ReportError(
            {fData.FilePath, tr("The file could not be added to the library"), oDBObj.Connection().LastError()});
    }
    // Rows 1000, 2000 and so on trigger a checkpoint. The &= keeps an earlier failure from being
    // overwritten by a later success.
    if (++oImport->Rows % RowsPerCommit == 0)
        oImport->Complete &= oImport->Transaction.Checkpoint();
}

void TDBTitles::ReportTruncations(const TAudioDataRead& fData)
{
    ReportTruncations(fData, TruncatedTags(Sizes(), fData));
}

void TDBTitles::ReportTruncations(const TAudioDataRead& fData, TSetEnumTags fTags)
{
    for (const TEnumTags tag : fTags) {
        // Reads oSizes directly, so Sizes() must have filled it; the public path does so just
        // before, and an import does so when TImport is made.
        oFeedback.ReportError({"(Tr." + fData[etTrackNumber] + "CD." + fData[etCDNumber] + ") " + fData.FilePath,
                               TruncationMessage(TitleColumn(tag), fData[tag], oSizes.Tags[tag]), fData[tag]});
    }
}

QString TDBTitles::TruncationMessage(const QString& fColumn, const QString& fValue, int fSize)
{
    return tr("Field %1 truncation (length %2 of max. allowed %3)").arg(fColumn).arg(fValue.size()).arg(fSize);
}

bool TDBTitles::ImportDataFinish()
{
    if (!oImport)
        return false;
    // The tracks still in the queue reach Import, which works through oImport, so the queue is
    // drained before oImport is given up.
    oImport->Covers.Drain();
    // oImport is empty from here on whatever the commit returns, and a second call gives false.
    const std::shared_ptr<TImport> import = std::exchange(oImport, nullptr);
    // Commit stands first so that it runs even when some rows failed; those that went in are kept,
    // and false reports the gap.
    return import->Transaction.Commit() && import->Complete;
}

bool TDBTitles::ChangeKeys(const QMap<TEnumTags, QVariant>& fLookupKeys, const QList<int>& fTitleKeys)
{
    // Without assignments the statement would read "SET  WHERE", which is not valid SQL; having
    // nothing to change is a success.
    if (fLookupKeys.isEmpty())
        return true;
    QStringList assignments;
    for (const TEnumTags tag : fLookupKeys.keys())
        assignments << TitleKeyColumn(tag) + " = ?";
    // keys() and values() of the map share one order, so each value meets its assignment: two keys
    // give two "= ?" parts and two values.
    return oDBObj.EXECQuery("UPDATE TITLES SET " + assignments.join(", ") + " WHERE " + SQLInList("NDX", fTitleKeys),
                            fLookupKeys.values());
}

} // namespace quorlin
