// Writing the rows of TITLES from track records, and reading them back.
#include "library/tables/UTitlesDBClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMySysutils.h"
#include "library/database/UGenSQL.h"
#include "platform/desktop/ULongOperationClass.h"

namespace quorlin {

namespace {

constexpr int RowsPerCommit = 1000;

/// In the order of RowOf and TitleOfRow.
const QStringList& StoredColumns()
{
    static const QStringList columns = [] {
        QStringList names{"NDX",     "FILEDIR",    "FILENAME",    "FILETYPE",     "DURATION",
                          "BITRATE", "SAMPLERATE", "DATECREATED", "DATEMODIFIED", "MD5"};
        for (const TEnumTags tag : AllTags)
            names << TitleColumn(tag);
        return names;
    }();
    return columns;
}

QVariantList RowOf(const TStoredTitle& fTitle)
{
    QVariantList row{fTitle.NDX < 0 ? QVariant() : fTitle.NDX,
                     fTitle.Folder,
                     fTitle.Name,
                     fTitle.FileType,
                     fTitle.Duration,
                     fTitle.BitRate,
                     fTitle.SampleRate,
                     fTitle.Created,
                     fTitle.Modified,
                     fTitle.MD5};
    for (const TEnumTags tag : AllTags)
        row << (NumberTags.Contains(tag) ? fTitle.Values[tag].toInt() : NullIfBlank(fTitle.Values[tag]));
    return row;
}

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
    return TruncateText(fSize, fText).size() == fText.size();
}

} // namespace

TSetEnumTags TStoredTitle::TagsDifferingFrom(const TStoredTitle& fOther) const
{
    TSetEnumTags tags;
    for (const TEnumTags tag : AllTags)
        tags.Set(tag, Values[tag] != fOther.Values[tag]);
    return tags;
}

bool TStoredTitle::HasSameContent(const TStoredTitle& fOther) const
{
    const auto content = [](const TStoredTitle& fTitle) {
        return std::tie(fTitle.Values, fTitle.MD5, fTitle.FileType, fTitle.Duration, fTitle.BitRate, fTitle.SampleRate);
    };
    return content(*this) == content(fOther);
}

