// The album sources of the tag editor: finding the selected disc there, taking an album's tracks into the grid, and
// exporting the selection as a track list.
#include "albums/UDiscFiles.h"
#include "albums/ui/UDisplayCDWEBSearchTracksFrame.h"
#include "albums/ui/USearchAlbumInputForm.h"
#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMyNetLib.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "foundation/ui/UQuorlinMessages.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "tagger/ui/UMainForm.h"
#include "tagio/UXMLAudioClass.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>

namespace quorlin {

// Gives the four sources the same wiring through one lambda, so a page's search button, its
// received tracks and its saved cover all end in methods of this window. A further source needs
// one more connectSource call.
void TMainForm::ConnectSources()
{
    const auto connectSource = [this](TAbstractSearch& fSource, TDisplayCDWEBSearchFrame& fFrame,
                                      void (TMainForm::*fGetData)(), TCoverSize fCoverSize) {
        connect(&fFrame, &TDisplayCDWEBSearchFrame::GetDataClicked, this, fGetData);
        // The callback outlives this call, so it keeps its own copy of the service kind. fTags
        // arrives by value, so excluding a tag here leaves the sender's set as it was.
        fSource.CB_ReceiveTracksInfo = [this, kind = fSource.EnumService](const QByteArray& fTracks,
                                                                          TSetEnumTags fTags) {
            // A CDDB album has no cover of its own.
            if (kind == esFreeDB)
                fTags.Exclude(etPictureFileName);
            ApplyAlbumTracks(fTracks, fTags);
        };
        TDisplayCDWEBSearchTracksFrame& tracks = *fFrame.TracksFrame;
        tracks.DoubleClickSize = fCoverSize;
        connect(&tracks, &TDisplayCDWEBSearchTracksFrame::AboutToSaveCover, this, [this, &tracks] {
            // The current row is looked up when the signal arrives, not when it is connected, so
            // the folder and album follow the user's moves in the grid. Without a current row both
            // are passed empty.
            const TTrackRow* row = Grid->CurrentRow();
            tracks.SetGridDirectoryAndAlbum(row ? SplitFolderAndName(row->FilePath).Folder : QString(),
                                            row ? (*row)[etAlbum] : QString());
        });
        connect(&tracks, &TDisplayCDWEBSearchTracksFrame::CoverSaved, this,
                [this](const QString& fFile) { Files.SetCDCoverToSelectedFiles(fFile); });
    };
    connectSource(oGD3.Source, oGD3.Frame, &TMainForm::SearchGD3, TCoverSize::Large);
    connectSource(oFreeDB.Source, oFreeDB.Frame, &TMainForm::SearchFreeDB, TCoverSize::Medium);
    connectSource(oAmazon.Source, oAmazon.Frame, &TMainForm::SearchAmazon, TCoverSize::Medium);
    connectSource(oQuorlin.Source, oQuorlin.Frame, &TMainForm::FindRipDataFile, TCoverSize::Medium);
    // GetAmazonCover reads the picture's address from the current row, so the album's tracks must
    // already be in the grid when this signal comes.
    connect(&oAmazon.Frame, &TDisplayCDWEBSearchFrame::TracksSent, this, [this](bool fAllFields) {
        if (fAllFields)
            GetAmazonCover();
    });
}

// Collects the selected rows, has missing track numbers filled in if the user agrees, then lets
// the shared tagger work out the identity from the files' paths. An empty result also stands for a
// declined question, so callers just stop.
QString TMainForm::IdentifyDisc(bool fTableOfContents)
{
    QList<int> rows = Grid->CollectSelection();
    // One selected row counts as a disc only if the grid holds no more than one item: with 12
    // tracks loaded and 1 selected, the user is asked to select more.
    if (rows.isEmpty() || (Grid->GridView->SelectedRows().size() <= 1 && Grid->Table.ItemsLoaded() > 1)) {
        ShowInformationBox(tr("Please, first select some tracks corresponding to a CD"));
        return {};
    }
    // Blank text, text that is no number and a plain 0 all give 0 here, so each of them counts as
    // a missing number.
    const bool lacksNumbers = std::ranges::any_of(
        rows, [this](int fRow) { return StrToIntOrDefault(Grid->Table[fRow][etTrackNumber], 0) == 0; });
    if (lacksNumbers) {
        if (AskQuestion(tr("Some track number data are blank") + '\n' + tr("Do you want to try to generate them?")) !=
            mrYes)
            return {};
        Files.acTagFromFilenames->trigger();
    }
    TTagger& tagger = Files.Store.Tagger;
    // The tagger is shared with the file commands and keeps its last list, so the paths must be
    // set before TOC or FreeDBID is called.
    tagger.Files = Grid->Table.Paths(rows);
    const QString identity = fTableOfContents ? tagger.TOC() : tagger.FreeDBID();
    if (identity.isEmpty())
        TTrackGridFrame::ShowReadError();
    return identity;
}

namespace {

/// The disc id at the head of a CDDB query.
QString BareId(const QString& fQuery)
{
    // A query such as "A50E1D0C 12 150 ..." gives "a50e1d0c"; an empty query gives an empty id.
    return fQuery.section(' ', 0, 0).toLower();
}

} // namespace

QString TMainForm::BareDiscId()
{
    return BareId(IdentifyDisc(false));
}

void TMainForm::SearchGD3()
{
    oGD3.Source.CDID = IdentifyDisc(true);
    if (!oGD3.Source.CDID.isEmpty())
        oGD3.Frame.Search();
}

void TMainForm::SearchFreeDB()
{
    oFreeDB.Source.CDID = IdentifyDisc(false);
    if (!oFreeDB.Source.CDID.isEmpty())
        oFreeDB.Frame.Search();
}

void TMainForm::SearchAmazon()
{
    // The keywords come from the current row alone, not from the whole selection.
    const TTrackRow* row = Grid->CurrentRow();
    if (!row)
        return ShowInformationBox(tr("Please select some tracks"));
    QString keywords = RemoveDiacritics(((*row)[etArtist] + ' ' + (*row)[etAlbum]).trimmed());
    if (TaggerSettings().AskAmazonSearch) {
        // Refusing the dialog ends the search. When the setting turns the dialog off, the keywords
        // show in the status bar for five seconds and the last classical choice, false at first,
        // still applies.
        if (!TSearchAlbumInputForm::LookAmazon(this, keywords, aLastSearchClassical))
            return;
    } else {
        statusBar()->showMessage(keywords, 5000);
    }
    oAmazon.Source.SetMusicSearchIndex(aLastSearchClassical);
    oAmazon.Source.SetKeyWords(keywords);
    oAmazon.Frame.Search();
}

void TMainForm::FindRipDataFile()
{
    // The disc that the CDDB page shows, else the one of the selected files
    const auto* shown = oFreeDB.Frame.findChild<const QLineEdit*>("EDASIN");
    QString discId = shown ? shown->text().trimmed() : QString();
    if (discId.isEmpty())
        discId = BareDiscId();
    if (discId.isEmpty())
        return ShowInformationBox(tr("Sorry, could not identify the CD"));
    // An id is a name in the disc files' folder, never a way out of it.
    if (DiscFileName(discId).isEmpty())
        return ShowInformationBox(tr("This is no disc id:") + '\n' + discId);
    // The id must be set before FoundFile and XmlFile are asked, since they answer for the
    // source's current disc. If no file is found, the user may pick one by hand.
    oQuorlin.Source.CDID = discId;
    if (oQuorlin.Source.FoundFile())
        return LoadRipDataFile(oQuorlin.Source.XmlFile());
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Quorlin Ripping Tag Files"), DiscFileName(discId),
                                     tr("Quorlin Ripping Tag Files") + " (*.xml);;" + tr("All Files") + " (*)");
    if (!file.isEmpty() && QFileInfo(file).isFile())
        LoadRipDataFile(file);
}

