// The work that scripts/kill-trial kills at random moments. Each command repeats one operation until it is killed,
// and prints the number of each step that it completed, so that the trial knows which states a file may be in.
//
//   KillTrialWorker tag FILE PICTURE-A PICTURE-B   comments that grow and shrink, and covers of two sizes, in turn
//   KillTrialWorker settings                       the settings file, saved with values of changing length; the first
//                                                  line is its path
//   KillTrialWorker scan LIBRARY FOLDER            full scans of the folder into the library
//   KillTrialWorker update LIBRARY FOLDER          moves a group of the files between FOLDER/a and FOLDER/b, then
//                                                  updates the changed folders
//   KillTrialWorker rename LIBRARY FOLDER          renames the files of FOLDER/a from their tags, by two patterns in
//                                                  turn, then updates the library with them as the tag editor does
//   KillTrialWorker compact LIBRARY                compactions of the library
//   KillTrialWorker edit LIBRARY FOLDER            edits of the comments of a group of the titles, as the player's
//                                                  and the manager's grids make them: files, then rows and index
//   KillTrialWorker rip FOLDER                     rips of every track of the disc image that QUORLIN_CD_IMAGES names,
//                                                  into FOLDER/Sonatas, replacing the files of the rip before, with a
//                                                  comment that changes at each step
//   KillTrialWorker move FOLDER-A FOLDER-B          moves of every file of one folder into the other, as the copy and
//                                                  move wizard makes them, overwriting what a move cut short left;
//                                                  step n leaves them all in FOLDER-B when n is even, else FOLDER-A
//   KillTrialWorker save KIND FILE                  saves of one of the user's files, with few entries and many in
//                                                  turn, each naming its step by the letter of its comment: KIND is
//                                                  m3u or smil (a playlist at FILE), grid (the tag editor's saved grid
//                                                  at FILE), favourites (in the settings file) or disc (a ripper's
//                                                  disc file); the first line is the file's path
//   KillTrialWorker read-grid FILE                 reads a saved grid as the tag editor does, and prints its rows'
//                                                  count and its first row's path; then ends
//   KillTrialWorker undo FOLDER PICTURE-A PICTURE-B  the tag editor's changes of every file of FOLDER, a comment and
//                                                  a cover, at even steps, each undone at the next step
//   KillTrialWorker convert FROM TO                conversions of every file of FROM to MP3 files in TO, as the copy
//                                                  and convert wizard makes them, each replacing those of the step
//                                                  before
//   KillTrialWorker refresh LIBRARY FOLDER         one update of the folder, the mend after a kill; then ends. It
//                                                  answers yes where asked whether to open a library whose opening
//                                                  was cut short, as the collector does, and says "asked" when so
//   KillTrialWorker clean LIBRARY FOLDER           one full scan into a new library; then ends
#include "albums/UDiscFiles.h"
#include "audio/UAudioFilesManagerClass.h"
#include "browser/UTitleEditsClass.h"
#include "foundation/UFirstStart.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyXMLClass.h"
#include "foundation/UXMLClassicClass.h"
#include "library/UFavoritesClass.h"
#include "library/ULibManagerClass.h"
#include "library/ULibRefreshClass.h"
#include "platform/desktop/UFolders.h"
#include "player/queue/UPlaylists.h"
#include "ripper/URipperClass.h"
#include "tagger/UFileOperationsClass.h"
#include "tagger/UFileTrackStoreClass.h"
#include "tagio/UTaggerClass.h"

#include <QDir>

#include <QCoreApplication>

#include <cstdio>
#include <numeric>

