// The tagger's operations that change files.
#include "tagio/UTaggerClass.h"

#include "foundation/UFileScannerClass.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "platform/desktop/UFileSystem.h"

#include <QFileInfo>
#include <QScopedValueRollback>

namespace quorlin {

// Expects an object that FileObject or ReadAFileToWrite has already pointed at the file. A failure
// is noted under that object's own file name, so the callers need not note it again and may ignore
// the False.
bool TTagger::Write(TAudioFile& fFile, const TAudioDataWrite& fRecord)
{
    // The steps stop at the first failure, so a record that SetAll refuses never reaches SaveFile.
    // An error text counts as a failure even when both calls gave True.
    if (fFile.SetAll(fRecord) && fFile.SaveFile() && fFile.LastError().isEmpty())
        return true;
    // The codecs' own words for this are only a number.
    const bool isProtected = !QFileInfo(fFile.FileName()).isWritable();
    return NoteFailure(fFile.FileName(), isProtected ? tr("The file is write-protected.") : fFile.LastError());
}

bool TTagger::SaveFile(const QString& fPath, const TAudioDataWrite& fRecord)
{
    // Called alone, this batch reports the failure itself; called inside another operation, it
    // leaves the report to the outermost batch.
    const TBatch batch(*this);
    TAudioFile* file = FileObject(fPath);
    return file && Write(*file, fRecord);
}

bool TTagger::SaveNewFile(const QString& fPath, const QString& fFinalName, const TAudioDataWrite& fRecord)
{
    const TBatch batch(*this);
    TAudioFile* file = FileObject(fPath, fFinalName);
    return file && Write(*file, fRecord);
}

// Takes the record by value because its flags are rewritten here, while the caller's record must
// keep its own.
bool TTagger::SaveChangedFields(const QString& fPath, TAudioDataWrite fRecord)
{
    const TBatch batch(*this);
    TAudioFile* file = FileObject(fPath);
    if (!file)
        return false;
    // The order matters: every field is flagged first, and then those equal to the file's present
    // values lose their flag. The flags that came with the record therefore have no influence.
    fRecord.AssignAll(true);
    file->UnflagUnchanged(fRecord);
    return Write(*file, fRecord);
}

bool TTagger::SaveFirstFile()
{
    const bool saved = SaveChangedFields(Files.value(0), AudioData);
    AudioData.RemoveCover = false; // it would survive the next read, and cost that file its cover
    // The read stands first in the condition so that AudioData shows what the file really holds
    // even after a failed save.
    return ReadFirstFile(etrReadCover) && saved;
}

bool TTagger::SaveAllToFiles(const TAudioDataList& fList)
{
    const TBatch batch(*this);
    // Surplus files are left alone: with 5 files and 3 records, the first 3 are written. With 3
    // files and 5 records all 3 files are written, but the size comparison at the end makes the
    // result False.
    const QStringList files = Files.mid(0, fList.size());
    const bool finished = ForEachFile(files, TProgress::Position, [&](const QString& fPath, qsizetype fIndex) {
        SaveChangedFields(fPath, fList[fIndex]); // not through AudioData, where its cover requests would linger
        return true;
    });
    return finished && batch.Succeeded() && files.size() == fList.size();
}

bool TTagger::SetRating(const QString& fPath, const QString& fRating)
{
    const TBatch batch(*this);
    // The file's present record is loaded first, so the rating is changed on top of this file's
    // values and not on those of the file read before. AudioData holds this file's record
    // afterwards.
    if (!ReadAFile(fPath, AudioData))
        return false;
    AudioData.UpDateRatingOnly(fRating);
    return SaveFile(fPath, AudioData);
}

bool TTagger::SaveCoverFile(const QString& fAudioPath, const QString& fPicturePath)
{
    // Files keeps this single path after the call; a caller that still needs its list must save it
    // first.
    Files = {fAudioPath};
    return BatchUpdateTag(etPictureFileName, fPicturePath);
}

TEmbedResult TTagger::EmbedCover(const QString& fAudioPath, const QString& fPicturePath, bool fOverwrite)
{
    const TBatch batch(*this);
    // A failed read has two meanings: an existing file of a known format could not be read, which
    // is NotEmbedded, while a path without a file or with an unknown format is Missing.
    if (!ReadAFile(fAudioPath, AudioData))
        return QFileInfo(fAudioPath).isFile() && TAudioFile::IsDefined(fAudioPath) ? TEmbedResult::NotEmbedded
                                                                                   : TEmbedResult::Missing;
    TAudioFile* file = FileObject(fAudioPath);
    const TEmbedResult result = file ? file->EmbedCoverGraphic(fPicturePath, fOverwrite) : TEmbedResult::Missing;
    if (result == TEmbedResult::Missing)
        return result;
    // An error ends the work before the picture reference is touched, so the file does not lose
    // its reference when embedding went wrong.
    if (!file->LastError().isEmpty()) {
        NoteFailure(fAudioPath, file->LastError());
        return result;
    }

    // The file holds a cover now, new or old. A record of its own, for AudioData may ask to remove covers.
    TAudioDataWrite noReference;
    // The field is flagged only if the reading above found a reference; its value in this new
    // record is empty, which clears the one in the file.
    noReference.ToModify.Set(etPictureFileName, !AudioData[etPictureFileName].isEmpty());
    return Write(*file, noReference) ? result : TEmbedResult::NotEmbedded;
}

// The change edits AudioData in place, and its result decides whether the file is written at all.
// The result of SaveFile is not looked at, since a failure has been noted by then and the next
// file is to follow.
bool TTagger::CoreModifyAudiofile(TenumTaggerReadSet fOptions, const std::function<bool(TAudioDataWrite&)>& fChange)
{
    return CoreReadAudiofile(fOptions, [&](qsizetype) {
        if (fChange(AudioData))
            SaveFile(AudioData.FilePath, AudioData);
    });
}

bool TTagger::CamelCapitalization()
{
    // One assignment serves all files, because the record's TagSet survives each read.
    AudioData.TagSet = TagSet;
    return Repair(&TAudioDataWrite::CamelCapitalization);
}

bool TTagger::EmbeddingCover()
{
    // The repair sets the request, which must not make a later edit embed a picture unasked.
    const QScopedValueRollback request(AudioData.EmbedCover);
    return Repair(&TAudioDataWrite::EmbeddingCover);
}

// The undo copy is opened before the first read and closed after the last, also when the user
// stops halfway, so it covers the files handled until then. A file that cannot be read is skipped,
// and the result becomes False.
bool TTagger::BatchUpdate(TEnumTags fTag, const std::function<QString(const QString&)>& fNewValue)
{
    const TBatch batch(*this);
    BackUpStart();
    const bool finished = ForEachFile(Files, TProgress::Position, [&](const QString& fPath, qsizetype) {
        // The reading that the undo copy keeps is also the one written from: each file is read once.
        if (TAudioFile* file = ReadAFileToWrite(fPath, etrBackup)) {
            // The new value is asked for only after a successful read, which BatchUpdateTagNumber
            // relies on for its counting.
            AudioData.UpdateaTag(fTag, fNewValue(AudioData[fTag]));
            Write(*file, AudioData);
        }
        return true;
    });
    BackUpEnd();
    return finished && batch.Succeeded();
}

bool TTagger::BatchUpdateTag(TEnumTags fTag, const QString& fValue)
{
    return BatchUpdate(fTag, [fValue](const QString&) { return fValue; }); // a copy, for it may be AudioData's
}

bool TTagger::BatchUpdateTagBOL(TEnumTags fTag, const QString& fText)
{
    // The text is joined as it is, without a space: "Live" before "Song" gives "LiveSong".
    return BatchUpdate(fTag, [fText](const QString& fOld) { return fText + fOld; });
}

bool TTagger::BatchUpdateTagEOL(TEnumTags fTag, const QString& fText)
{
    return BatchUpdate(fTag, [fText](const QString& fOld) { return fOld + fText; });
}

bool TTagger::BatchUpdateTagNumber(const QString& fStart)
{
    // The start is checked before any file is opened, so a text that is no number changes nothing
    // and leaves the undo copy alone.
    std::optional<qint64> number = TryStrToInt(fStart.trimmed());
    if (!number) {
        ShowReport(tr("\"%1\" is not a track number.").arg(fStart));
        return false;
    }
    // Numbers follow the order of Files, and an unreadable file uses none: from 5, with the second
    // of three files unreadable, the others get 5 and 6. A file that is read but cannot be written
    // does use up its number.
    return BatchUpdate(etTrackNumber, [&](const QString&) { return QString::number((*number)++); });
}

bool TTagger::BatchSearcAndReplaceTag(TEnumTags fTag, const QString& fOld, const QString& fNew)
{
    // The lambda copies the tag and both texts, for a reference into AudioData would change with
    // each file read.
    return CoreModifyAudiofile(
        {}, [=](TAudioDataWrite& fRecord) { return fRecord.BatchSearcAndReplaceTag(fTag, fOld, fNew); });
}

bool TTagger::DoBoxSet(const QString& fRootFolder, const QStringList& fFormats, const TBoxSet::TAlbum& fAlbum,
                       const TBoxSet::TDiscPrefix& fPrefix)
{
    const TBatch batch(*this);
    // The whole listing is made before the first write. Noting what was left out makes the result
    // False even if every listed file is saved.
    const TBoxSet::TListing listing = BoxSetFiles(fRootFolder, fFormats, fAlbum, fPrefix);
    for (const auto& [path, reason] : listing.LeftOut)
        NoteFailure(path, reason);
    for (const auto& [path, disc] : listing.Files) {
        // PumpEvents below lets the user call InteruptScan, which takes effect here, before the
        // next file. Files already written stay written.
        if (!oToProceed)
            return false;
        ShowProgress(path);
        SaveFile(path, disc);
        PumpEvents();
    }
    return batch.Succeeded();
}

TBoxSet::TListing TTagger::BoxSetFiles(const QString& fRootFolder, const QStringList& fFormats,
                                       const TBoxSet::TAlbum& fAlbum, const TBoxSet::TDiscPrefix& fPrefix) const
{
    // A folder is a disc when its name ends in a digit; at most the last three digits count. "Disc
    // 03" gives "03" with its zero, "Live 1999" gives "999", and "Bonus" gives nothing.
    const auto discOf = [](const QString& fFolder) { return RegexFirstMatch(fFolder, R"(\d{1,3}$)"); };
    TBoxSet::TListing listing;
    const auto root = ListFolder(fRootFolder);
    if (!root) {
        listing.LeftOut.append({fRootFolder, TFileScannerIOUtils::UnreadableReason()});
        return listing;
    }
    // A disc that cannot be named is not written, but it is still one of the discs of the set.
    qsizetype unnamedDiscs = 0;
    for (const QString& name : root->BadNames) {
        if (root->UnusableFolders.contains(name) && !discOf(name).isEmpty()) {
            listing.LeftOut.append({WithTrailingSlash(fRootFolder) + name, TFileScannerIOUtils::BadNameReason()});
            ++unnamedDiscs;
        }
    }
    QStringList folders = TFileScannerIOUtils::GetSubDirectories(fRootFolder);
    folders.removeIf([&](const QString& fFolder) { return discOf(fFolder).isEmpty(); });
    ShowProgress(folders.join(CRLF));
    // This counts folders and does not look for the highest number: "CD1" and "CD5" give "2", and
    // a further disc folder that cannot be named makes it "3".
    const QString discCount = QString::number(folders.size() + unnamedDiscs);

    for (const QString& folder : std::as_const(folders)) {
        // Each disc gets a new scanner, so that its lists and the track count below cover this
        // folder alone.
        TFileScannerIOUtils scanner(true);
        scanner.RootFoldersList = {folder};
        scanner.FilesExtentionsList = fFormats;
        scanner.Searchfiles(false);
        for (const QString& path : scanner.LeftOut())
            listing.LeftOut.append({path, TFileScannerIOUtils::UnreadableReason()});
        for (const auto& [parent, name] : scanner.BadNames())
            listing.LeftOut.append({parent + name, TFileScannerIOUtils::BadNameReason()});

        // Files that cannot be named are tracks of the disc all the same.
        const QStringList& paths = scanner.List();
        TAudioDataWrite disc;
        disc.Modify(etCDNumber, discOf(folder));
        disc.Modify(etCDCount, discCount);
        // Ten listed files and one with an unusable name give "11". Paths that the scanner left
        // out as unreadable are reported but not counted.
        disc.Modify(etTrackCount, QString::number(paths.size() + scanner.BadNames().size()));
        // The prefix is tested trimmed but inserted as given: album "Ring", prefix "CD" and folder
        // "Disc 03" give "Ring CD03", while "CD " gives "Ring CD 03".
        const QString suffix = fPrefix.Text.trimmed().isEmpty() ? QString() : ' ' + fPrefix.Text + discOf(folder);
        // With neither album nor prefix the field is not set, so each file keeps the album it has.
        if (const QString album = fAlbum.Name + suffix; !album.isEmpty())
            disc.Modify(etAlbum, album);
        for (const QString& path : paths)
            listing.Files.push_back({path, disc});
    }
    return listing;
}

} // namespace quorlin
