/*
 * Drives the album search windows as a user would, against a loopback server, the clipboard and
 * recorded messages. AlbumFrame performs a search in SetUp, and its tests then trigger actions by
 * name and look at the tracks sent, the requests served and the messages shown. The remaining
 * tests build their own panels and dialogs. A modal dialog blocks its caller, so InNextDialog has
 * to be given its steps before the call that opens the dialog.
 */
#include "../UFakeServices.h"
#include "support/UDialogDriver.h"

#include "albums/UAmazonSearchClass.h"
#include "albums/ui/UAlbumPanelClass.h"
#include "albums/ui/UAlbumTracksGridClass.h"
#include "albums/ui/UDisplayCDWEBSearchFrame.h"
#include "albums/ui/UDisplayCDWEBSearchTracksFrame.h"
#include "albums/ui/UITunesClipForm.h"
#include "albums/ui/USearchAlbumInputForm.h"
#include "platform/desktop/ULanguage.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

namespace quorlin {

using namespace test;
using testing::ElementsAre;

// The members depend on their order: Tracks refers into Frame, Frame is built from Source, and
// Server comes first so that it outlives them all.
class AlbumFrame : public testing::Test
{
protected:
    void SetUp() override
    {
        SetUpServices(Server.Url());
        Source.CB_ReceiveTracksInfo = [this](const QByteArray& fTracks, TSetEnumTags fTags) {
            Sent = TracksIn(fTracks);
            SentTags = fTags;
        };
        Frame.resize(600, 700);
        Frame.show();
        ASSERT_TRUE(Frame.Search());
    }

    void Run(const char* fCommand) { Child<QAction>(Frame, fCommand).trigger(); }

    TLoopbackServer Server{[this](const TServedRequest& fRequest) {
        // A lookup of GONE fails with 503, the cover address gives a PNG, and any other request
        // gets two items, the second with nothing but its ASIN. The check for GONE has to come
        // before the general answer, or that lookup would succeed.
        if (fRequest.Target.contains("ItemId=GONE"))
            return TLoopbackServer::Answer({}, 503);
        if (fRequest.Target == "/m.png")
            return TLoopbackServer::Answer(Picture(160, TGraphicClass::Png));
        return AmazonAnswer(AmazonItem(Server.Url("/m.png").toUtf8()) + "<Item><ASIN>GONE</ASIN></Item>");
    }};
    TMessageRecorder Messages;
    TAmazonSearch Source;
    TDisplayCDWEBSearchFrame Frame{Source};
    TAlbumTracksGrid& Tracks = *Frame.TracksFrame->Grid;
    TAudioDataList Sent;
    TSetEnumTags SentTags;
};

TEST_F(AlbumFrame, TheEditedTracksOfTheCurrentDiscAreSent)
{
    // Row 1 is the first track of disc 2. The inserted track becomes number 2 on that disc, so
    // three tracks are sent and disc 1 is left out.
    Tracks.SetCurrentRow(1);
    Run("InsertTrack");
    Tracks.edit(Tracks.currentIndex().siblingAtColumn(TAlbumTracksGrid::colTitle));
    // The editor is still open when the copy runs, so the command itself has to take over the
    // typed text.
    Child<QLineEdit>(*Tracks.viewport(), {}).setText("Still being typed");
    Run("CopyTracks1");
    ASSERT_EQ(Sent.size(), 3);
    EXPECT_EQ(Sent[1][etTitle] + Sent[1][etCDNumber] + Sent[1][etTrackNumber], "Still being typed22");
    EXPECT_EQ(SentTags, AllTags);

    Run("GroupByDisc");
    Tracks.setCurrentIndex(Tracks.model()->index(1, TAlbumTracksGrid::colTitle));
    InNextDialog([](QDialog& fDialog) {
        Child<QListWidget>(fDialog, "Chk").item(0)->setCheckState(Qt::Checked);
        fDialog.accept();
    });
    Run("Onlycertaincolums1");
    EXPECT_EQ(Sent.size(), 3);
    EXPECT_EQ(SentTags, TSetEnumTags{etTitle});
    EXPECT_EQ(Server.Requests.size(), 3); // the search, one lookup and the cover
}

TEST_F(AlbumFrame, AFailedLookupLeavesNothingOfTheAlbumBefore)
{
    Run("ButtBrowse");
    Child<TGroupingGrid>(Frame, "AlbumsGrid").SetCurrentRow(1);
    // ButtBrowse brings the first message and the failed lookup for row 1 the second, so two
    // messages mean that the lookup has ended.
    ASSERT_TRUE(WaitUntil([&] { return Messages.Texts.size() == 2; }));
    Run("CopyTracks1");
    Run("Medium1");
    EXPECT_THAT(Messages.Texts,
                ElementsAre("I do not know the URL", "Problem with the internet connection",
                            "There is no data for the tracks of this CD", "This size is not available"));
    EXPECT_TRUE(Child<QLabel>(Frame, "EDCover").pixmap().isNull());
    EXPECT_TRUE(Sent.isEmpty());
}

TEST_F(AlbumFrame, CoversAndColumnsGoWhereTheyAreWanted)
{
    Frame.TracksFrame->CopySelectedRecords({etComposition, etAlbum});
    // Album comes before composition although the call names them the other way round. The
    // composition is the title up to the colon; Encore has none, hence the empty last field.
    EXPECT_EQ(QApplication::clipboard()->text(), "Trios\tTrio No. 3\nTrios\tDumky\nTrios\t");

    QString saved;
    QObject::connect(Frame.TracksFrame, &TDisplayCDWEBSearchTracksFrame::CoverSaved,
                     [&](const QString& fFile) { saved = fFile; });
    // The slash in the album title would name a folder, so it has to become an underscore.
    Frame.TracksFrame->SetGridDirectoryAndAlbum(Scratch(), "A/B");
    InNextDialog([](QDialog& fDialog) { fDialog.accept(); });
    Run("Medium1");
    EXPECT_EQ(saved, Scratch("A_B.jpg"));
    // The server sent a PNG, so the picture must be encoded anew to match the jpg name.
    EXPECT_EQ(GraphicClassOfContent(FileBytes(saved)), TGraphicClass::Jpeg);

    Frame.TracksFrame->CB_GetURL = [&](const QString& fAddress) { saved = fAddress; };
    QTest::mouseDClick(&Child<QLabel>(Frame, "EDCover"), Qt::LeftButton);
    EXPECT_EQ(saved, Server.Url("/m.png"));
}

TEST(AlbumPanel, EveryCaptionAndAFourDigitYearFitInANarrowFrenchPanel)
{
    SetActiveLanguage(TLanguage::French);
    for (const TenumServices service : {esAmazon, esFreeDB, esItunes, esQuorlin, esGD3}) {
        TAlbumPanel panel(service);
        panel.resize(370, panel.sizeHint().height());
        panel.show();
        QApplication::processEvents();
        EXPECT_LE(panel.minimumSizeHint().width(), 370) << service;
        for (const QLabel* label : panel.findChildren<QLabel*>()) {
            // A label with a buddy is the caption of a field. Hidden ones are passed over, as
            // their width says nothing about the layout on screen.
            if (label->isVisible() && label->buddy()) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            }
        }
        for (const char* year : {"EDReleaseYear", "EDOriginalYear"}) {
            if (const auto* box = panel.findChild<QLineEdit*>(year)) {
                EXPECT_GE(box->contentsRect().width(), box->fontMetrics().horizontalAdvance("0000")) << year;
            }
        }
    }
}

