/*
 * Connects the program to its library, lists values from it for picking, and replaces it by an
 * empty one of the present structure. The replacement moves the old file aside, has
 * FillFromTemplate copy and connect the template and restore the screen settings, and moves the
 * old file back if that fails. All of it works through the one connection object LibDBobj, so
 * picking gives nothing while that is disconnected.
 */
#include "library/UDMLibrary.h"

#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "library/UFavoritesClass.h"
#include "library/ULibraryTemplate.h"
#include "library/database/UGenSQL.h"
#include "platform/desktop/UReplacingFileClass.h"

namespace quorlin {

namespace {

// Where the values of a tag are found: in a lookup table of their own, or directly in a column of
// TITLES.
struct TPickSource
{
    TEnumTags Tag;
    const char* Table;
    const char* Column;
};

constexpr TPickSource PickSources[] = {
    {etArtist, "ARTISTS", "ARTIST"},
    {etAlbumArtists, "ALBUMARTISTS", "ALBUMARTIST"},
    {etGrouping, "GROUPINGS", "GROUPING"},
    {etPublisher, "TITLES", "PUBLISHER"},
    {ettech, "TECHS", "TECH"},
    {etcust1, "CUSTS1", "CUST1"},
    {etcust2, "CUSTS2", "CUST2"},
    {etcust3, "CUSTS3", "CUST3"},
    {etcust4, "TITLES", "CUST4"},
    {etcust5, "TITLES", "CUST5"},
    {etcust6, "TITLES", "CUST6"},
};

/// An earlier one may be the only copy that a failed upgrade left, so it is never reused.
QString UnusedAsideName(const QString& fFile)
{
    // LIB.FDB becomes ~LIB.FDB in the same folder, and is numbered onwards while the name is
    // taken.
    QString name = ExtractFilePath(fFile) + '~' + ExtractFileName(fFile);
    while (QFile::exists(name))
        name = NextNumberedFileName(name);
    return name;
}

} // namespace

void TDM::InitialiseDBobj()
{
    LibDBobj.DefaultDatabaseFileName = WithTrailingSlash(MyMusicFolder()) + "QUORLINMIXED.FDB";
    LibDBobj.XMLConnect();
    const QString named = LibDBobj.ReadDBNameFromXML();
    // On a first use there is neither a name in the settings nor a file to open, so no connection
    // is tried and no error shown.
    const bool isFirstUse = named.isEmpty() && !QFile::exists(LibDBobj.DBFileName);
    // The default library stands in for one that has gone; without it, the one that has gone is the news.
    const bool isGone = !named.isEmpty() && !QFile::exists(named) && !QFile::exists(LibDBobj.DBFileName);
    if (LibDBobj.UserName.isEmpty()) {
        LibDBobj.UserName = TFirebirdLogin().User;
        LibDBobj.UseUnicode = true;
    } else if (isGone) {
        ShowErrorBox(tr("The library %1, which was open the last time, is not there: its drive may be disconnected, "
                        "or it was moved or deleted.\n\nConnect its drive, or open the library where it is now.")
                         .arg(named));
    } else if (!isFirstUse) {
        LibDBobj.Connect();
    }
    Tfavorites::AddDefault(LibDBobj.AppName, LibDBobj.DefaultDatabaseFileName);
}

std::optional<QString> TDM::DBConnection(const QString& fPath)
{
    return LibDBobj.ConnectTo(fPath) ? std::optional(LibDBobj.DBFileName) : std::nullopt;
}

QStringList TDM::PickFromLibOther(TEnumTags fTag, const QString& fSearch)
{
    const auto* source = std::ranges::find(PickSources, fTag, &TPickSource::Tag);
    if (source == std::end(PickSources) || !LibDBobj.Connected())
        return {};
    // For ettech the source becomes (SELECT * FROM TECHS WHERE NDX <> 0), while etPublisher reads
    // TITLES as it is.
    const bool isLookup = qstrcmp(source->Table, "TITLES") != 0;
    // The row of key 0 holds a label, not a value that a tag should get.
    const QString table = isLookup ? QString("(SELECT * FROM %1 WHERE NDX <> 0)").arg(source->Table) : source->Table;
    return LibDBobj.SelectTexts(BuildPickListSelect(fSearch, table, source->Column, !isLookup, true, 'L', isLookup));
}

// Each row is a running number from 1, an empty field and the value. The items are replaced even
// when nothing is found, and the result is then false.
bool TDM::PickFromLibOther(TEnumTags fTag, const QString& fSearch, TDataset& fItems)
{
    QList<QVariantList> rows;
    for (const QString& value : PickFromLibOther(fTag, fSearch))
        rows.append({rows.size() + 1, {}, value});
    fItems.Assign(rows);
    return !rows.isEmpty();
}

bool TDM::BatchMoveToNewDBStructure(const TMethod1String& fProgress)
{
    const TMethod1String report = fProgress ? fProgress : [](const QString&) {};
    // Taken while still connected, for the name is needed after disconnecting. It is empty if the
    // file does not exist, and then nothing is touched.
    const QString file = QFileInfo(LibDBobj.ConnectedDatabaseName()).canonicalFilePath();
    // Comparing the count shows whether reading the settings failed; otherwise a failed read would
    // look like a library without any.
    const int failures = LibDBobj.Connection().FailureCount();
    QList<QVariantList> screenSettings;
    if (LibDBobj.TableExist("IOSETTINGS"))
        screenSettings = LibDBobj.SelectRows("SELECT NDX, COLIO, GRIDIO FROM IOSETTINGS");
    if (file.isEmpty() || LibDBobj.Connection().FailureCount() != failures)
        return false;

    report(tr("Disconnect %1").arg(file));
    LibDBobj.DisConnect();
    const QString aside = UnusedAsideName(file);
    // The claim lasts until the end of this if statement, so it covers the renaming and is
    // released before the template is copied and connected.
    if (const TDatabaseClaim claim(file, TDatabaseClaim::TKind::Exclusive);
        claim.IsRefused() || !RenameWithoutReplacing(file, aside)) {
        report(tr("Cannot Rename %1 to %2").arg(file, aside));
        return false;
    }
    report(tr("Rename %1 to %2").arg(file, aside));

    if (!FillFromTemplate(file, screenSettings, report)) {
        // The order matters: the new file has to be closed before it can be removed, and removed
        // before the old one can have its name back, since the renaming does not replace a file.
        LibDBobj.DisConnect();
        QFile::remove(file);
        const bool isBack = RenameWithoutReplacing(aside, file);
        report((isBack ? tr("Rename %1 to %2") : tr("Cannot Rename %1 to %2")).arg(aside, file));
        if (isBack)
            LibDBobj.Connect();
        return false;
    }
    if (CB_reconstitutelib)
        CB_reconstitutelib(true);
    // Until here the old file still exists under its aside name, also while the callback runs.
    QFile::remove(aside);
    return true;
}

bool TDM::FillFromTemplate(const QString& fFile, const QList<QVariantList>& fScreenSettings,
                           const TMethod1String& fReport)
{
    const bool copied = CopyLibraryTemplate(fFile, LibDBobj.AppName);
    fReport(
        (copied ? tr("Copy %1 to %2") : tr("Cannot copy %1 to %2")).arg(LibraryTemplateFile(LibDBobj.AppName), fFile));
    if (!copied || !LibDBobj.Connect())
        return false;

    if (fScreenSettings.isEmpty())
        return true; // the template's defaults stay

    // A function rather than a value, so that the Begin and End lines each show their own time.
    const auto now = [] { return QTime::currentTime().toString(); };
    fReport(tr("Copy data for %1: Begin %2").arg("IOSETTINGS", now()));
    TTransaction transaction = LibDBobj.Transaction();
    // The values must come in the order NDX, COLIO, GRIDIO, as BatchMoveToNewDBStructure selects
    // them.
    const auto insert = [this](const QVariantList& fRow) {
        return LibDBobj.EXECQuery("INSERT INTO IOSETTINGS (NDX, COLIO, GRIDIO) VALUES (?, ?, ?)", fRow);
    };
    // The template's own rows go first, so that only the saved ones remain. The first row that
    // fails ends the copying, and false makes the caller bring the old library back.
    if (!LibDBobj.EmptyTable("IOSETTINGS") || !std::ranges::all_of(fScreenSettings, insert) || !transaction.Commit())
        return false;
    fReport(tr("Copy data for %1: End %2").arg("IOSETTINGS", now()));
    return true;
}

} // namespace quorlin