namespace quorlin {

namespace {

/// The disc whose file the trial saves.
const QString TrialDiscId = QStringLiteral("7a0b5c0d");

/// The lengths of the comment, steps apart: each step grows or shrinks it, within the padding and beyond it.
constexpr int CommentLengths[] = {40, 3000, 120, 9000, 15, 700, 5200, 60};

/// What the trial expects after step fStep: it computes the same values.
QString CommentOf(qint64 fStep)
{
    return QString(CommentLengths[static_cast<size_t>(fStep) % std::size(CommentLengths)],
                   QChar(static_cast<char16_t>('a' + fStep % 26)));
}

void Completed(qint64 fStep)
{
    std::printf("%lld\n", static_cast<long long>(fStep));
    std::fflush(stdout);
}

int WriteTags(const QString& fFile, const QStringList& fPictures)
{
    TTagger tagger;
    tagger.CB_ShowReport = [](const QString& fText) { std::fprintf(stderr, "%s\n", qPrintable(fText)); };
    for (qint64 step = 0;; ++step) {
        TAudioDataWrite record;
        record.Modify(etComments, CommentOf(step));
        record.Modify(etPictureFileName, fPictures[step % 2]);
        record.EmbedCover = true;
        if (!tagger.SaveFile(fFile, record))
            return EXIT_FAILURE;
        Completed(step);
    }
}

/// The player's, which the first start has made.
int SaveSettings()
{
    const QString file = ProgramDataFolder() + "QuorlinPlay.xml";
    std::printf("%s\n", qPrintable(file));
    for (qint64 step = 0;; ++step) {
        TXMLIO settings;
        if (!settings.SetFilename(file) || !settings.LoadFile() ||
            !settings.SetOrCreateWithParents("trial", CommentOf(step)) || !settings.SaveFile()) {
            std::fprintf(stderr, "the settings cannot be saved: %s\n", qPrintable(settings.SaveError()));
            return EXIT_FAILURE;
        }
        Completed(step);
    }
}

/// Each step rips the whole disc as the Ripping tab does, the tags of every track carrying the step's comment.
int RipDisc(const QString& fFolder)
{
    TBassCDToAudioFile drive;
    if (!drive.ListDrives()) {
        std::fprintf(stderr, "no disc image\n");
        return EXIT_FAILURE;
    }
    const QString discId = drive.GetFreeDBCDID(false);
    drive.RetrieveTracks();
    const TRipOptions options{{easflac, 2}, R"(%A\%T)", fFolder, edupoverride, true};
    for (qint64 step = 0;; ++step) {
        TAudioDataList tracks(drive.CDTracks.size());
        for (int number = 1; TAudioDataWrite & track : tracks) {
            track[etAlbum] = "Sonatas";
            track[etTrackNumber] = QString::number(number);
            track[etTitle] = "Piece " + QString::number(number++);
            track[etComments] = CommentOf(step);
        }
        if (!SaveDiscFile(discId, tracks))
            return EXIT_FAILURE;
        TRipper ripper(drive, options);
        ripper.ComputeFileNames();
        if (ripper.Err == TRipper::NoError || ripper.Err == TRipper::FilesExist) {
            ripper.ComputeFileNamesFinal();
            ripper.Rip();
        }
        if (ripper.Err == TRipper::NoError)
            ripper.TagFiles();
        if (ripper.Err != TRipper::NoError) {
            std::fprintf(stderr, "%s\n", qPrintable(ripper.ErrorText()));
            return EXIT_FAILURE;
        }
        Completed(step);
    }
}

/// A manager on the library, with FOLDER as the folder to scan, whose errors go to the standard error.
class TLibraryWork
{
public:
    explicit TLibraryWork(const QString& fFolder)
    {
        // The library manager's own settings, under the name of this program. An update leaves the folders that it
        // refreshed as those to scan; written only then, so that a run on a full disk tries the operation, not this.
        const QString settings = TXMLIO::XMLSettingsFileName();
        if (!QFile::exists(settings))
            (void)CopyFileTo(ProgramDataFolder() + "QuorlinLib.xml", settings, false);
        if (!fFolder.isEmpty() && ReadScanPaths() != QStringList{fFolder})
            Ready = TXMLClassic::WriteScanPathsToXML(ProductName, {fFolder}, true);
        if (!Ready)
            std::fprintf(stderr, "the folder to scan cannot be saved in %s\n", qPrintable(settings));
        Library.ToStopPtr = &oStop;
        Library.UseNoDataLabelPtr = &oUseLabel;
        Library.SetCallBack_Error([](const TErrorEntry& fEntry) {
            std::fprintf(stderr, "%s %s\n", qPrintable(fEntry.Message), qPrintable(fEntry.Value));
        });
    }

    bool Connect(const QString& fLibrary) { return Ready && Library.ConnectToLib(fLibrary); }