// Leaves the source's CDID alone, so a caller that wants the page to show a certain disc sets it
// beforehand.
void TMainForm::LoadRipDataFile(const QString& fFile)
{
    oQuorlin.Source.SetXmlFile(fFile);
    PCService->setCurrentWidget(&oQuorlin.Frame);
    oQuorlin.Frame.Search();
}

// Pairs rows and album tracks by position, then writes just the pairs whose track numbers agree.
// The other rows stay unchanged and are listed in one message at the end.
void TMainForm::ApplyAlbumTracks(const QByteArray& fTracks, TSetEnumTags fTags)
{
    if (bool& showNotice = Grid->Settings.MSGTrackSortOrder)
        ShowReorderTracksNotice(this, showNotice);
    const QList<int> rows = Grid->CollectSelection();
    if (rows.isEmpty())
        return ShowInformationBox(tr("No CD tracks selected"));
    TXMLAudio document;
    // A list that cannot be read becomes an empty album, which fails the count check below because
    // rows is not empty here.
    const TAudioDataList album = document.LoadFromStream(fTracks) ? document.Tracks() : TAudioDataList();
    if (qsizetype(album.size()) != rows.size())
        return ShowErrorBox(tr("The number of selected tracks do not match"));

    fTags.Include(etTrackNumber);
    QHash<int, TAudioDataWrite> tracks;
    QStringList mismatches;
    for (qsizetype position = 0; position < rows.size(); ++position) {
        const QString& shown = Grid->Table[rows[position]][etTrackNumber];
        const QString& offered = album[position][etTrackNumber];
        // Numbers are compared by value, so "01" matches "1". The test of number itself matters:
        // two texts that are no numbers would otherwise compare as equal.
        const auto number = TryStrToInt(shown.trimmed());
        if (number && number == TryStrToInt(offered.trimmed()))
            tracks.insert(rows[position], album[position]);
        else if (shown.trimmed().isEmpty())
            mismatches.append(tr("Track number") + ' ' + tr("is empty") + ": " + tr("It must have values like") + ' ' +
                              offered);
        else
            mismatches.append(tr("Track number") + ' ' + offered + ' ' + tr("do not match"));
    }
    QList<int> matching = rows;
    // Keeps the rows in grid order and ensures that the lookup in tracks below finds an entry for
    // each row that is changed.
    matching.removeIf([&](int fRow) { return !tracks.contains(fRow); });
    const QList<int> done = Grid->ChangeRows(tr("Saving tags"), matching, [&](int fRow, TAudioDataWrite& fRecord) {
        const TAudioDataWrite& track = tracks[fRow];
        for (const TEnumTags tag : fTags) {
            // An album without a picture must not wipe the one a row already has. Other chosen
            // tags are passed on even when empty.
            if (tag != etPictureFileName || !track[tag].isEmpty())
                fRecord.Modify(tag, track[tag]);
        }
    });
    Grid->Table.ClearStatuses(done);
    if (!mismatches.isEmpty())
        ShowInformationBox(mismatches.join('\n'));
}

