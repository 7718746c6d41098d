/*
 * Carries a rip from planned names to tagged files and covers, with Err and the list of planned
 * tracks as the state that the steps share. ComputeFileNames builds the plan from the disc's tag
 * file and the drive, ComputeFileNamesFinal settles files that already exist, and Rip marks each
 * planned track it handles as completed or skipped. TagFiles and DownloadCover write only for
 * completed tracks, so they come after Rip. Each step sets Err anew, so ErrorText has to be read
 * before the next one starts. Positions count from 0, but users see them from 1.
 */
#include "ripper/URipperClass.h"

#include "albums/UDiscFiles.h"
#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMyNetLib.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "ripper/USymbolsClass.h"
#include "tagio/UTaggerClass.h"
#include "tagio/UXMLAudioClass.h"

#include <QScopeGuard>
#include <QTemporaryDir>

namespace quorlin {

namespace {

const QString CoverName = QStringLiteral("Cover.jpg");

/// A local picture is taken as it is, or converted; of other addresses only http and https are fetched.
bool FetchAsJpeg(const QString& fAddress, const QString& fFile)
{
    if (IsWebAddress(fAddress))
        return DownloadPictureAsJpeg(fAddress, fFile);
    TPictureStream picture = LoadPictureFileToStream(fAddress);
    if (picture.Class != TGraphicClass::Jpeg)
        picture = SavePictureToStream(LoadPictureFromStream(picture.Bytes), TGraphicClass::Jpeg);
    // An empty stream fails before anything is written, so this path never leaves an empty picture
    // behind.
    return !picture.IsEmpty() && WriteWholeFile(fFile, picture.Bytes);
}

} // namespace

void TRipper::ComputeFileNames()
{
    Err = TFilePatternCalculator::NamesTheTitle(oOptions.FilePattern) ? LoadDiscFile() : NoTitleInPattern;
    if (Err != NoError)
        return;
    bool allNamed = true;
    // Unlike a short-circuiting &&, this calls NameTrack for every track even after a failure, so
    // the log shows all missing fields at once.
    for (int position = 0; position < oTracks.size(); ++position)
        allNamed &= NameTrack(position);
    Err = allNamed ? CheckTargets() : MissingData;
}

// The first check that fails decides the error. On success oTracks and CDTracks are equally long,
// which NameTrack needs because it indexes both with one position.
TRipper::TError TRipper::LoadDiscFile()
{
    if (oOptions.Encoding.Format == easwma)
        return FormatNotSupported;
    // Kept for Rip, which compares it with the disc that is in the drive by then.
    oCDId = oBassCD.GetFreeDBCDID(false);
    if (oCDId.isEmpty())
        return CannotReadCD;
    oTagfileName = DiscFileName(oCDId);
    if (!QFile::exists(oTagfileName))
        return TagFileNotFound;
    TXMLAudio discFile;
    if (!discFile.SetFilename(oTagfileName))
        return TagFileUnreadable;

    oTracks.clear();
    for (const TAudioDataWrite& tags : discFile.Tracks())
        oTracks.append({tags});
    oBassCD.RetrieveTracks();
    return oTracks.size() == oBassCD.CDTracks.size() ? NoError : TrackCountMismatch;
}

bool TRipper::NameTrack(int fPosition)
{
    TPlannedTrack& track = oTracks[fPosition];
    // Such a track needs no name, so it counts as a success and its missing tags do not hold up
    // the others.
    if (oOptions.Excluded.contains(fPosition) || oBassCD.CDTracks[fPosition].IsData()) {
        track.State = TPlannedTrack::Excluded;
        return true;
    }
    const auto name = TFilePatternCalculator::Evaluate(oOptions.FilePattern, track.Tags.TagValues);
    track.File = WithTrailingSlash(oOptions.TargetDirectory) + name.RelativePath +
                 AudioSourceExtension(oOptions.Encoding.Format);
    for (const TEnumTags tag : name.Missing)
        CB_Log(fPosition + 1, FormatText(TDMTransQuorlin::IDS_45(), {TagCaption(tag), track.Tags[etTitle]}));
    // Missing fields were logged above and may explain an empty step; this line is for a name that
    // is unusable although every field is there.
    if (name.HasEmptyStep && name.Missing.isEmpty())
        CB_Log(fPosition + 1, tr("Invalid file name") + ' ' + name.RelativePath);
    return name.IsUsable();
}

// Compares the planned files with each other and with the disk. Names that clash within the rip
// outrank files that exist, and only the list that belongs to the returned error is kept for
// ErrorText.
TRipper::TError TRipper::CheckTargets()
{
    QStringList seen;
    QStringList repeated;
    QStringList existing;
    for (const TPlannedTrack& track : std::as_const(oTracks)) {
        if (track.State != TPlannedTrack::Planned)
            continue;
        // Ignoring case, for the drives that do.
        if (seen.contains(track.File, Qt::CaseInsensitive) && !repeated.contains(track.File, Qt::CaseInsensitive))
            repeated.append(track.File);
        seen.append(track.File);
        if (QFile::exists(track.File))
            existing.append(track.File);
    }
    oExtraErrMessage = repeated.isEmpty() ? existing : repeated;
    return !repeated.isEmpty() ? DuplicateNames : existing.isEmpty() ? NoError : FilesExist;
}

// Applies the user's choice for existing files, so FilesExist is no longer an error afterwards.
// When overwriting is chosen the plan stays as it is, and RipTrack passes on the permission to
// replace.
void TRipper::ComputeFileNamesFinal()
{
    // The names of the other tracks count as taken even before their files exist; otherwise a
    // numbered name could land on a file that a later track is about to make.
    const auto isTaken = [this](const QString& fFile) {
        return QFile::exists(fFile) || std::ranges::any_of(oTracks, [&](const TPlannedTrack& fOther) {
                   return fOther.File.compare(fFile, Qt::CaseInsensitive) == 0;
               });
    };
    for (TPlannedTrack& track : oTracks) {
        if (track.State != TPlannedTrack::Planned || !QFile::exists(track.File))
            continue;
        if (oOptions.ActionForCopy == edupskip) {
            track.State = TPlannedTrack::Skipped;
        } else if (oOptions.ActionForCopy == edupcreatenew) {
            QString file = track.File;
            // The track's own file exists, so at least one new number is tried, and then further
            // ones until a name is free both on disk and in the plan.
            while (isTaken(file))
                file = NextNumberedFileName(file);
            track.File = file;
        }
    }
    Err = NoError;
}

QString TRipper::LabelOf(const TPlannedTrack& fTrack) const
{
    if (fTrack.State == TPlannedTrack::Excluded)
        return tr("Excluded");
    return fTrack.State == TPlannedTrack::Skipped ? TDMTrans::strgsSkipped() : fTrack.File;
}

void TRipper::ShowComputedFilesIO() const
{
    for (int position = 0; position < oTracks.size(); ++position)
        CB_Log(position + 1, LabelOf(oTracks[position]));
}

// Needs the plan and the disc id from ComputeFileNames. A failed track does not end the loop: its
// error is collected, and the remaining tracks are still read.
void TRipper::Rip()
{
    const TLongOperation operation;
    // Runs on every way out, including the early return when the drive is not ready or holds
    // another disc.
    const auto unlock = qScopeGuard([this] { oBassCD.MakesureUnlock(); });
    oErrs.clear();
    oStopRipping = false;
    oBassCD.StopPlay();
    oBassCD.SetToMaxSpeed();
    // While the user read the names, another disc may have gone into the drive.
    Err = !oBassCD.ReadyAndLock() ? DriveNotReady : oBassCD.GetFreeDBCDID(false) != oCDId ? CannotReadCD : NoError;
    if (Err != NoError)
        return;

    // The stop flag is checked between tracks, so those not reached stay Planned, which TagFiles
    // reports as skipped.
    for (int position = 0; position < oTracks.size() && !oStopRipping; ++position) {
        if (oTracks[position].State == TPlannedTrack::Planned)
            RipTrack(position);
        else
            AddStatus(TMyStatusInfo::Success, position, TDMTrans::strgsSkipped());
    }
    // Must come before the check for a stop: Aborted then replaces the error code, while the
    // failures gathered so far stay as details for ErrorText.
    Fail(oErrs.ListAll(false));
    if (oStopRipping) {
        Err = Aborted;
        CB_Status(tr("Process aborted"));
    }
}

void TRipper::RipTrack(int fPosition)
{
    using enum TBassCDToAudioFile::TConversion;
    TPlannedTrack& track = oTracks[fPosition];
    AddStatus(TMyStatusInfo::Success, fPosition, tr("Ripping begin"));
    // Tagged before it takes its name, so that a name always means a whole, tagged file, even after a crash.
    TTagger tagger;
    tagger.CB_ShowReport = [](const QString&) {}; // TagFiles tells
    track.Tags.AssignAll(true);
    // Called with the temporary file during the conversion. An empty string means success, so a
    // failure without a reason of its own must still return some text, or it would pass for a
    // tagged file.
    const auto tag = [&](const QString& fNewFile) {
        track.Tagged = tagger.SaveNewFile(fNewFile, track.File, track.Tags);
        if (track.Tagged)
            return QString();
        // value(0) gives a default entry when the list is empty, so its reason is simply empty.
        const QString reason = tagger.Failures().value(0).Reason;
        return reason.isEmpty() ? tr("The tags cannot be written") : reason;
    };
    const auto result = oBassCD.ConvertAndEncode2(fPosition, track.File, oOptions.Encoding,
                                                  oOptions.ActionForCopy == edupoverride, tag);
    // Indexed by the conversion result, so the order must follow TConversion from Converted to
    // Cancelled.
    const QString texts[] = {
        tr("Ripping done"),          tr("Undefined error") + ": <>",      tr("Cannot create directory: <>"),
        tr("Stream creation error"), tr("Encoding start error") + ": <>", TDMTrans::strgsSkipped()};
    // Converted is 0, the same as Success. Cancelled is mapped to Success as well, so that a track
    // the user skipped is not listed among the failures.
    AddStatus(result == Cancelled ? TMyStatusInfo::Success : result, fPosition, texts[result],
              result == NoFolder ? ExtractFilePath(track.File) : oBassCD.ErrorString());
    // Anything but a full conversion becomes Skipped, which keeps TagFiles and the cover steps
    // away from a file that may be missing or unfinished.
    track.State = result == Converted ? TPlannedTrack::Completed : TPlannedTrack::Skipped;
}

// The first "<>" takes the track number, the second the detail: position 2 with "Undefined error:
// <>" and "disk full" gives "Track 3: Undefined error: disk full". A text without a placeholder
// drops the detail.
void TRipper::AddStatus(int fCode, int fPosition, const QString& fText, const QString& fDetail)
{
    oErrs.AddElement(fCode, tr("Track") + " <>: " + fText, {QString::number(fPosition + 1), fDetail});
    CB_Status(oErrs.last().Status());
}

void TRipper::StopRipping()
{
    SkipTrack();
    // Keeps Rip from starting another track. Rip clears the flag when it begins, so a stop
    // requested earlier has no effect.
    oStopRipping = true;
}

// Sets the error and its details together; an empty list means success and also clears the details
// of an earlier step.
void TRipper::Fail(const QStringList& fDetails)
{
    oExtraErrMessage = fDetails;
    Err = fDetails.isEmpty() ? NoError : FileError;
}

// Reports the outcome of every track, and writes tags only to completed files that did not get
// them during the rip.
void TRipper::TagFiles()
{
    TTagger tagger;
    tagger.CB_ShowReport = [](const QString&) {}; // ErrorText tells
    QStringList failures;
    for (int position = 0; position < oTracks.size(); ++position) {
        TPlannedTrack& track = oTracks[position];
        track.Tags.AssignAll(true);
        if (track.State == TPlannedTrack::Excluded) {
            CB_Log(position + 1, LabelOf(track));
        } else if (track.State != TPlannedTrack::Completed) {
            // Also a track that a stop left unread: its name must not pass for a file that was made.
            CB_Log(position + 1, TDMTrans::strgsSkipped() + "> " + track.File);
        } else if (track.Tagged || tagger.SaveFile(track.File, track.Tags)) {
            CB_Log(position + 1, tr("Tagged") + "> " + track.File);
        } else {
            failures.append(track.File + ": " + tagger.Failures().value(0).Reason);
            CB_Log(position + 1, TDMTrans::strgsFailure() + "> " + failures.last());
        }
    }
    Fail(failures);
}

// One picture serves the whole rip: the first completed track with a cover address supplies it.
// Having none is not an error.
void TRipper::DownloadCover()
{
    Err = NoError;
    const auto first = std::ranges::find_if(oTracks, [](const TPlannedTrack& fTrack) {
        return fTrack.State == TPlannedTrack::Completed && !fTrack.Tags[etPictureFileName].trimmed().isEmpty();
    });
    if (first == oTracks.end())
        return;

    const QString address = first->Tags[etPictureFileName];
    // Deleted with its contents when the method returns, so the picture must be placed before
    // then.
    const QTemporaryDir folder;
    if (!folder.isValid() || !FetchAsJpeg(address, folder.filePath(CoverName))) {
        Fail({tr("The cover cannot be read") + ": " + address});
        CB_Log(0, oExtraErrMessage.first());
    } else if (PlaceCover(folder.filePath(CoverName)) && address == RipDataDirectory() + CoverName) {
        // Reached only when every target took the cover; after a failure the picture stays where
        // it was.
        QFile::remove(address); // or it could pass for the cover of the next disc
    }
}

// Embeds the picture in each file, or puts one copy into each folder and then hands every file the
// path of the copy beside it. A failure does not stop the rest.
bool TRipper::PlaceCover(const QString& fCover)
{
    QStringList failures;
    if (!oOptions.EmbedAlbumCover) {
        for (const QString& folder : DirFilesRipped()) {
            // A cover already there is replaced only when overwriting was chosen. Keeping it is no
            // failure, and the tracks in that folder then refer to the old picture.
            const bool staysAsItIs = QFile::exists(folder + CoverName) && oOptions.ActionForCopy != edupoverride;
            if (!staysAsItIs && !CopyFileTo(fCover, folder + CoverName, false))
                failures.append(folder + CoverName);
        }
    }
    TTagger tagger;
    tagger.CB_ShowReport = [](const QString&) {};
    for (const QString& file : CompletedFiles()) {
        const bool placed = oOptions.EmbedAlbumCover ? tagger.EmbedCover(file, fCover, true) == TEmbedResult::Embedded
                                                     : tagger.SaveCoverFile(file, ExtractFilePath(file) + CoverName);
        if (!placed)
            failures.append(file);
    }
    // Prepending changes the list itself, so Fail passes on the same full sentences that the log
    // shows.
    for (QString& failure : failures)
        CB_Log(0, failure.prepend(tr("The cover cannot be written") + ": "));
    Fail(failures);
    return failures.isEmpty();
}

QStringList TRipper::CompletedFiles() const
{
    QStringList files;
    for (const TPlannedTrack& track : oTracks) {
        if (track.State == TPlannedTrack::Completed)
            files.append(track.File);
    }
    return files;
}

// Gives each folder once, however many tracks went into it. The paths must end in a slash, because
// PlaceCover appends the cover's name directly.
QStringList TRipper::DirFilesRipped() const
{
    QStringList folders = CompletedFiles();
    std::ranges::transform(folders, folders.begin(), ExtractFilePath);
    folders.removeDuplicates();
    folders.sort(Qt::CaseInsensitive);
    return folders;
}

QString TRipper::ErrorText() const
{
    // Starts with a blank line of its own, so the cases below can append it whether or not there
    // are details.
    const QString details = oExtraErrMessage.isEmpty() ? QString() : "\n\n" + oExtraErrMessage.join('\n');
    switch (Err) {
    case NoError:
        return {};
    case CannotReadCD:
        return tr("Cannot read CD");
    case TagFileNotFound:
        return tr("Tag file not found");
    case TrackCountMismatch:
        return tr("Track count mismatch");
    case MissingData:
        return tr("The file pattern you have chosen includes certain data that is currently missing from the meta-tags.") +
               '\n' +
               tr("You can either change the file pattern or go back to the \"Tagging\" tab and add the missing information.") +
               '\n' + tr("The log panel below shows you what information is missing. ");
    case NoTitleInPattern:
        return tr("Field \"Track name or title\" is missing from your compute file pattern");
    case DriveNotReady:
        return tr("The CD drive is not ready, no CD inside ?");
    case Aborted:
        return tr("Ripping process aborted") + details;
    case FileError:
        return tr("Error during file copy") + details;
    case FormatNotSupported:
        return tr("Audio format not supported");
    case FilesExist:
        return TDMTrans::strgsWarning().toUpper() + "! " + tr("Just a reminder") + '\n' +
               tr("The following output files already exist") + details;
    case DuplicateNames:
        return tr("The file pattern you chose leads to duplicate files") + '\n' + tr("Here is the list") + details;
    case TagFileUnreadable:
        return TDMTrans::strgsFile() + ' ' + oTagfileName + '\n' + tr("cannot be read");
    }
    // Reached by an error that has no case above, which is then shown by its number.
    return TDMTrans::strgsError() + ' ' + QString::number(Err);
}

} // namespace quorlin
