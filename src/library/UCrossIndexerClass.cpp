/*
 * Rebuilds the lookup tables of the chosen tags from the texts in TITLES. ReadTitles numbers the
 * distinct texts of each column, WriteNames turns the names in them into keys, and then the kinds
 * part: linked ones get their rows from WriteLinks at once, while keyed ones wait for WriteKeys,
 * which updates the titles of all of them together. The columns in oColumns carry the results from
 * step to step, and TextOf and OldKeyOf run parallel to oTitleKeys. The single commit comes after
 * WriteKeys.
 */
#include "library/UCrossIndexerClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "platform/desktop/ULongOperationClass.h"
#include "tagio/UCustomLabels.h"

#include <QElapsedTimer>

namespace quorlin {

namespace {

// The order in which tables are rebuilt, whatever set is asked for. A tag that is not listed here
// is passed over.
constexpr TEnumTags StepOrder[] = {etComposer, etArtist,       etAlbum,      etComposition, etEpoque,
                                   etGenre,    etGrouping,     ettech,       etcust1,       etcust2,
                                   etcust3,    etAlbumArtists, etInstruments};

// Custom tags are indexed from 0, but their captions are numbered from 1.
QString PluralCaption(TEnumTags fTag)
{
    switch (fTag) {
    case etComposer:
        return TDMTransQuorlin::strgscomposers();
    case etArtist:
        return TDMTransQuorlin::strgsArtists();
    case etAlbum:
        return TDMTransQuorlin::strgsAlbums();
    case etComposition:
        return TDMTransQuorlin::strgscompositions();
    case etEpoque:
        return TDMTransQuorlin::strgsPeriods();
    case etGenre:
        return TDMTransQuorlin::strgsgenres();
    default:
        return IsCustomTag(fTag)
                   ? CustomLabelCaption(CustomTables().CustomPluralLabels[CustomIndex(fTag)], CustomIndex(fTag) + 1)
                   : TagCaption(fTag);
    }
}

} // namespace

// Gives true only if every wanted table was rebuilt, committed and finished. The columns and title
// keys are appended to and not cleared first, so an object serves for one call.
bool TCrossIndexer::ReCrossIndexTables(TSetEnumTags fTags)
{
    const TLongOperation operation;
    for (const TEnumTags tag : StepOrder) {
        if (fTags.Contains(tag))
            oColumns.push_back({tag});
    }
    const size_t wanted = oColumns.size();
    const auto statements = oDBobj.KeepStatements();
    TTransaction transaction = oDBobj.Transaction();
    if (oLibrary.IsStopped() || !ReadTitles())
        return false;

    size_t written = 0;
    // A stop is noticed between tables and is not treated as an error. Stopped after 2 of 5, the
    // two are still completed and committed, but the result is false because written differs from
    // wanted.
    for (; written < wanted && !oLibrary.IsStopped(); ++written) {
        TColumn& column = oColumns[written];
        if (!WriteTable(column))
            return false;
        // Only the keys that the titles are to hold are needed further on.
        column.Texts = {};
        if (!KeyedKinds.Contains(column.Tag)) {
            column.TextOf = {};
            column.KeysOfText = {};
        }
    }
    // Columns that were not reached have no KeysOfText, which WriteKeys would index into.
    oColumns.resize(written);
    const QString titles = tr("Titles");
    // The commit belongs to the step, so that its failure is logged as one and its time is
    // counted.
    if (!LoggedStep(tr("Update") + ' ' + titles, tr("Query Update") + ' ' + titles,
                    [&] { return WriteKeys() && transaction.Commit(); }))
        return false;

    return std::ranges::all_of(oColumns,
                               [this](const TColumn& fColumn) {
                                   return oLibrary.TableForTag(fColumn.Tag)->FinishRebuild(fColumn.LastKey);
                               }) &&
           written == wanted;
}

// Reads each title once. The texts "A", "B", "A" give the numbers A=0 and B=1, and TextOf becomes
// 0, 1, 0, so that later steps handle each distinct text once instead of once for each title.
bool TCrossIndexer::ReadTitles()
{
    // Each column takes two fields, its text and its old key. The constant 0 fills the second
    // place for a kind without a key column, which keeps the pairs aligned.
    QString sql = "SELECT NDX";
    for (const TColumn& column : oColumns)
        sql += ", " + TitleColumn(column.Tag) + ", " +
               (KeyedKinds.Contains(column.Tag) ? TitleKeyColumn(column.Tag) : "0");
    // Room for every title at once: growing by doubling would need half as much again at the last step.
    const auto titles = static_cast<size_t>(std::max(0, oDBobj.SelectValue("SELECT COUNT(*) FROM TITLES").toInt()));
    oTitleKeys.reserve(titles);
    for (TColumn& column : oColumns) {
        column.TextOf.reserve(titles);
        if (KeyedKinds.Contains(column.Tag))
            column.OldKeyOf.reserve(titles);
    }
    TStatement rows = oDBobj.OpenQuery(sql + " FROM TITLES");
    for (; rows.Next(); PumpEvents()) {
        oTitleKeys.push_back(rows.Int(0));
        int field = 0;
        for (TColumn& column : oColumns) {
            const QString text = rows.Text(++field);
            auto known = column.Texts.constFind(text);
            if (known == column.Texts.cend())
                known = column.Texts.insert(text, int(column.Texts.size()));
            column.TextOf.push_back(*known);
            // The field is stepped over in the initializer, so it advances for kinds without a key
            // too. A null key is held as NoKey.
            if (const QVariant key = rows.Value(++field); KeyedKinds.Contains(column.Tag))
                column.OldKeyOf.push_back(key.isNull() ? NoKey : key.toInt());
        }
    }
    // The loop ends in the same way after the last row and after an error; only this tells them
    // apart.
    return !rows.Failed();
}

// Runs the work between its log lines and passes on its result. The time is given in seconds: 1530
// ms is logged as 1.53.
bool TCrossIndexer::LoggedStep(const QString& fStep, const QString& fQuery, const std::function<bool()>& fWork)
{
    oLibrary.ReportLog(fStep, tr("Start"), 3);
    QElapsedTimer timer;
    timer.start();
    if (!fWork()) {
        oLibrary.ReportLog(fStep, TDMTrans::strgsFailure(), 4);
        return false;
    }
    oLibrary.ReportLog(
        fQuery, TDMTrans::strgsSaved() + " (" + QString::number(double(timer.elapsed()) / 1000, 'f', 2) + ')', 4);
    oLibrary.ReportLog(fStep, TDMTrans::strgsDone(), 5);
    return true;
}

bool TCrossIndexer::WriteTable(TColumn& fColumn)
{
    const QString caption = ' ' + PluralCaption(fColumn.Tag);
    oLibrary.ReportProgress(tr("Writing") + caption);
    if (KeyedKinds.Contains(fColumn.Tag))
        return LoggedStep(tr("Insert table") + caption, tr("Query Insert") + caption,
                          [&] { return WriteNames(fColumn); });

    oLibrary.ReportLog(tr("Indexing") + caption, tr("Start"), 0);
    // WriteNames must come first, for WriteLinks reads the KeysOfText that it fills.
    const bool written = WriteNames(fColumn) && WriteLinks(fColumn);
    oLibrary.ReportLog(tr("Indexing") + caption, written ? TDMTrans::strgsDone() : TDMTrans::strgsFailure(), 5);
    return written;
}

// Gives each distinct name a key, records for each text the keys of its names, and rebuilds the
// table from the result.
bool TCrossIndexer::WriteNames(TColumn& fColumn)
{
    TDBLookup& table = *oLibrary.TableForTag(fColumn.Tag);
    // The map is sorted, so that keys counted upwards follow the order of the names. A text may
    // hold several names, and a name may occur in several texts.
    std::map<QString, QList<int>> textsOfName;
    fColumn.KeysOfText.resize(size_t(fColumn.Texts.size()));
    bool needsLabel = false;
    for (const auto& [text, number] : fColumn.Texts.asKeyValueRange()) {
        for (const QString& name : table.NamesIn(text))
            textsOfName[name] << number;
        // Key 0 is free for the label of blank texts, because counting starts at 1.
        if (text.trimmed().isEmpty() && oLibrary.UsesNoDataLabel()) {
            fColumn.KeysOfText[size_t(number)] = {0};
            needsLabel = true;
        }
    }

    QMap<int, QString> rows;
    {
        QHash<QString, int> keptKeys;
        // Linked kinds are renumbered in either mode, since their links are all written anew.
        if (oKeys == TKeys::Kept && KeyedKinds.Contains(fColumn.Tag)) {
            const QString sql = "SELECT NDX, " + table.IndexOfField + " FROM " + table.TableName + " WHERE NDX > 0";
            for (TStatement stored = oDBobj.OpenQuery(sql); stored.Next();) {
                keptKeys[stored.Text(1)] = stored.Int(0);
                fColumn.LastKey = std::max(fColumn.LastKey, stored.Int(0));
            }
        }
        for (const auto& [name, numbers] : textsOfName) {
            // New names are numbered above the highest stored key, even if its name is no longer
            // used. With A=1 and C=5 stored and the names A and B found, A keeps 1, B gets 6 and C
            // is not among the new rows.
            const int key = keptKeys.contains(name) ? keptKeys.value(name) : ++fColumn.LastKey;
            rows[key] = name;
            for (const int number : numbers)
                fColumn.KeysOfText[size_t(number)] << key;
        }
    }
    // The engine's work on the rows needs memory of its own: what led to them goes first.
    textsOfName = {};
    return table.Rebuild(rows) && (!needsLabel || table.AddEmptyLabel(TDMTrans::strgsUnAssigned()));
}

bool TCrossIndexer::WriteLinks(const TColumn& fColumn)
{
    TDBLinkedLookup& table = oLibrary.LinkedTable(fColumn.Tag);
    if (!table.Links.ClearWithIOFeedBack())
        return false;
    // In the order of the titles, which keeps each title's links together on the disk: in the order of the table's
    // key they would be written a little faster, and every view that shows titles would read them more slowly.
    std::vector<std::pair<int, int>> links;
    // A title with key 7 whose text has the keys 2 and 4 gives the pairs (2, 7) and (4, 7). A text
    // without keys gives no link.
    for (size_t title = 0; title < oTitleKeys.size(); ++title) {
        for (const int key : fColumn.KeysOfText[size_t(fColumn.TextOf[title])])
            links.emplace_back(key, oTitleKeys[title]);
    }
    // Many links a statement: the engine's work for each statement is most of what a single link costs.
    constexpr size_t linksPerBlock = 64;
    const QString insert = "INSERT INTO " + table.Links.TableName + " (" + table.LinkColumn() + ", TITLENDX) VALUES ";
    QStringList inputs;
    QStringList inserts;
    // Each link has its own pair of parameters, N0 and T0 up to N63 and T63. The values below must
    // alternate in the same way.
    for (size_t link = 0; link < linksPerBlock; ++link) {
        inputs << QString("N%1 INTEGER = ?, T%1 INTEGER = ?").arg(link);
        inserts << insert + QString("(:N%1, :T%1);").arg(link);
    }
    TStatement blockOfLinks =
        oDBobj.CreateQuery("EXECUTE BLOCK (" + inputs.join(", ") + ") AS BEGIN " + inserts.join(' ') + " END");
    TStatement link = oDBobj.CreateQuery(insert + "(?, ?)");
    size_t done = 0;
    // Only full blocks go this way: of 150 links, 128 are written in two blocks and the other 22
    // one by one.
    for (; done + linksPerBlock <= links.size(); done += linksPerBlock) {
        QVariantList values;
        values.reserve(2 * linksPerBlock);
        for (size_t each = done; each < done + linksPerBlock; ++each)
            values << links[each].first << links[each].second;
        if (!blockOfLinks.Execute(values))
            return false;
        PumpEvents();
    }
    for (; done < links.size(); ++done) {
        if (!link.Execute({links[done].first, links[done].second}))
            return false;
    }
    return true;
}

bool TCrossIndexer::WriteKeys()
{
    QList<const TColumn*> keyed;
    QStringList assignments;
    for (const TColumn& column : oColumns) {
        if (KeyedKinds.Contains(column.Tag)) {
            keyed << &column;
            assignments << TitleKeyColumn(column.Tag) + " = ?";
        }
    }
    // An empty SET list would be invalid SQL. True lets the caller go on to commit the linked
    // tables.
    if (keyed.isEmpty())
        return true;

    constexpr size_t titlesPerReport = 1000;
    TStatement update = oDBobj.CreateQuery("UPDATE TITLES SET " + assignments.join(", ") + " WHERE NDX = ?");
    for (size_t title = 0; title < oTitleKeys.size(); ++title) {
        QVariantList values;
        bool changed = false;
        for (const TColumn* column : std::as_const(keyed)) {
            // A title has room for one key of each kind, so the first key of its text is taken, or
            // NoKey if there is none.
            const int key = column->KeysOfText[size_t(column->TextOf[title])].value(0, NoKey);
            // One changed key is enough to write all keyed columns of the title. Titles whose keys
            // are all as before are skipped.
            changed |= key != column->OldKeyOf[title];
            // NoKey exists only in memory; in the table it is null.
            values << (key == NoKey ? QVariant() : key);
        }
        if (changed && !update.Execute(values << oTitleKeys[title]))
            return false;
        if (title % titlesPerReport == 0)
            oLibrary.ReportProgress(QString("[%1/%2] ").arg(title + 1).arg(oTitleKeys.size()) + tr("Titles"));
        PumpEvents();
    }
    return true;
}

} // namespace quorlin