    bool Ready = true;
    TDBFirebirdIBDAC Db;
    TLibManager Library{Db};

private:
    bool oStop = false;
    bool oUseLabel = true;
};

/// Repeats the operation until killed; ends at the first that fails.
int Repeat(const std::function<bool(qint64)>& fOperation)
{
    for (qint64 step = 0;; ++step) {
        if (!fOperation(step))
            return EXIT_FAILURE;
        Completed(step);
    }
}

/// Does to the files of one folder what the copy and move wizard does, into the other folder by their names alone and
/// over what is there; False when a file fails. Hidden files, such as what a cut move leaves, are not taken.
bool ActOnFolder(TenumFileAction fAction, const QString& fFrom, const QString& fTo)
{
    TAudioFilesManager manager;
    manager.ActionToPerform = fAction;
    manager.IfDuplicateAction = edupoverride;
    manager.DestinationMode = edcjustfilename;
    manager.DestinationPath = fTo;
    for (const QString& name : QDir(fFrom).entryList(QDir::Files, QDir::Name))
        if (!name.startsWith('.'))
            manager.AddInput(QDir(fFrom).filePath(name));
    if (!manager.ConvertToAbsolute())
        return false;
    manager.ComputeDestinations();
    bool done = true;
    manager.Perform_Action([&](int, const TCopyResult& fResult) {
        if (fResult.Status != TCopyResult::TStatus::Done) {
            std::fprintf(stderr, "%s\n", qPrintable(fResult.Text));
            done = false;
        }
    });
    return done;
}

/// Converts every file of the folder into the other, replacing what an earlier step made there.
int ConvertFolder(const QString& fFrom, const QString& fTo)
{
    return Repeat([&](qint64) { return ActOnFolder(efaconvert, fFrom, fTo); });
}

/// Moves the files of one folder into the other and back, as the copy and move wizard does with the destination
/// rule of file names only.
int MoveFolders(const QString& fFirst, const QString& fSecond)
{
    return Repeat([&](qint64 fStep) {
        return fStep % 2 == 0 ? ActOnFolder(efamove, fFirst, fSecond) : ActOnFolder(efamove, fSecond, fFirst);
    });
}

/// How many entries the user's file holds at the step, few and many in turn: 5, 301, 13, 901, 2, 71, 521, 7.
qsizetype EntriesOf(qint64 fStep)
{
    return CommentLengths[static_cast<size_t>(fStep) % std::size(CommentLengths)] / 10 + 1;
}

/// The path of entry fIndex at the step: the step's letter is its folder.
QString EntryPath(qint64 fStep, qsizetype fIndex)
{
    return "/music/" + CommentOf(fStep).left(1) + '/' + QString::number(fIndex) + ".flac";
}

bool SaveEntries(const QString& fKind, const QString& fFile, qint64 fStep)
{
    const qsizetype count = EntriesOf(fStep);
    if (fKind == "m3u" || fKind == "smil") {
        TPlayList list;
        for (qsizetype index = 0; index < count; ++index)
            list.Tracks.push_back({.FilePath = EntryPath(fStep, index), .Title = "Largo", .Composer = "Händel"});
        list.CurrentPlayTrack = 1;
        return WritePLayList(fFile, list, ecdclassical);
    }
    if (fKind == "favourites") {
        Tfavorites favourites;
        for (qsizetype index = 0; index < count; ++index)
            favourites.Items << TFavoriteRec{"Library " + QString::number(index), EntryPath(fStep, index)};
        return favourites.SaveToSettings();
    }
    if (fKind == "grid") {
        TFileTrackStore store;
        for (qsizetype index = 0; index < count; ++index) {
            TAudioDataRead row;
            row.FilePath = EntryPath(fStep, index);
            row[etTitle] = CommentOf(fStep);
            store.Table.InsertARecord(row);
        }
        const auto error = store.SaveGrid(fFile);
        if (error)
            std::fprintf(stderr, "the grid cannot be saved: %s\n", qPrintable(*error));
        return !error;
    }
    TAudioDataList tracks(count);
    for (qsizetype index = 0; TAudioDataWrite & track : tracks) {
        track[etTitle] = EntryPath(fStep, index++);
        track[etComments] = CommentOf(fStep);
    }
    return SaveDiscFile(TrialDiscId, tracks);
}

/// Repeats the saves of one of the user's files.
int SaveUserFile(const QString& fKind, const QString& fFile)
{
    QString file = fFile;
    if (fKind == "favourites") {
        file = TXMLIO::XMLSettingsFileName();
        if (!QFile::exists(file))
            (void)CopyFileTo(ProgramDataFolder() + "QuorlinLib.xml", file, false);
    } else if (fKind == "disc") {
        file = DiscFileName(TrialDiscId);
    }
    std::printf("%s\n", qPrintable(file));
    std::fflush(stdout);
    SetMessagePresenter([](TMessageKind, const QString& fText) {
        std::fprintf(stderr, "%s\n", qPrintable(fText));
        return mrNo;
    });
    return Repeat([&](qint64 fStep) { return SaveEntries(fKind, file, fStep); });
}

int ReadGrid(const QString& fFile)
{
    TFileTrackStore store;
    if (const auto error = store.LoadGrid(fFile)) {
        std::fprintf(stderr, "%s\n", qPrintable(*error));
        return EXIT_FAILURE;
    }
    std::printf("%lld %s\n", static_cast<long long>(store.Table.ItemsLoaded()),
                qPrintable(store.Table.ItemsLoaded() > 0 ? store.Table[0].FilePath : QString()));
    return EXIT_SUCCESS;
}

/// Changes the comment and the cover of every file of the folder as the tag editor's grid does, and undoes that at the
/// next step, which writes the files back from what the change kept of them.
int ChangeAndUndo(const QString& fFolder, const QStringList& fPictures)
{
    TFileTrackStore store;
    for (const QString& name : QDir(fFolder).entryList(QDir::Files, QDir::Name)) {
        TAudioDataRead row;
        if (!name.startsWith('.') && store.Tagger.ReadAFile(QDir(fFolder).filePath(name), row)) {
            row.FilePath = QDir(fFolder).filePath(name);
            store.Table.InsertARecord(row);
        }
    }
    QList<int> rows(store.Table.ItemsLoaded());
    std::iota(rows.begin(), rows.end(), 0);
    return Repeat([&](qint64 fStep) {
        if (fStep % 2 == 1)
            return store.Undo().size() == rows.size();
        const auto change = [&](int, TAudioDataWrite& fRecord) {
            fRecord.Modify(etComments, CommentOf(fStep));
            fRecord.Modify(etPictureFileName, fPictures[fStep / 2 % 2]);
            fRecord.EmbedCover = true;
        };
        return store.ChangeRows(rows, change).size() == rows.size();
    });
}

/// Moves every third file, a group at a time, to the other of the two sub-folders: each file is always in one of them.
bool MoveGroup(const QString& fFolder, qint64 fStep)
{
    QStringList names;
    for (const char* side : {"/a", "/b"})
        for (const QString& name : QDir(fFolder + side).entryList(QDir::Files))
            if (!name.startsWith('.'))
                names << name;
    names.sort();
    for (qsizetype index = fStep % 3; index < names.size(); index += 3) {
        const bool inFirst = QFile::exists(fFolder + "/a/" + names[index]);
        const QString from = fFolder + (inFirst ? "/a/" : "/b/") + names[index];
        if (!QFile::rename(from, fFolder + (inFirst ? "/b/" : "/a/") + names[index]))
            return false;
    }
    return true;
}

/// Renames the files from their tags, the album's name before the title at odd steps, and updates the library with
/// the files' new paths and their old ones as gone.
bool RenameFromTags(TLibManager& fLibrary, const QString& fFolder, qint64 fStep)
{
    TTagger tagger;
    QList<std::pair<QString, QString>> moves;
    const QDir folder(fFolder + "/a");
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        TAudioDataRead track;
        if (name.startsWith('.') || !tagger.ReadAFile(folder.filePath(name), track))
            continue;
        const QString title = fStep % 2 == 0 ? track[etTitle] : track[etAlbum] + ' ' + track[etTitle];
        const QString target = ProposeFileName(track[etTrackNumber], title, '.' + QFileInfo(name).suffix());
        if (target != name)
            moves.append({folder.filePath(name), folder.filePath(target)});
    }
    const TMoveReport report = MoveFiles(moves);
    if (!report.Skipped.isEmpty())
        return false;
    TLibRefresh refresh(fLibrary, tagger, fLibrary.DBObj().DBFileName);
    if (!refresh.IsConnected())
        return false;
    refresh.ProcessInitiate();
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        refresh.ProcessFile(folder.filePath(name));
    for (const auto& [source, target] : report.Moved)
        refresh.ProcessVanished(source);
    return refresh.ProcessStop();
}

/// Gives every third title, a group at a time, a comment that depends on the step's parity, so that the files come
/// back to the states of earlier steps and their clean scans can be reused. The comment is part of each title's text
/// in the full-text index, and leaves the names that renames give from the tags apart.
bool EditGroup(TLibManager& fLibrary, qint64 fStep)
{
    QList<TTitleFile> titles;
    const TDBTitles& stored = fLibrary.Titles();
    for (const QString& folder : stored.ListAllFoldersInLib())
        for (const TStoredTitle& title : stored.TitlesInFolder(folder))
            titles.append({title.NDX, stored.Paths().FilePath(title.Folder, title.Name)});
    std::ranges::sort(titles, {}, &TTitleFile::Path);
    QList<TTitleFile> group;
    for (qsizetype index = fStep % 3; index < titles.size(); index += 3)
        group << titles[index];
    TTitleEdits edits(fLibrary, fLibrary.Tagger());
    TAudioDataWrite edit;
    edit.Modify(etComments, fStep % 2 == 0 ? "Sarabande" : "Courante en rondeau");
    const TTitleEdits::TSaved saved = edits.Save(group, edit);
    for (const QString& path : saved.Failed)
        std::fprintf(stderr, "not edited: %s\n", qPrintable(path));
    return !group.isEmpty() && saved.Failed.isEmpty();
}

int LibraryWork(const QString& fCommand, const QString& fLibrary, const QString& fFolder)
{
    const bool mending = fCommand == "refresh";
    SetMessagePresenter([mending](TMessageKind fKind, const QString& fText) {
        std::fprintf(stderr, "%s\n", qPrintable(fText));
        if (fKind != TMessageKind::Question || !mending)
            return mrNo;
        std::printf("asked\n");
        return mrYes;
    });
    TLibraryWork work(fFolder);
    if (!work.Connect(fLibrary)) {
        std::fprintf(stderr, "the library does not open: %s\n", qPrintable(fLibrary));
        return EXIT_FAILURE;
    }
    TLibManager& library = work.Library;
    if (fCommand == "scan")
        return Repeat([&](qint64) { return library.ScanFiles(true, true, false); });
    if (fCommand == "update")
        return Repeat([&](qint64 fStep) { return MoveGroup(fFolder, fStep) && library.UpdateScanFolders(false); });
    if (fCommand == "rename")
        return Repeat([&](qint64 fStep) { return RenameFromTags(library, fFolder, fStep); });
    if (fCommand == "compact")
        return Repeat([&](qint64) { return library.CompactDB(); });
    if (fCommand == "edit")
        return Repeat([&](qint64 fStep) { return EditGroup(library, fStep); });
    if (fCommand == "refresh")
        return library.UpdateScanFolders(false) ? EXIT_SUCCESS : EXIT_FAILURE;
    return library.ScanFiles(true, true, false) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

} // namespace quorlin

int main(int fArgc, char** fArgv)
{
    const QCoreApplication application(fArgc, fArgv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    quorlin::PrepareDataFolder();
    if (arguments.size() == 4 && arguments[0] == "tag")
        return quorlin::WriteTags(arguments[1], arguments.mid(2));
    if (arguments == QStringList{"settings"})
        return quorlin::SaveSettings();
    if (arguments.size() == 2 && arguments[0] == "rip")
        return quorlin::RipDisc(arguments[1]);
    const QStringList kinds{"m3u", "smil", "grid", "favourites", "disc"};
    if (arguments.size() == 3 && arguments[0] == "save" && kinds.contains(arguments[1]))
        return quorlin::SaveUserFile(arguments[1], arguments[2]);
    if (arguments.size() == 2 && arguments[0] == "read-grid")
        return quorlin::ReadGrid(arguments[1]);
    if (arguments.size() == 4 && arguments[0] == "undo")
        return quorlin::ChangeAndUndo(arguments[1], arguments.mid(2));
    if (arguments.size() == 3 && arguments[0] == "convert")
        return quorlin::ConvertFolder(arguments[1], arguments[2]);
    if (arguments.size() == 3 && arguments[0] == "move")
        return quorlin::MoveFolders(arguments[1], arguments[2]);
    const QStringList withFolder{"scan", "update", "rename", "edit", "refresh", "clean"};
    if ((arguments.size() == 3 && withFolder.contains(arguments[0])) ||
        (arguments.size() == 2 && arguments[0] == "compact"))
        return quorlin::LibraryWork(arguments[0], arguments[1], arguments.value(2));
    std::fprintf(
        stderr,
        "usage: KillTrialWorker tag FILE PICTURE-A PICTURE-B | settings | rip FOLDER | move FOLDER-A FOLDER-B | convert FROM TO | save m3u|smil|grid|favourites|disc FILE | read-grid FILE | undo FOLDER PICTURE-A PICTURE-B | scan|update|rename|edit|refresh|clean "
        "LIBRARY FOLDER | compact LIBRARY\n");
    return EXIT_FAILURE;
}
