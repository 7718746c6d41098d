/*
 * Compares the composers or album artists of the library with a reference database and finds the
 * folders of the names it lacks. SetRefDBPath has to succeed first, then CheckNames fills
 * oMissingList and writes it to a text file, and FoldersOfMissingNames works from that same list.
 * Both long steps report progress, pump events and give up when stopped.
 */
#include "libmanager/UCleanReconciliatorClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "library/tables/UTitlePaths.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QCollator>
#include <QRegularExpression>

namespace quorlin {

namespace {

// Composers have more generic words than artists: "Traditional" is generic for a composer only.
// The translated word for unassigned is escaped, so its characters are matched literally.
const QRegularExpression& GenericNames(TCleanReconciliator::TKind fKind)
{
    const auto expression = [](const QString& fWords) {
        return QRegularExpression(fWords + '|' + QRegularExpression::escape(TDMTrans::strgsUnAssigned()),
                                  QRegularExpression::CaseInsensitiveOption);
    };
    static const QRegularExpression composers =
        expression("Anonymous|Anonyme|Traditional|Traditionnel|Unknown|inconnu|Divers|Various");
    static const QRegularExpression artists = expression("Various|Unknown|inconnu|Divers");
    return fKind == TCleanReconciliator::TKind::Composers ? composers : artists;
}

/// For LIKE with "\" as its escape: the name's own "%" and "_" are text.
QString ContainsPattern(QString fText)
{
    // The backslash goes first; later it would double those added for the other two. "50%_Live"
    // becomes "%50\%\_Live%".
    fText.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
    return '%' + fText + '%';
}

} // namespace

std::optional<TCleanReconciliator::TKind> TCleanReconciliator::KindFromLetter(QChar fLetter)
{
    switch (fLetter.toUpper().unicode()) {
    case 'A':
        return TKind::AlbumArtists;
    case 'C':
        return TKind::Composers;
    default:
        return std::nullopt;
    }
}

// Remembers whether the reference is open, and CheckNames refuses to run without it. The file must
// already exist before a connection is tried.
bool TCleanReconciliator::SetRefDBPath(const QString& fPath)
{
    oQcleanDB.SetConnectionParameters(fPath);
    oReferenceOpen = QFile::exists(oQcleanDB.ZDBobj.DBFileName) && oQcleanDB.Connect();
    if (!oReferenceOpen)
        ShowErrorBox(tr("No Connection") + ' ' + fPath);
    return oReferenceOpen;
}

// The expression is not anchored, so a generic word anywhere is enough: "Various Artists" is
// generic.
bool TCleanReconciliator::IsGenericName(TKind fKind, const QString& fName)
{
    return GenericNames(fKind).match(fName.trimmed()).hasMatch();
}

// Cuts at the first bracket: "Miles Davis [Trumpet]" gives "Miles Davis". An entry without a
// bracket is only trimmed.
QString TCleanReconciliator::NameWithoutRole(const QString& fEntry)
{
    return fEntry.section('[', 0, 0).trimmed();
}

QString TCleanReconciliator::ListFile(TKind fKind)
{
    return WithTrailingSlash(MyMusicFolder()) +
           (fKind == TKind::Composers ? "MissingComposers.txt" : "MissingArtists.txt");
}

void TCleanReconciliator::Report(const QString& fName, qint64 fRow) const
{
    if (CB_Progress)
        CB_Progress(fName, fRow);
}

// Returns the number of missing names, or -1 when a database is not open or the user stops.
int TCleanReconciliator::CheckNames(TKind fKind)
{
    oMissingList.clear();
    if (!oLibrary.Connected() || !oReferenceOpen)
        return -1;
    const TLongOperation operation;
    const bool composers = fKind == TKind::Composers;
    // The entry of key 0 stands for the titles without a value.
    const QStringList names = oLibrary.SelectTexts(composers ? "SELECT COMPOSER FROM COMPOSERS WHERE NDX <> 0"
                                                             : "SELECT ALBUMARTIST FROM ALBUMARTISTS WHERE NDX <> 0");
    // ArtistFormat decides which column of the reference holds names written the way the library
    // writes them.
    const QString lookUp = composers               ? "SELECT NDX FROM REFCOMPOSERS WHERE FULLNAME = ?"
                           : ArtistFormat == "F L" ? "SELECT NDX FROM REFALBUMARTISTS WHERE FULLNAME = ?"
                                                   : "SELECT NDX FROM REFALBUMARTISTS WHERE FULLNAMECOMMA = ?";
    const auto keep = oQcleanDB.ZDBobj.KeepStatements();
    qint64 row = 0;
    for (const QString& entry : names) {
        ++row;
        const QString name = entry.trimmed();
        if (!name.isEmpty() && !IsGenericName(fKind, name) &&
            !oQcleanDB.ZDBobj.HasRows(lookUp, {composers ? name : NameWithoutRole(name)})) {
            // An artist is kept as the whole entry, role included, although the lookup used the
            // name without it; FoldersOfMissingNames searches the titles for this text.
            oMissingList << (composers ? name : entry);
            Report(name, row);
        }
        PumpEvents();
        // Leaves before the list file is touched, so the file of an earlier run stays.
        if (IsStopped())
            return -1;
    }
    QCollator order;
    order.setCaseSensitivity(Qt::CaseInsensitive);
    std::ranges::sort(oMissingList, order);
    TReplacingFile list(ListFile(fKind));
    for (const QString& name : std::as_const(oMissingList))
        list.Write((name + '\n').toUtf8());
    // A list that cannot be written is reported, but the count is still returned and oMissingList
    // stays usable.
    if (!list.Commit())
        ShowErrorBox(list.Error());
    return static_cast<int>(oMissingList.size());
}

// Gives the folders sorted and without repeats. An empty list means that nothing was found, no
// value that the user stopped.
std::optional<QStringList> TCleanReconciliator::FoldersOfMissingNames(TKind fKind)
{
    const TLongOperation operation;
    // Paths that differ only in case count as one, and the spelling met first is kept.
    std::set<QString, bool (*)(const QString&, const QString&)> folders(
        [](const QString& fLeft, const QString& fRight) { return fLeft.compare(fRight, Qt::CaseInsensitive) < 0; });
    qint64 count = 0;
    for (const QString& name : std::as_const(oMissingList)) {
        // Artists are searched as part of the title's field, composers as the whole of it.
        const QStringList found =
            fKind == TKind::AlbumArtists
                ? SelectTitleFolders(oLibrary, "WHERE T.ALBUMARTIST LIKE ? ESCAPE '\\'", {ContainsPattern(name)})
                : SelectTitleFolders(oLibrary, "WHERE T.COMPOSER = ?", {name});
        for (const QString& folder : found)
            folders.insert(folder);
        // Counts before repeats are merged, so the progress figure can exceed the number of
        // folders returned.
        count += found.size();
        Report(name, count);
        PumpEvents();
        if (IsStopped())
            return std::nullopt;
    }
    return QStringList(folders.begin(), folders.end());
}

} // namespace quorlin
