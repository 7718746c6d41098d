#include "browser/UTitleEditsClass.h"

#include "library/ULibManagerCoreClass.h"
#include "tagio/UTaggerClass.h"
#include "tagio/UXMLAudioClass.h"

#include <QFileInfo>

namespace quorlin {

TTitleEdits::TTitleEdits(TLibCoreManager& fLibrary, TTagger& fTagger) : oLibrary(fLibrary), oTagger(fTagger) {}

std::optional<TAudioDataList> TTitleEdits::ReadForEdit(const QList<TTitleFile>& fTitles)
{
    TAudioDataList records;
    QHash<QString, TAudioDataRead> before;
    oTagger.BackUpStart();
    for (const TTitleFile& title : fTitles) {
        TAudioDataRead record;
        if (!oTagger.ReadAFile(title.Path, record, TenumTaggerReadSet(etrBackup) | etrReadCover | etrStoredForms) ||
            record.Failed) {
            oTagger.BackUpEnd();
            return std::nullopt;
        }
        TAudioDataRead& kept = before[title.Path] = record;
        kept.CoverInMem = {};
        kept.StoredForms.remove(etPictureFileName);
        records.emplace_back(std::move(record));
    }
    oTagger.BackUpEnd();
    oUndo = oTagger.UndoStrm();
    oBefore = std::move(before);
    oEdited = {};
    return records;
}

bool TTitleEdits::UpdateRow(int fKey, const QString& fPath, const TAudioDataRead& fRecord, TSetEnumTags fChanged)
{
    // The row, its lookups and its links commit together: a refresh would find the row equal to its file and
    // mend nothing. The index text commits apart, in its own file: the mark lets the next repair mend a crash between
    // them. Without the mark the row keeps its old values, and the next refresh, finding the file newer, stores it.
    if (fKey < 0 || !oLibrary.MarkTextsUnsure({fKey}))
        return false;
    TTransaction transaction = oLibrary.DBObj().Transaction();
    return oLibrary.Titles().EditARecord(fKey, fPath, fRecord) &&
           oLibrary.RefreshSelectables({fKey}, fChanged, fRecord) && transaction.Commit() &&
           oLibrary.UpDateFTSRecord(fKey);
}

TTitleEdits::TSaved TTitleEdits::Save(const QList<TTitleFile>& fTitles, const TAudioDataWrite& fEdit,
                                      const TFileStep& fStep)
{
    TSaved saved;
    QList<TTitleFile> written;
    oEdited |= fEdit.ToModify;
    {
        TTagger::TBatch batch(oTagger);
        for (qsizetype index = 0; index < fTitles.size(); ++index) {
            const TTitleFile& title = fTitles[index];
            if (fStep && !fStep(title.Path, index + 1)) {
                saved.Stopped = true;
                break;
            }
            if (oTagger.SaveFile(title.Path, fEdit))
                written << title;
            else
                saved.Failed << title.Path;
        }
    }
    saved.Failed << RefreshRowsFromFiles(written);
    for (const TTitleFile& title : std::as_const(written))
        if (!saved.Failed.contains(title.Path))
            saved.Keys << title.Key;
    return saved;
}

QStringList TTitleEdits::RefreshRowsFromFiles(const QList<TTitleFile>& fTitles, const TFileStep& fStep)
{
    QStringList failed;
    // Marked at once, so that each row's own mark below finds it made and costs no write to the disk.
    QList<int> keys;
    for (const TTitleFile& title : fTitles)
        if (title.Key >= 0)
            keys << title.Key;
    if (!oLibrary.MarkTextsUnsure(keys)) {
        for (const TTitleFile& title : fTitles)
            failed << title.Path;
        return failed;
    }
    for (qsizetype index = 0; index < fTitles.size(); ++index) {
        const TTitleFile& title = fTitles[index];
        if (fStep)
            fStep(title.Path, index + 1);
        TAudioDataRead record;
        // A row is rewritten only from a file that was read whole: a stale or blank record would replace it.
        if (!oTagger.ReadAFile(title.Path, record, etrReadCover) || record.Failed ||
            !UpdateRow(title.Key, title.Path, record, AllTags))
            failed << title.Path;
    }
    return failed;
}

TSetEnumTags TTitleEdits::Undo(const TFileStep& fStep)
{
    TSetEnumTags changed;
    if (oUndo.isEmpty())
        return changed;
    TXMLAudio document;
    if (!document.LoadFromStream(oUndo))
        return changed;
    const TAudioDataList stored = document.Tracks();
    TTagger::TBatch batch(oTagger);
    for (qsizetype index = 0; index < qsizetype(stored.size()); ++index) {
        TAudioDataWrite record = stored[index];
        const QString& path = record.FilePath;
        if (!QFileInfo(path).isFile())
            continue;
        if (fStep && !fStep(path, index + 1))
            return changed;
        TAudioDataRead present;
        if (!oTagger.ReadAFile(path, present, TenumTaggerReadSet(etrReadCover) | etrStoredForms) || present.Failed)
            continue;
        const TSetEnumTags differing = record.HasChanged(present).Changed;
        changed |= differing;
        record.EmbedCover = false;
        // Only what differs is written, so that what the file holds in its own way, and what it lacks, stays so.
        // The fields that the edit wrote go back as the file held them, where the edit's reading of it is known.
        const auto found = oBefore.constFind(path);
        const bool saved =
            found == oBefore.cend()
                ? oTagger.SaveChangedFields(path, record)
                : oTagger.SaveFile(
                      path, TAudioDataWrite::GivingBack(present, *found, oEdited - TSetEnumTags{etPictureFileName}));
        if (!saved)
            continue;
        TAudioDataRead restored;
        if (oTagger.ReadAFile(path, restored, etrReadCover) && !restored.Failed)
            UpdateRow(oLibrary.Titles().FindNdxFromFile(path), path, restored, differing);
    }
    oUndo.clear();
    oBefore.clear();
    return changed;
}

} // namespace quorlin
