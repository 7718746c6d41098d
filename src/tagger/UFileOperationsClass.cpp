/*
 * Builds file names from a track's number and title, and sorts the files of a box set into one
 * folder for each disc. TBoxSetGrouping::Run checks its input, lists the folder, finds the highest
 * disc number, creates the folders and hands the list of moves to MoveFiles. What refuses the
 * whole run comes back in fError without a report, while a file that cannot be moved only adds an
 * entry to Skipped. The order matters: the checks and the listing come before the first folder is
 * created, and the folders exist before the first file moves.
 */
#include "tagger/UFileOperationsClass.h"

#include "foundation/UFileScannerClass.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QDir>
#include <QRegularExpression>

namespace quorlin {

namespace {

// What most file systems allow one name to hold.
constexpr qsizetype MaxNameBytes = 255;

QString ReasonOf(int fErrno)
{
    return qt_error_string(fErrno);
}

} // namespace

// The base is cleaned first and measured last, since the replacements and RemoveDiacritics can
// change its length. Number "01" with the title "AC/DC: Live?" becomes "(01)AC_DC_ Live_", and
// loses the trailing "_" to end as "(01)AC_DC_ Live".
QString ProposeFileName(const QString& fTrackNumber, const QString& fTitle, const QString& fExtension)
{
    QString base = ('(' + PadTwoDigits(fTrackNumber) + ')' + fTitle).trimmed();
    static const QRegularExpression forbidden(R"([./:*?"<>|;',\r\n])");
    static const QRegularExpression runs("_{2,6}");
    static const QRegularExpression trailing("_$");
    base.replace(forbidden, "_").replace(runs, "_").replace(trailing, QString());
    base = RemoveDiacritics(base);
    // With ".flac" the room is 255 - 5 = 250 bytes. The base is encoded anew after each cut,
    // because one UTF-16 unit does not always take one byte.
    const qsizetype room = MaxNameBytes - fExtension.toUtf8().size();
    while (!base.isEmpty() && base.toUtf8().size() > room) {
        base.chop(1);
        // A character of two halves goes whole.
        if (!base.isEmpty() && base.back().isHighSurrogate())
            base.chop(1);
    }
    return base + fExtension;
}

bool IsUsableFileName(const QString& fName)
{
    return !fName.trimmed().isEmpty() && IsPlainFileName(fName) && fName.toUtf8().size() <= MaxNameBytes;
}

TMoveReport MoveFiles(const QList<std::pair<QString, QString>>& fMoves,
                      const std::function<bool(const QString& fText)>& fProgress)
{
    TMoveReport report;
    for (const auto& [source, target] : fMoves) {
        // A stop leaves the remaining files out of both lists; a file whose source and target are
        // equal is in neither list as well.
        if (fProgress && !fProgress(source))
            break;
        if (source == target)
            continue;
        if (IsFileLocked(source)) {
            report.Skipped.append({source, TBoxSetGrouping::tr("Locked")});
            continue;
        }
        if (RenameWithoutReplacing(source, target))
            report.Moved.append({source, target});
        else
            report.Skipped.append({source, target + ": " + ReasonOf(errno)});
    }
    return report;
}

QString TBoxSetGrouping::CheckInput() const
{
    if (Root.trimmed().isEmpty())
        return tr("The folder name cannot be blank");
    if (!QFileInfo(Root).isDir())
        return tr("Folder %1 does not exist").arg(Root);
    if (FolderName.contains('/') || FolderName == u"." || FolderName == u"..")
        return tr("The name of the sub-folders cannot hold a \"/\"");
    if (NumberStart < 1 || NumberLength < 1)
        return tr("The number of the CD must be at least one character long");
    return {};
}

// With NumberStart 3 and NumberLength 2, "CD02-05.flac" gives "02", so disc 2. A name too short to
// reach that position gives an empty text, and so 0.
int TBoxSetGrouping::DiscOf(const QString& fFileName) const
{
    return StrToIntOrDefault(fFileName.mid(NumberStart - 1, NumberLength), 0);
}

std::optional<TMoveReport> TBoxSetGrouping::Run(QString& fError,
                                                const std::function<bool(const QString& fText)>& fProgress) const
{
    fError = CheckInput();
    if (!fError.isEmpty())
        return std::nullopt;
    const auto listing = ListFolder(Root);
    if (!listing) {
        fError = Root + '\n' + tr("The folder cannot be read");
        return std::nullopt;
    }
    const auto isAudio = [&](const QString& fName) {
        return Formats.contains(FileExtension(fName), Qt::CaseInsensitive);
    };
    QStringList files;
    for (const QString& name : listing->Files) {
        if (isAudio(name))
            files.append(name);
    }
    files.sort();
    int discs = 0;
    for (const QString& name : files)
        discs = std::max(discs, DiscOf(name));
    // A name that is not UTF-8 stays, but still tells its disc, which is one of the set: left out, it would make the
    // folders too few or too narrow, and a second run once it is renamed would make them again beside the first.
    QList<TFileFailure> unnamed;
    for (const QString& name : listing->BadNames) {
        if (listing->Unusable.contains(name) && isAudio(name)) {
            unnamed.append({QDir::cleanPath(Root) + '/' + name, TFileScannerIOUtils::BadNameReason()});
            discs = std::max(discs, DiscOf(name));
        }
    }
    if (discs >= 1000) {
        fError =
            tr("A box set of %1 CDs or more cannot be grouped: are these the right characters of the names?").arg(1000);
        return std::nullopt;
    }

    const QString root = QDir::cleanPath(Root) + '/';
    // The highest disc sets the width for the whole set, so that the folders sort in order: 12
    // discs give "CD01" to "CD12", 9 discs "CD1" to "CD9".
    const int width = discs <= 9 ? 1 : discs <= 99 ? 2 : 3;
    QStringList folders;
    // Each number up to the highest gets a folder, even one without files, so that disc - 1 is the
    // folder's index below.
    for (int disc = 1; disc <= discs; ++disc) {
        const QString folder = root + FolderName + QString::number(disc).rightJustified(width, '0');
        if (fProgress)
            fProgress(folder);
        if (!QDir().mkpath(folder)) {
            fError = folder + '\n' + tr("The folder cannot be created");
            return std::nullopt;
        }
        folders.append(folder);
    }
    QList<std::pair<QString, QString>> moves;
    for (const QString& name : files) {
        // Files without a disc number stay where they are and are not listed. The index is in
        // range because discs is the maximum over these same names.
        if (const int disc = DiscOf(name); disc >= 1)
            moves.append({root + name, folders[disc - 1] + '/' + name});
    }
    TMoveReport report = MoveFiles(moves, fProgress);
    report.Skipped += unnamed;
    return report;
}

} // namespace quorlin