void TMainForm::GetAmazonCover()
{
    // Does nothing when the picture field holds something other than a web address, such as a
    // local file name.
    const TTrackRow* row = Grid->CurrentRow();
    if (!row || !IsWebAddress((*row)[etPictureFileName]))
        return;
    // The download replaces an earlier cover only once it has proved to be a picture.
    const QString file = ExtractFilePath(row->FilePath) + "Cover.jpg";
    if (DownloadPictureAsJpeg((*row)[etPictureFileName], file))
        Files.SetCDCoverToSelectedFiles(file);
    else
        ShowInformationBox(tr("The cover could not be downloaded:") + '\n' + (*row)[etPictureFileName]);
}

// Reads the selected files' tags and turns them into a track list. The callers treat no value as a
// silent stop, so they must not write a file then.
std::optional<QByteArray> TMainForm::SelectionAsXML()
{
    if (!Grid->CheckSelection())
        return std::nullopt;
    const auto tracks = Grid->ReadRows(Grid->CollectSelection(), tr("Saving metadata"));
    if (!tracks)
        return std::nullopt;
    return TXMLAudio::TracksToXML(*tracks, true);
}

void TMainForm::ExportToFile()
{
    // The disc is identified first because its id becomes the suggested file name; IdentifyDisc
    // has already spoken to the user if this is empty.
    const QString discId = BareDiscId();
    if (discId.isEmpty())
        return;
    const auto tracks = SelectionAsXML();
    if (!tracks)
        return;
    QString file = QFileDialog::getSaveFileName(this, tr("Export metadata"), discId + ".xml",
                                                tr("Quorlin Tag Files") + " (*.xml);;" + tr("All Files") + " (*)");
    if (file.isEmpty())
        return;
    // The ending is added whichever filter was chosen: "album" becomes "album.xml" and "album.XML"
    // stays as it is.
    if (!file.endsWith(".xml", Qt::CaseInsensitive))
        file += ".xml";
    if (!WriteWholeFile(file, *tracks))
        ShowErrorBox(file + '\n' + tr("The file cannot be written"));
}

void TMainForm::ExportToDiscFiles()
{
    const auto tracks = SelectionAsXML();
    if (!tracks)
        return;
    // The name is fixed, so each export replaces the one before.
    const QString file = RipDataDirectory() + "Temp.xml";
    if (!WriteWholeFile(file, *tracks))
        return ShowErrorBox(file + '\n' + tr("The file cannot be written"));
    // The page shows the tracks under the disc that they make up, not under one looked up before.
    TTagger& tagger = Files.Store.Tagger;
    tagger.Files = Grid->Table.Paths(Grid->CollectSelection());
    // Asks the tagger directly instead of through BareDiscId, which could put its questions to the
    // user again. An empty id does not stop the file from being loaded.
    oQuorlin.Source.CDID = BareId(tagger.FreeDBID());
    LoadRipDataFile(file);
}

} // namespace quorlin