TEST(PasteDialog, AnyNoKeepsItOpenAndTheMappingIsKeptWhateverEndsIt)
{
    PutFile(TXMLIO::XMLSettingsFileName(), "<root/>");
    QApplication::clipboard()->setText("1\tBach\t3:20");
    TItunesSearchClass source;
    TMessageRecorder messages;
    messages.Answer = mrNo;
    InNextDialog([&](QDialog& fDialog) {
        auto& tags = Child<QListWidget>(fDialog, "TagList");
        Child<QTableWidget>(fDialog, "Grid").setCurrentCell(0, 2);
        tags.setCurrentItem(tags.findItems("Composer", Qt::MatchExactly).at(0));
        QTest::keyClick(&tags, Qt::Key_Space);
        fDialog.accept();
        EXPECT_TRUE(fDialog.isVisible());
    });
    EXPECT_EQ(TITunesClipForm(nullptr, source).ShowModal(), mrCancel);
    EXPECT_THAT(messages.Texts, ElementsAre("Column number 2 is missing a header\nAre you sure?"));

    messages.Answer = mrYes;
    // No column is assigned this time, yet the track below has Bach as its composer, so the
    // mapping outlived the dialog that ended in mrCancel.
    InNextDialog([](QDialog& fDialog) { fDialog.accept(); });
    EXPECT_EQ(TITunesClipForm(nullptr, source).ShowModal(), mrYes);
    TDisplayCDWEBSearchFrame frame(source);
    frame.ListFoundCDsInFrame();
    EXPECT_EQ(frame.TracksFrame->Grid->Tracks().at(0).Composer, "Bach");

    QApplication::clipboard()->clear();
    InNextDialog([](QDialog& fDialog) { fDialog.accept(); });
    EXPECT_EQ(TITunesClipForm(nullptr, source).ShowModal(), mrCancel);

    // A list longer than any album is refused for what it is, and the album listed before stays.
    QApplication::clipboard()->setText(QString("Prelude\tBach\n").repeated(1000));
    messages.Texts.clear();
    InNextDialog([](QDialog& fDialog) {
        EXPECT_EQ(Child<QTableWidget>(fDialog, "Grid").rowCount(), 999);
        EXPECT_TRUE(Child<QLabel>(fDialog, "Notice").text().startsWith("The clipboard holds 1000 lines"));
        fDialog.accept();
        EXPECT_TRUE(fDialog.isVisible());
        // The refused accept left the dialog open, so without reject ShowModal would not return.
        fDialog.reject();
    });
    EXPECT_EQ(TITunesClipForm(nullptr, source).ShowModal(), mrCancel);
    EXPECT_THAT(messages.Texts, ElementsAre("The clipboard holds 1000 lines, but an album holds at most 999 tracks. "
                                            "Copy fewer tracks in the other program, then open this window again."));
    EXPECT_EQ(source.CDx.TrackList.at(0).Composer, "Bach");
}

TEST(KeywordDialog, ProposesPlainWordsAndChangesNothingWhenCancelled)
{
    QString words = "Symphony No.5 (Live)";
    bool classical = false;
    InNextDialog([](QDialog& fDialog) { Child(fDialog, "MusicStyleCB").click(); });
    // Both parts must be false: the call reports the cancel, and the click made in the dialog has
    // not reached classical.
    EXPECT_FALSE(TSearchAlbumInputForm::LookAmazon(nullptr, words, classical) || classical);
    InNextDialog([](QDialog& fDialog) { fDialog.accept(); });
    EXPECT_TRUE(TSearchAlbumInputForm::LookAmazon(nullptr, words, classical));
    // Full stop and brackets become spaces, and a run of them counts as one: the blank and the
    // opening bracket before Live give a single space, the closing bracket gives the one at the
    // end.
    EXPECT_EQ(words, "Symphony No 5 Live ");
}

} // namespace quorlin
