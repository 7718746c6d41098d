/*
 * Walks folders and gathers the files whose names match a set of masks. Scan turns the masks into
 * one pattern and works through a queue of folders; ScanFolder handles one folder, recurses into
 * its real sub-folders and puts linked ones at the back of the queue. TakeFile counts, lists and
 * processes a single match. The stop flags are polled between these steps, so a callback or a
 * pumped event can end a scan early, and the paths found until then stay in the list.
 */
#include "foundation/UFileScannerClass.h"

#include "foundation/UMessageService.h"
#include "foundation/UMyText.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <algorithm>

namespace quorlin {

namespace {

/// Names that differ only in case are different files, and keep a fixed order.
QStringList SortedIgnoringCase(QStringList fNames)
{
    std::ranges::sort(fNames, [](const QString& fLeft, const QString& fRight) {
        const int order = fLeft.compare(fRight, Qt::CaseInsensitive);
        // Without this tie-break "A", "a", "A" could stay interleaved, and std::unique in Scan,
        // which compares exactly, would miss the duplicate.
        return order != 0 ? order < 0 : fLeft < fRight;
    });
    return fNames;
}

// Both "flac" and ".flac" become "*.flac"; a mask such as "*" or "*.cue" is kept.
QString MaskOf(const QString& fExtension)
{
    if (fExtension.startsWith('*'))
        return fExtension;
    return (fExtension.startsWith('.') ? "*" : "*.") + fExtension;
}

QRegularExpression PatternOfMasks(const QStringList& fExtensions)
{
    // As a wildcard "*.*" would demand a dot and miss a name like "README". The empty expression
    // matches every name. Only the first entry is tested for this.
    if (fExtensions.value(0) == "*.*")
        return QRegularExpression();
    QStringList patterns;
    for (const QString& extension : fExtensions)
        patterns.append(QRegularExpression::wildcardToRegularExpression(MaskOf(extension)));
    // Joining no patterns would give an empty expression, which matches everything; this lookahead
    // always fails, so an empty list of masks finds no file.
    const QString matchesNothing = "(?!)";
    return QRegularExpression(patterns.isEmpty() ? matchesNothing : patterns.join('|'),
                              QRegularExpression::CaseInsensitiveOption);
}

QString AsLines(const QStringList& fLines, const QString& fLineEnd)
{
    return fLines.isEmpty() ? QString() : fLines.join(fLineEnd) + fLineEnd;
}

} // namespace

void TFileScannerIOUtils::SetRootFolders(const QString& fFolders)
{
    RootFoldersList = SplitToList(fFolders, "|");
}

void TFileScannerIOUtils::SetFilesExtentions(const QString& fExtensions)
{
    FilesExtentionsList = SplitToList(fExtensions, "|");
}

bool TFileScannerIOUtils::Searchfiles(bool fRecursive)
{
    oCounter = 1;
    return Scan(fRecursive);
}

QStringList TFileScannerIOUtils::BadNamesReport() const
{
    QStringList lines;
    for (const auto& [folder, name] : oBadNames)
        lines << tr("%1, in the folder %2").arg(name, folder);
    return lines;
}

QString TFileScannerIOUtils::BadNamesHeading()
{
    return tr("These file names are not valid UTF-8, so their files cannot be read. Rename them and try again:");
}

QString TFileScannerIOUtils::BadNameReason()
{
    return tr("the name is not valid UTF-8: rename it and try again");
}

QString TFileScannerIOUtils::UnreadableReason()
{
    return tr("cannot be read");
}

QString TFileScannerIOUtils::FirstLines(const QStringList& fLines)
{
    // With 21 lines the first 20 are shown, followed by the mark; with exactly 20 there is no
    // mark.
    constexpr qsizetype maxShown = 20;
    return fLines.mid(0, maxShown).join('\n') + (fLines.size() > maxShown ? "\n…" : "");
}

QString TFileScannerIOUtils::Log() const
{
    return AsLines(oLeftOut, CRLF);
}

bool TFileScannerIOUtils::Scan(bool fRecursive)
{
    // Lifts an earlier InteruptScan. The flag behind PToStop belongs to the caller and is not
    // reset, so if it is still set, the scan ends before its first folder.
    oToProceed = true;
    oMasks = PatternOfMasks(FilesExtentionsList);
    oVisited.clear();
    oLeftOut.clear();
    oBadNames.clear();

    // Linked folders queue up behind the roots, so a folder that is also reached directly keeps its real name.
    QStringList folders = RootFoldersList;
    while (!folders.isEmpty() && !IsStopped())
        ScanFolder(folders.takeFirst(), fRecursive, folders);

    // Also done for a stopped scan, so a sorted list is in order either way. Sorting has to come
    // first because std::unique drops only neighbouring duplicates.
    if (oSorted) {
        oList = SortedIgnoringCase(std::move(oList));
        oList.erase(std::unique(oList.begin(), oList.end()), oList.end());
    }
    if (IsStopped())
        return false;
    // oCounter is the number of the next file: after three files it stands at 4, and "(3) Ok" is
    // shown.
    Display(oCounter - 1, "Ok");
    return true;
}

void TFileScannerIOUtils::ScanFolder(const QString& fFolder, bool fRecursive, QStringList& fLinksToFollow)
{
    const auto identity = FileIdentity(fFolder);
    // The insert is tested last, so a folder skipped as excluded is not marked as visited and can
    // still be walked under another path. A folder without an identity skips the duplicate check.
    if (IsStopped() || IsExcluded(fFolder) || (identity && !oVisited.insert(*identity).second))
        return;
    const auto listing = ListFolder(fFolder);
    if (!listing) {
        oLeftOut.append(fFolder);
        return;
    }

    const QString folder = WithTrailingSlash(fFolder);
    for (const QString& name : SortedIgnoringCase(listing->Files)) {
        if (IsStopped())
            return;
        if (Matches(name))
            TakeFile(folder, name);
    }
    // Each unusable name goes to one of the two lists, never both, so ListAllFiles does not report
    // it twice.
    const auto leaveOut = [&](const QString& fName) {
        if (listing->BadNames.contains(fName))
            oBadNames.append({folder, fName});
        else
            oLeftOut.append(folder + fName);
    };
    for (const QString& name : listing->Unusable) {
        if (Matches(name))
            leaveOut(name);
    }
    if (!fRecursive)
        return;

    // TakeFile pumps events only when a callback is set, so this call keeps a plain recursive scan
    // responsive, even in folders without matches.
    PumpEvents();
    // Masks apply to file names, so unusable folders are reported whatever they are called, but
    // only when the scan would have entered them.
    for (const QString& name : listing->UnusableFolders)
        leaveOut(name);
    for (const QString& name : SortedIgnoringCase(listing->LinkedFolders))
        fLinksToFollow.append(folder + name);
    for (const QString& name : SortedIgnoringCase(listing->Folders))
        ScanFolder(folder + name, true, fLinksToFollow);
}

void TFileScannerIOUtils::TakeFile(const QString& fFolder, const QString& fName)
{
    const QString path = fFolder + fName;
    // The folder has passed this test already, but the file name can hold an excluded text too.
    // Such a file is not counted.
    if (IsExcluded(path))
        return;
    // With an Interval of 500 the files 1, 500, 1000 and so on are shown. Testing for Interval <=
    // 1 first also keeps a zero away from the modulo.
    if (oCounter == 1 || Interval <= 1 || oCounter % Interval == 0)
        Display(oCounter, fName);
    ++oCounter;
    if (Actions.testFlag(escaddlist))
        oList.append(path);
    if (Actions.testFlag(escprocess) && CB_Process)
        CB_Process(path);
    if (CB_Process || CB_Display)
        PumpEvents();
}

bool TFileScannerIOUtils::Matches(const QString& fName) const
{
    return oMasks.match(fName).hasMatch();
}

bool TFileScannerIOUtils::IsExcluded(const QString& fPath) const
{
    // Compares plain text anywhere in the path, not whole folder names: "tmp" also excludes
    // "/music/tmpfiles/a.flac", and an empty text would exclude everything.
    return std::ranges::any_of(ExcludesFolders, [&](const QString& fText) { return fPath.contains(fText); });
}

void TFileScannerIOUtils::Display(int fCount, const QString& fText) const
{
    if (CB_Display)
        CB_Display('(' + QString::number(fCount) + ") " + fText);
}

QStringList TFileScannerIOUtils::ListFilesInSingleDirectory(const QString& fFolder, const QStringList& fExtensions)
{
    TFileScannerIOUtils scanner(true);
    scanner.RootFoldersList = {fFolder};
    scanner.FilesExtentionsList = fExtensions;
    scanner.Searchfiles(false);
    return scanner.List();
}

QStringList TFileScannerIOUtils::GetSubDirectories(const QString& fFolder)
{
    // A folder that cannot be listed gives the same empty result as one without sub-folders.
    const TFolderListing listing = ListFolder(fFolder).value_or(TFolderListing{});
    QStringList folders = SortedIgnoringCase(listing.Folders + listing.LinkedFolders);
    for (QString& folder : folders)
        folder.prepend(WithTrailingSlash(fFolder));
    return folders;
}

QStringList TFileScanner::ListAllFiles(const QStringList& fFolders, const QStringList& fExtensions,
                                       const bool* fToStopPtr)
{
    TFileScannerIOUtils scanner;
    scanner.RootFoldersList = fFolders;
    scanner.FilesExtentionsList = fExtensions;
    scanner.PToStop = fToStopPtr;
    scanner.Searchfiles(true);
    QStringList report;
    if (const QStringList& leftOut = scanner.LeftOut(); !leftOut.isEmpty())
        report << tr("These could not be read and were left out:") + '\n' + TFileScannerIOUtils::FirstLines(leftOut);
    if (!scanner.BadNames().isEmpty())
        report << TFileScannerIOUtils::BadNamesHeading() + '\n' +
                      TFileScannerIOUtils::FirstLines(scanner.BadNamesReport());
    // Both reports share one box, which appears after the scan, also when it was stopped.
    if (!report.isEmpty())
        ShowWarningBox(report.join("\n\n"));
    return scanner.List();
}

QStringList TFileScanner::ListFilesInDirectory(const QString& fFolder, const QStringList& fExtensions)
{
    return ListAllFiles({fFolder}, fExtensions);
}

std::optional<qsizetype> TFileScanner::ListFilesInDirectoryToFile(const QStringList& fFolders,
                                                                  const QStringList& fExtensions,
                                                                  const QString& fOutputFile)
{
    // When nothing is found, an empty file is written and the result is 0, not nullopt.
    const QStringList files = ListAllFiles(fFolders, fExtensions);
    if (!WriteWholeFile(fOutputFile, AsLines(files, "\n").toUtf8()))
        return std::nullopt;
    return files.size();
}

} // namespace quorlin
