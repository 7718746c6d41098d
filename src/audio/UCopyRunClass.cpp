/*
 * Copies, moves or converts one file per call for a batch, and words a result for each.
 * PerformCopy settles the target path through ChoosePlace, then hands over to Copy or Convert;
 * both bring the file into place through Deliver, unless a move can be a plain rename. Protect
 * records the inputs and the files already delivered, and ChoosePlace consults that record before
 * it lets a target be overwritten. One object therefore has to serve the whole run, since a new
 * one would not know the earlier targets.
 */
#include "audio/UCopyRunClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "tagio/UAudioFileClass.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>

#include <signal.h>

namespace quorlin {

using enum TCopyResult::TStatus;

namespace {

TCopyResult Failure(const QString& fWhat, const QString& fReason, const QString& fTarget)
{
    return {Failed, TDMTrans::strgsFailure() + ": " + fWhat + " - " + fReason, fTarget};
}

} // namespace

TCopyRun::TCopyRun(const TCopyOptions& fOptions, const QStringList& fInputs, std::function<void(int)> fConvertProgress)
    : oOptions(fOptions)
{
    oConverter.CB_Progress = std::move(fConvertProgress);
    // Done before the first file is handled, so that an early copy cannot overwrite an input still
    // waiting its turn.
    for (const QString& input : fInputs)
        Protect(input);
}

void TCopyRun::Stop()
{
    // Set before Cancel, because Convert reads it once the converter gives False, to tell a stop
    // from a failure. It is not reset, so the object is finished after a stop.
    oIsStopped = true;
    oConverter.Cancel();
}

TCopyResult TCopyRun::PerformCopy(const QString& fSource, const QString& fTarget)
{
    if (!QFileInfo(fSource).isFile())
        return {NotFound, fSource + ' ' + TDMTrans::strgsNotfound(), fTarget};
    // In a convert run "a.flac" ends up as "a.mp3", while a source that is already an MP3 goes
    // through Copy and is not encoded again.
    const bool converts = oOptions.ActionToPerform == efaconvert && FileExtension(fSource) != "mp3";
    const QString target = converts ? ChangeFileExt(fTarget, ".mp3") : fTarget;
    const auto place = ChoosePlace(fSource, target);
    if (!place) {
        const QStringList words{TDMTrans::strgsSkipped(), ":", tr("Copy target"), target, TDMTrans::strgsExist()};
        return {Skipped, words.join(' '), target};
    }
    return converts ? Convert(fSource, *place) : Copy(fSource, *place);
}

std::optional<TCopyRun::TPlace> TCopyRun::ChoosePlace(const QString& fSource, const QString& fTarget) const
{
    const QString freeName = FreeFileName(fTarget);
    if (freeName == fTarget)
        return TPlace{fTarget, false, tr("Copy target")};

    const TenumDuplicateAction action = oOptions.IfDuplicateAction;
    const bool wantsSecondCopy = action == edupcreatenew && oOptions.ActionToPerform != efamove;
    // From here on the target name is taken. A file that is its own target is skipped when moving
    // or overwriting; only a copy or conversion set to create new files puts a second one beside
    // it.
    if (action == edupskip || (IsSameFile(fSource, fTarget) && !wantsSecondCopy))
        return std::nullopt;
    // When two sources lead to the same target, the first delivery protects it, so the second gets
    // the free name even if overwriting is chosen.
    if (action == edupoverride && !IsProtected(fTarget))
        return TPlace{fTarget, true, tr("Copy (overwrite) target")};
    return TPlace{freeName, false, tr("Copy (new file) target")};
}

TCopyResult TCopyRun::Copy(const QString& fSource, const TPlace& fPlace)
{
    const QString success = TDMTrans::strgsSuccess() + ": ";
    const QString what = QStringList{fPlace.Wording, fPlace.Path, TDMTrans::strgsfrom(), fSource}.join(' ');
    if (oOptions.ActionToPerform == efamove && MoveByRenaming(fSource, fPlace))
        return {Done, success + tr("Deleted source") + ' ' + fSource, fPlace.Path};
    if (const auto reason = Deliver(fSource, fPlace))
        return Failure(what, *reason, fPlace.Path);
    if (oOptions.ActionToPerform != efamove)
        return {Done, success + what, fPlace.Path};
    // Reached only after Deliver has succeeded, so the source is not deleted before its copy is in
    // place. If the removal fails, both files remain and the result is Failed.
    if (QFile source(fSource); !source.remove())
        return Failure(tr("Could not delete source") + ' ' + fSource, source.errorString(), fPlace.Path);
    return {Done, success + tr("Deleted source") + ' ' + fSource, fPlace.Path};
}

namespace {

/// Where a conversion works, named after the process, since a killed one leaves its folder behind.
QString WorkshopPrefix(qint64 fProcess)
{
    return "converting-" + QString::number(fProcess) + '-';
}

/// Takes away the folders of the conversions whose process is gone.
void RemoveDeadWorkshops()
{
    const QDir cache(InternetCacheFolder());
    for (const QString& name : cache.entryList({"converting-*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const qint64 process = name.section('-', 1, 1).toLongLong(&isNumber);
        // Signal 0 sends nothing and only tests for the process. ESRCH means that it is gone,
        // whereas EPERM would mean that it runs under another user. Zero and negative numbers are
        // left out because kill takes them for process groups.
        if (isNumber && process > 0 && process != QCoreApplication::applicationPid() &&
            ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH)
            QDir(cache.filePath(name)).removeRecursively();
    }
}

} // namespace

/// The MP3 is encoded and tagged aside, so that only a finished file reaches the destination.
TCopyResult TCopyRun::Convert(const QString& fSource, const TPlace& fPlace)
{
    const auto failure = [&](const QString& fReason) {
        return Failure(fSource + ' ' + tr("could not be converted to mp3"), fReason, fPlace.Path);
    };
    QDir().mkpath(InternetCacheFolder());
    RemoveDeadWorkshops();
    // Deleted with its contents when it goes out of scope, so each return below cleans up, and
    // Deliver has to copy the MP3 out before that.
    const QTemporaryDir workshop(InternetCacheFolder() + WorkshopPrefix(QCoreApplication::applicationPid()) + "XXXXXX");
    if (!workshop.isValid())
        return failure(workshop.errorString());
    const QString mp3 = workshop.filePath("track.mp3");
    if (!oConverter.SetFileName(fSource) || !oConverter.ConvertToMp3(mp3, oOptions.MP3Quality)) {
        return oIsStopped ? TCopyResult{Stopped, fSource + ": " + TDMTrans::strgsmess_15(), fPlace.Path}
                          : failure(oConverter.ErrorString());
    }

    auto record = TAudioFile::GetTags(fSource, true);
    // A source that yields no tags is still delivered, and the result then says only that it was
    // converted.
    if (record) {
        ChangeTags(*record);
        if (!TAudioFile::SetTags(mp3, *record, true))
            return failure(tr("its tags could not be written"));
    }
    if (const auto reason = Deliver(mp3, fPlace))
        return failure(*reason);
    return {Done, fSource + ' ' + (record ? tr("converted and tagged to mp3") : tr("converted to mp3")), fPlace.Path};
}

void TCopyRun::ChangeTags(TAudioDataWrite& fRecord) const
{
    // The composer wins when both options are set.
    if (oOptions.CopyComposerToArtist)
        fRecord[etArtist] = fRecord[etComposer];
    else if (oOptions.CopyAlbumArtistsToArtist)
        fRecord[etArtist] = ToEditorLineBreaks(fRecord[etAlbumArtists]).replace('\n', ';');
    if (oOptions.CopyCompositionToAlbum)
        fRecord[etAlbum] = fRecord[etComposition];
    if (oOptions.NumberTracksConsecutively) {
        const qint64 disc = StrToIntOrDefault(fRecord[etCDNumber], 1);
        // Track 3 of disc 2 gives 3 + 2 * 1000 = 2003. Without a disc number disc 1 is assumed,
        // and the track becomes 1003.
        fRecord[etTrackNumber] = QString::number(StrToIntOrDefault(fRecord[etTrackNumber], 1) + disc * 1000);
    }
}

bool TCopyRun::MoveByRenaming(const QString& fSource, const TPlace& fPlace)
{
    // A copy follows links, of the source and of a target it replaces, and so does the move made of it.
    // A write-protected target is the copy's to refuse.
    const QFileInfo target(fPlace.Path);
    if (QFileInfo(fSource).isSymLink() || (fPlace.Overwrites && (target.isSymLink() || !target.isWritable())))
        return false;
    if (!QDir().mkpath(ExtractFilePath(fPlace.Path)))
        return false;
    const QByteArray source = QFile::encodeName(fSource);
    const bool renamed = fPlace.Overwrites
                             ? ::rename(source.constData(), QFile::encodeName(fPlace.Path).constData()) == 0
                             : RenameWithoutReplacing(fSource, fPlace.Path);
    // Only now does the new path lead to a file whose identity can be recorded.
    if (renamed)
        Protect(fPlace.Path);
    return renamed;
}

std::optional<QString> TCopyRun::Deliver(const QString& fFile, const TPlace& fPlace)
{
    if (!QDir().mkpath(ExtractFilePath(fPlace.Path)))
        return tr("the folder could not be created");
    TReplacingFile target(fPlace.Path);
    if (!target.CopyFrom(fFile) || !(fPlace.Overwrites ? target.Commit() : target.CommitAsNew()))
        return target.Error();
    // Qt sets a time only on an open file. The result is not checked: the file counts as delivered
    // even if it keeps the time of copying.
    if (QFile copy(fPlace.Path); copy.open(QIODevice::ReadOnly))
        copy.setFileTime(FileAgeDate(fFile), QFileDevice::FileModificationTime);
    Protect(fPlace.Path);
    return std::nullopt;
}

void TCopyRun::Protect(const QString& fPath)
{
    oProtectedPaths.insert(QDir::cleanPath(fPath));
    if (const auto identity = FileIdentity(fPath))
        oProtectedFiles.insert(*identity);
}

bool TCopyRun::IsProtected(const QString& fPath) const
{
    const auto identity = FileIdentity(fPath);
    return oProtectedPaths.contains(QDir::cleanPath(fPath)) || (identity && oProtectedFiles.contains(*identity));
}

} // namespace quorlin
