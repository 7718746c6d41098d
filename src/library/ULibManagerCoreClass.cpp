#include "library/ULibManagerCoreClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMyText.h"
#include "foundation/UMyXMLClass.h"
#include "platform/desktop/ULongOperationClass.h"
#include "tagio/UTagMaps.h"

#include <QRegularExpression>

namespace quorlin {

namespace {

const QString LibrarySetting = QStringLiteral("database//filename");

std::unique_ptr<TDBLookup> CreateLookup(TDBFirebirdIBDAC& fDBobj, const TLibraryFeedback& fFeedback, TEnumTags fTag)
{
    switch (fTag) {
    case etAlbumArtists:
        return std::make_unique<TAlbumArtists>(fDBobj, fFeedback);
    case etGenre:
        return std::make_unique<TDBGenres>(fDBobj, fFeedback);
    case etInstruments:
        return std::make_unique<TDBInstruments>(fDBobj, fFeedback);
    case etEpoque:
        return std::make_unique<TDBPeriods>(fDBobj, fFeedback);
    default:
        return std::make_unique<TDBLookup>(fDBobj, fFeedback, fTag);
    }
}

} // namespace

TLibCoreManager::TLibCoreManager(TDBFirebirdIBDAC& fDBobj)
    : oDBobj(fDBobj), oCovers(fDBobj, *this), oTitles(fDBobj, *this, oCovers)
{
    for (const TEnumTags tag : LookupKinds)
        oLookups[tag] = CreateLookup(fDBobj, *this, tag);
    oTitles.CB_AlbumArtistsChanged = [this](int fKey, const QString& fText) {
        return AlbumArtists().RefreshColumn(fText, {fKey});
    };
    oTitles.CB_TextsChanging = [this](const QList<int>& fKeys) { return MarkTextsUnsure(fKeys); };
    oTitles.CB_TextsChanged = [this](const QList<int>& fKeys) {
        return std::ranges::all_of(fKeys, [this](int fKey) { return UpDateFTSRecord(fKey); });
    };
    CreateFTS(oOwnFTSModule);
    LoadTagMaps();
}

TLibCoreManager::~TLibCoreManager()
{
    SetCallBack_Error({});
    if (oFilteringMode)
        SetFilteringMode(false);
}

void TLibCoreManager::SetCallBack_Error(std::function<void(const TErrorEntry&)> fCallback)
{
    CallBack_ErrLog = std::move(fCallback);
    if (!std::exchange(oReceivesFailures, bool(CallBack_ErrLog)) && !oReceivesFailures)
        return;
    TMethod1String forward;
    if (oReceivesFailures)
        forward = [this](const QString& fReason) { ReportError({{}, tr("Database error"), fReason}); };
    oDBobj.Connection().CB_Error = oFTS->LiteDM().Connection().CB_Error = forward;
}

void TLibCoreManager::DbObjectsSQLAll()
{
    oOTHERConditions = false;
    if (!Connected())
        return;
    for (const TEnumTags tag : LookupKinds)
        oLookups[tag]->SelectAll();
    oTitles.SelectAll();
}

void TLibCoreManager::DbObjectsCloseAll()
{
    if (!Connected())
        return;
    ReportProgress(TDMTrans::strgsBegin() + ' ' + TDMTrans::strgsClosingtables());
    for (const TEnumTags tag : LookupKinds)
        oLookups[tag]->Close();
    oTitles.Close();
    ReportProgress(tr("End") + ' ' + TDMTrans::strgsClosingtables());
}

bool TLibCoreManager::ConnectToLib(const QString& fLibrary)
{
    const QString previous = std::exchange(oDBobj.DBFileName, fLibrary);
    if (!oDBobj.Connect()) {
        oDBobj.DBFileName = previous;
        return false;
    }
    oFilteringMode = false;
    PrepareStructures();
    SaveLastFDBToXMLSettingFile();
    // An index that cannot be opened just now fails the searches, not the connection.
    if (ConnectFTSDB_Build())
        RestoreUnsureTexts();
    return true;
}

void TLibCoreManager::PrepareStructures()
{
    // Without them, as an earlier build made it, the library still works: its queries read TITLES, and sort the names.
    oTitles.Keys().Prepare();
    PrepareDictionaryIndexes();
}

bool TLibCoreManager::SaveLastFDBToXMLSettingFile()
{
    return WriteXMLSettingValue(LibrarySetting, LastConnectedDB(), oDBobj.AppName);
}

bool TLibCoreManager::UpdatePlayerXML(const QString& fProgram, const QString& fLibrary)
{
    TXMLIO settings;
    return settings.SetFilename(ProgramDataFolder() + fProgram + ".xml") &&
           settings.CoreSetValue(LibrarySetting, fLibrary) && settings.SaveFile();
}

bool TLibCoreManager::MarkTextsUnsure(const QList<int>& fKeys)
{
    return fKeys.isEmpty() || (ConnectFTSDB_Build() && oFTS->MarkUnsure(fKeys));
}

bool TLibCoreManager::UpDateFTSRecord(int fKey)
{
    // Built first, or one entry would make an empty index look complete.
    if (!ConnectFTSDB_Build())
        return false;
    const std::optional<QString> text = oTitles.IndexText(fKey);
    return text && oFTS->Restore(fKey, *text);
}

bool TLibCoreManager::RestoreUnsureTexts()
{
    const std::optional<QList<int>> keys = oFTS->UnsureKeys();
    if (!keys)
        return false;
    if (keys->isEmpty())
        return true;
    TTransaction transaction = oFTS->LiteDM().Transaction();
    return std::ranges::all_of(*keys,
                               [this](int fKey) {
                                   const std::optional<QString> text = oTitles.IndexText(fKey);
                                   return text && oFTS->Restore(fKey, *text);
                               }) &&
           transaction.Commit();
}

bool TLibCoreManager::EmptyFTS()
{
    oFTS->LiteDM().DisConnect();
    return TFTSLite::EmptyIndexOf(oDBobj.DBFileName);
}

void TLibCoreManager::SetFilteringMode(bool fOn)
{
    oFilteringMode = fOn;
    EmptySearchBuffer();
}

bool TLibCoreManager::EmptySearchBuffer()
{
    return !Connected() || oDBobj.EmptyTable("SBUFFER");
}

bool TLibCoreManager::SetSearchParametersNew2(const QString& fSearch, const QStringList& fFields,
                                              const std::function<void(const QList<int>&)>& fFound)
{
    // The index holds only some of the fields: a search in any other is made in the titles themselves.
    const bool beyondTheIndex = std::ranges::any_of(fFields, [](const QString& fField) {
        return !TDBTitles::IndexedColumns().contains(fField, Qt::CaseInsensitive);
    });
    if (beyondTheIndex) {
        TTransaction transaction = oDBobj.Transaction();
        oFilteringMode = true;
        if (EmptySearchBuffer() && BufferTitlesWithWordsInFields(fSearch, fFields) && transaction.Commit()) {
            if (fFound)
                fFound(oDBobj.SelectKeys("SELECT TITLESNDX FROM SBUFFER ORDER BY 1"));
            return true;
        }
        SetFilteringMode(true);
        return false;
    }
    std::optional<QList<int>> found = ConnectFTSDB_Build() ? oFTS->Search(fSearch) : std::nullopt;
    if (found) {
        std::ranges::sort(*found);
        found->erase(std::unique(found->begin(), found->end()), found->end());
        // Writing the buffer takes most of a search's time, and the titles need not wait for it.
        const bool foundInFields = !fFields.isEmpty();
        if (fFound && !foundInFields)
            fFound(*found);
        // One commit for emptying and filling the buffer: each costs the engine a write to the disk.
        TTransaction transaction = oDBobj.Transaction();
        oFilteringMode = true;
        if (EmptySearchBuffer() && BufferTitles(*found) && KeepSearchInFields(fSearch, fFields) &&
            transaction.Commit()) {
            if (fFound && foundInFields)
                fFound(oDBobj.SelectKeys("SELECT TITLESNDX FROM SBUFFER ORDER BY 1"));
            return true;
        }
    }
    SetFilteringMode(true); // a search that failed finds nothing, rather than what the one before found
    return false;
}

bool TLibCoreManager::BufferTitles(const QList<int>& fKeys)
{
    // A statement for each key, or even for each run of keys in a row, would cost more than all the rest of a search
    // of thousands of titles: the keys go in by their runs, which a scan makes of a folder's tracks, and a block
    // inserts many runs at once. Every reader of the buffer in the programs joins it with TITLES, so the key of a title
    // deleted since the index learned of it does no harm there.
    constexpr int RunsPerBlock = 32;
    static const QString block = [] {
        QStringList inputs;
        QStringList inserts;
        for (int run = 0; run < RunsPerBlock; ++run) {
            inputs << QString("F%1 INTEGER = ?, L%1 INTEGER = ?").arg(run);
            inserts << QString("K = F%1; WHILE (K <= L%1) DO BEGIN INSERT INTO SBUFFER (TITLESNDX) VALUES (:K); "
                               "K = K + 1; END")
                           .arg(run);
        }
        return "EXECUTE BLOCK (" + inputs.join(", ") + ") AS DECLARE K INTEGER; BEGIN " + inserts.join(' ') + " END";
    }();
    TStatement insert = oDBobj.CreateQuery(block);
    QVariantList runs;
    const auto insertRuns = [&] {
        while (runs.size() < 2 * RunsPerBlock)
            runs << 1 << 0; // a run that holds no key
        return insert.Execute(std::exchange(runs, {}));
    };
    for (qsizetype first = 0; first < fKeys.size();) {
        qsizetype last = first;
        while (last + 1 < fKeys.size() && fKeys[last + 1] == fKeys[last] + 1)
            ++last;
        runs << fKeys[first] << fKeys[last];
        first = last + 1;
        if (runs.size() == 2 * RunsPerBlock && !insertRuns())
            return false;
    }
    return runs.isEmpty() || insertRuns();
}

std::pair<QString, QVariantList> TLibCoreManager::WordsInFieldsCondition(const QString& fSearch,
                                                                         const QStringList& fFields)
{
    // Whatever their letter case and accents; a field that TITLES lacks holds no word.
    static const QRegularExpression columnName(R"(\A[A-Za-z]\w*\z)");
    static const QRegularExpression wordBreaks(R"([^\p{L}\p{N}\p{M}]+)");
    const QStringList titleColumns = oDBobj.ListFields("TITLES");
    QStringList columns;
    for (const QString& field : fFields)
        if (columnName.match(field).hasMatch() && titleColumns.contains(field, Qt::CaseInsensitive))
            columns << "CAST(T." + field.toUpper() + " AS VARCHAR(2000) CHARACTER SET UTF8) COLLATE UNICODE_CI_AI";
    QStringList conditions;
    QVariantList values;
    for (const QString& word : fSearch.split(wordBreaks, Qt::SkipEmptyParts)) {
        QStringList inAField;
        for (const QString& column : columns) {
            inAField << column + " CONTAINING ?";
            values << word;
        }
        conditions << '(' + (inAField.isEmpty() ? QString("1 = 0") : inAField.join(" OR ")) + ')';
    }
    return {conditions.join(" AND "), values};
}

bool TLibCoreManager::KeepSearchInFields(const QString& fSearch, const QStringList& fFields)
{
    // The index holds all the fields of a title as one text: the titles it found are kept where each word of the
    // search is in one of the chosen fields.
    if (fFields.isEmpty())
        return true;
    const auto [condition, values] = WordsInFieldsCondition(fSearch, fFields);
    if (condition.isEmpty())
        return true;
    TStatement narrow = oDBobj.CreateQuery(
        "DELETE FROM SBUFFER B WHERE NOT EXISTS (SELECT 1 FROM TITLES T WHERE T.NDX = B.TITLESNDX AND " + condition +
        ')');
    return narrow.Execute(values);
}

bool TLibCoreManager::BufferTitlesWithWordsInFields(const QString& fSearch, const QStringList& fFields)
{
    const auto [condition, values] = WordsInFieldsCondition(fSearch, fFields);
    if (condition.isEmpty()) // no word: nothing is found, as in the index
        return true;
    TStatement insert =
        oDBobj.CreateQuery("INSERT INTO SBUFFER (TITLESNDX) SELECT T.NDX FROM TITLES T WHERE " + condition);
    return insert.Execute(values);
}

std::optional<QVariant> TLibCoreManager::LookupKeyFor(TEnumTags fKeyedKind, const QString& fValue)
{
    TDBLookup& table = *oLookups[fKeyedKind];
    const QString name = table.NamesIn(oTitles.StoredValue(fKeyedKind, fValue)).value(0);
    if (name.isEmpty())
        return UsesNoDataLabel() ? 0 : QVariant();
    const int key = table.KeyFor(name);
    return key < 0 ? std::nullopt : std::optional<QVariant>(key);
}

std::optional<QMap<TEnumTags, QVariant>> TLibCoreManager::LookupKeysFor(TSetEnumTags fTags, const TTagValues& fValues)
{
    QMap<TEnumTags, QVariant> keys;
    for (const TEnumTags tag : fTags& KeyedKinds) {
        const std::optional<QVariant> key = LookupKeyFor(tag, fValues[tag]);
        if (!key)
            return std::nullopt;
        keys[tag] = *key;
    }
    return keys;
}

bool TLibCoreManager::RefreshSelectablesPartial(const QList<int>& fKeys, TSetEnumTags fTags,
                                                const TAudioDataRead& fNewValues)
{
    TTransaction transaction = oDBobj.Transaction();
    for (const TEnumTags tag : fTags& LookupKinds) {
        ReportProgress(TagCaption(tag));
        if (LinkedKinds.Contains(tag) &&
            !LinkedTable(tag).RefreshColumn(oTitles.StoredValue(tag, fNewValues[tag]), fKeys))
            return false;
    }
    const auto lookupKeys = LookupKeysFor(fTags, fNewValues.TagValues);
    return lookupKeys && oTitles.ChangeKeys(*lookupKeys, fKeys) && transaction.Commit();
}

bool TLibCoreManager::DeleteStray(TSetEnumTags fTags)
{
    bool complete = true;
    for (const TEnumTags tag : fTags& LookupKinds) {
        ReportProgress(TagCaption(tag));
        complete &= oLookups[tag]->DeleteStray();
        PumpEvents();
    }
    return complete;
}

bool TLibCoreManager::UnassignedLabel(TSetEnumTags fTags)
{
    const int failures = oDBobj.Connection().FailureCount();
    for (const TEnumTags tag : UsesNoDataLabel() ? fTags& LookupKinds : TSetEnumTags()) {
        ReportProgress(TagCaption(tag));
        if (oLookups[tag]->HaveEmpty())
            oLookups[tag]->AddEmptyLabel(TDMTrans::strgsUnAssigned());
        PumpEvents();
    }
    return oDBobj.Connection().FailureCount() == failures;
}

void TLibCoreManager::RefreshSelectablePanels(TSetEnumTags fTags)
{
    for (const TEnumTags tag : fTags& LookupKinds)
        oLookups[tag]->MasterDataset().Refresh();
}

bool TLibCoreManager::RefreshSelectables(const QList<int>& fKeys, TSetEnumTags fTags, const TAudioDataRead& fNewValues)
{
    const TLongOperation operation;
    const bool complete =
        RefreshSelectablesPartial(fKeys, fTags, fNewValues) && DeleteStray(fTags) && UnassignedLabel(fTags);
    oTitles.MasterDataset().Refresh();
    RefreshSelectablePanels(fTags);
    return complete;
}

bool TLibCoreManager::RemoveTitles(const QList<int>& fKeys)
{
    return fKeys.isEmpty() || (oFTS->ConnectFTSDB() && oTitles.DeleteRecords(fKeys) && oFTS->Delete(fKeys));
}

void TLibCoreManager::AddToStream(const QString& fStatus, const QString& fItem)
{
    oErrorXMLStream += fStatus + ": " + fItem + CRLF;
}

} // namespace quorlin