TDBTitles::TDBTitles(TDBFirebirdIBDAC& fDBobj, const TLibraryFeedback& fFeedback, TDBCovers& fCovers)
    : TCustomAudioDBObjects(fDBobj, fFeedback, "TITLES"), oCovers(fCovers), oKeys(fDBobj)
{
    MasterDataset().SortKeysOnly("TITLES T", "T.NDX");
    MasterDataset().ReadNarrowThrough([this](const QString& fSql) { return oKeys.Narrowed(fSql); });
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

QString TDBTitles::StoredValue(TEnumTags fTag, const QString& fValue)
{
    if (NumberTags.Contains(fTag))
        return QString::number(StrToIntOrDefault(fValue, 0));
    if (oSizes[fTag] == 0)
        oSizes[fTag] = ColumnSize(TitleColumn(fTag));
    return StoredText(oSizes[fTag], fValue);
}

std::optional<TStoredTitle> TDBTitles::StoredForm(const QString& fFilename, const TAudioDataRead& fData,
                                                  const QString& fMD5)
{
    const auto [folder, name] = SplitFolderAndName(fFilename);
    if (!Fits(ColumnSize(u"FILEDIR"), folder) || !Fits(ColumnSize(u"FILENAME"), name)) {
        oFeedback.ReportError(
            {fFilename, tr("The path is too long for the library, so the file was left out"), fFilename});
        return std::nullopt;
    }
    TStoredTitle title{.Folder = folder,
                       .Name = name,
                       .FileType = StoredText(ColumnSize(u"FILETYPE"), fData.AudioType),
                       .Duration = StoredText(ColumnSize(u"DURATION"), fData.StrDuration),
                       .BitRate = fData.BitRate,
                       .SampleRate = fData.SampleRate,
                       .Created = fData.DateCreated,
                       .Modified = ToDateNumber(fData.DateModified),
                       .MD5 = fMD5};
    for (const TEnumTags tag : AllTags)
        title.Values[tag] = StoredValue(tag, fData[tag]);
    return title;
}

bool TDBTitles::Store(const TStoredTitle& fTitle, const QMap<TEnumTags, QVariant>& fLookupKeys)
{
    TSetEnumTags kinds;
    for (const TEnumTags tag : fLookupKeys.keys())
        kinds.Include(tag);
    return oDBObj.EXECQuery(InsertSQl(true, kinds), RowOf(fTitle) + fLookupKeys.values());
}

QString TDBTitles::ComputeResize_ComputeMD5(const TAudioDataRead& fData)
{
    const TPictureStream cover = TCoverQueue::FittedCoverOf(fData);
    return cover.IsEmpty() ? NoCoverMD5 : StreamMD5Hex(cover.Bytes);
}

bool TDBTitles::EditARecord(int fKey, const QString& fFilename, const TAudioDataRead& fData)
{
    if (fKey < 0 || fData.Failed)
        return false;
    std::optional<TStoredTitle> title;
    TCoverQueue covers(oCovers,
                       [&](const TAudioDataRead&, const QString& fMD5) { title = StoredForm(fFilename, fData, fMD5); });
    covers.Push(fData);
    covers.Drain();
    if (!title)
        return false;
    title->NDX = fKey;
    const QString storedFolder = oDBObj.SelectValue("SELECT FILEDIR FROM TITLES WHERE NDX = ?", {fKey}).toString();
    if (Paths().Resolve(storedFolder) == title->Folder)
        title->Folder = storedFolder;
    return Store(*title);
}

QList<TStoredTitle> TDBTitles::Find(const QString& fFolder, const std::optional<QString>& fName) const
{
    const QString folder = WithoutTrailingSlash(fFolder);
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
        if (oFeedback.IsStopped())
            return false;
        const auto [folder, name] = SplitFolderAndName(path);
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

struct TDBTitles::TImport
{
    TImport(TDBTitles& fTitles, TKeyFinder fKeyFinder)
        : Transaction(fTitles.oDBObj.Connection()), Insert(fTitles.oDBObj.CreateQuery(InsertSQl(false, KeyedKinds))),
          Covers(fTitles.oCovers, std::bind_front(&TDBTitles::Import, &fTitles)), KeyFinder(std::move(fKeyFinder))
    {}

    QVariantList LookupKeysOf(const TStoredTitle& fTitle)
    {
        QVariantList keys;
        for (const TEnumTags tag : KeyedKinds) {
            const QString& value = fTitle.Values[tag];
            if (KeyFinder && !Keys[tag].contains(value))
                Keys[tag][value] = KeyFinder(tag, value).value_or(QVariant());
            keys << Keys[tag].value(value);
        }
        return keys;
    }

    TTransaction Transaction;
    TStatement Insert;
    TCoverQueue Covers;
    TKeyFinder KeyFinder;
    std::array<QHash<QString, QVariant>, TagCount> Keys;
    int Rows = 0;
    bool Complete = true;
};

bool TDBTitles::ImportDataStart(TKeyFinder fKeyFinder)
{
    oImport.reset();
    oCovers._InsertNoCoverPicture();
    oImport = std::make_shared<TImport>(*this, std::move(fKeyFinder));
    return oImport->Insert.IsPrepared();
}

void TDBTitles::CB_InsertaRecord(const QString& fFilename, const TAudioDataRead& fData)
{
    if (!oImport || fData.Failed)
        return;
    TAudioDataRead track = fData;
    track.FilePath = fFilename;
    oImport->Covers.Push(std::move(track));
}

void TDBTitles::Import(const TAudioDataRead& fData, const QString& fMD5)
{
    const std::optional<TStoredTitle> title = StoredForm(fData.FilePath, fData, fMD5);
    if (!title)
        return;
    ReportTruncations(fData);
    if (!oImport->Insert.Execute(RowOf(*title) + oImport->LookupKeysOf(*title))) {
        oImport->Complete = false;
        oFeedback.ReportError(
            {fData.FilePath, tr("The file could not be added to the library"), oDBObj.Connection().LastError()});
    }
    if (++oImport->Rows % RowsPerCommit == 0)
        oImport->Complete &= oImport->Transaction.Checkpoint();
}

void TDBTitles::ReportTruncations(const TAudioDataRead& fData)
{
    for (const TEnumTags tag : AllTags - NumberTags) {
        if (Fits(oSizes[tag], fData[tag]))
            continue;
        oFeedback.ReportError({"(Tr." + fData[etTrackNumber] + "CD." + fData[etCDNumber] + ") " + fData.FilePath,
                               TruncationMessage(TitleColumn(tag), fData[tag], oSizes[tag]), fData[tag]});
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
    oImport->Covers.Drain();
    const std::shared_ptr<TImport> import = std::exchange(oImport, nullptr);
    return import->Transaction.Commit() && import->Complete;
}

bool TDBTitles::ChangeKeys(const QMap<TEnumTags, QVariant>& fLookupKeys, const QList<int>& fTitleKeys)
{
    if (fLookupKeys.isEmpty())
        return true;
    QStringList assignments;
    for (const TEnumTags tag : fLookupKeys.keys())
        assignments << TitleKeyColumn(tag) + " = ?";
    return oDBObj.EXECQuery("UPDATE TITLES SET " + assignments.join(", ") + " WHERE " + SQLInList("NDX", fTitleKeys),
                            fLookupKeys.values());
}

} // namespace quorlin
