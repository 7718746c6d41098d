/*
 * Drives the windows that edit the tags of one or of many tracks the way a user would, and checks
 * what they hand back. A fresh fixture for each test fills a data folder, chooses a flavor and
 * builds a set of editors. Most tests then go through one helper that loads a record, shows the
 * window, runs the steps given, accepts and collects the result. The checks look at which fields
 * are marked for change and, in some tests, at what lands in real audio files.
 */
#include "foundation/UFirstStart.h"
#include "foundation/ui/UCheckListForm.h"
#include "library/ui/UTreePickForms.h"
#include "platform/dataset/UDatasetClass.h"
#include "reference/ui/track/UFileSInfoLoopForm.h"
#include "reference/ui/track/UTrackEditorsClass.h"
#include "support/UAudioFixtures.h"
#include "support/UDialogDriver.h"
#include "support/ULoopbackServerClass.h"
#include "support/UTestSupport.h"
#include "tagio/UCustomLabels.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

namespace quorlin::test {
namespace {

void Accept(QDialog& fDialog)
{
    fDialog.accept();
}

// Members are built in the order they are declared and destroyed in reverse: Editors needs Owner
// as its parent, and One and Many are references into Editors, so neither may move above what it
// depends on. The body of the constructor runs after all of them, hence the flavor is chosen there
// once the settings are in place.
class TrackWindows : public testing::Test
{
protected:
    TrackWindows()
    {
        PrepareDataFolder();
        // QFile::copy() does not overwrite, so the settings are copied just when the data folder
        // holds none yet.
        QFile::copy(ProgramDataFolder() + "QuorlinTag.xml", TXMLIO::XMLSettingsFileName());
        Editors.UseFlavor({"Classical", TFlavors().GenerateFileName("Classical")});
    }

    /// Shows the record in the window, plays the steps, and gives what the window then holds.
    static TAudioDataWrite Edit(TEditOneFilesInfoForm& fForm, const TAudioDataRead& fRecord,
                                const std::function<void()>& fSteps)
    {
        // The names are seen from the window: GetData() takes the record in, SetData() writes the
        // window's fields out into an empty record.
        fForm.GetData(fRecord);
        fForm.show();
        fSteps();
        // Steps may have closed the window already, or may have left it open after a refused
        // accept(). Either way this last accept() has to end in mrYes, so a test whose steps call
        // accept() twice in vain expects the third to succeed.
        fForm.accept();
        EXPECT_EQ(fForm.result(), mrYes);
        TAudioDataWrite record;
        fForm.SetData(record);
        return record;
    }

    // Clicks the button that belongs to a field, "PickGenre" for "Genre". The steps are registered
    // before the click, as they are meant for the dialog that the click opens; without steps that
    // dialog is accepted as it stands.
    static void Pick(QWidget& fForm, const QString& fField, const std::function<void(QDialog&)>& fSteps = Accept)
    {
        InNextDialog(fSteps);
        Child(fForm, "Pick" + fField).click();
    }

    static void Drop(QWidget& fForm, const QString& fPath)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(fPath)});
        // Both events point to the same data on the stack, which is fine because sendEvent()
        // delivers them before it returns. The short wait keeps the event loop running, so work
        // that the drop has queued is done before the caller checks.
        QDragEnterEvent enter({}, Qt::CopyAction, &data, {}, {});
        QDropEvent drop({}, Qt::CopyAction, &data, {}, {});
        QApplication::sendEvent(&fForm, &enter);
        QApplication::sendEvent(&fForm, &drop);
        QTest::qWait(20);
    }

    QWidget Owner;
    TTrackEditors Editors{&Owner, TEditorKind::Tagger, {}};
    TEditOneFilesInfoForm& One = *Editors.FileInfoOne;
    TEditManyFilesInfoForm& Many = *Editors.FileInfoMany;
    TMessageRecorder Messages;
};

// The twelve files differ in genre ("G1" to "G12") and track number. If a cancelled picker marked
// its field, saving the edit would give them one common value, and the comparison of all tag
// values would fail.
TEST_F(TrackWindows, TypingAnAlbumAndCancellingPickersChangesTheAlbumAlone)
{
    TTagger tagger;
    for (int number = 1; number <= 12; ++number) {
        const QString text = QString::number(number);
        tagger.Files.append(MakeAudioFile(Scratch(text + ".mp3"), {{etGenre, "G" + text}, {etTrackNumber, text}},
                                          MakePicture(Qt::red)));
    }
    TAudioDataList before;
    // The common tags are worked out from the files just read, so the order matters; they end up
    // in AudioData, which the window is then shown. The records in "before" serve as the
    // expectation, cover included.
    ASSERT_TRUE(tagger.ReadAllFromFiles(etrReadCover, before) && tagger.FindCommonTags());

    const TAudioDataWrite edit = Edit(Many, tagger.AudioData, [&] {
        QTest::keyClicks(&Child<QLineEdit>(Many, "EDAlbum"), "Twelve");
        // These steps do nothing, so the dialog is not accepted.
        for (const char* field : {"Genre", "Epoque", "Instruments", "PictureFileName", "Composer"})
            Pick(Many, field, [](QDialog&) {});
    });

    for (TAudioDataWrite& expected : before) {
        ASSERT_TRUE(tagger.SaveFile(expected.FilePath, edit));
        expected[etAlbum] = "Twelve";
        EXPECT_EQ(ReadRecord(expected.FilePath).TagValues, expected.TagValues);
        EXPECT_TRUE(ReadRecord(expected.FilePath).IsCoverEmbedded);
    }
}

TEST_F(TrackWindows, WhatIsNotEditedComesBackExactly)
{
    // Values that edit widgets tend to alter: a title with a line break, a no-break space, which
    // Qt's toPlainText() turns into a plain one, and 40,000 characters where a QLineEdit stops at
    // 32,767 by default.
    const TAudioDataWrite track = MakeRecord(
        {{etTitle, "two\nlines"}, {etComments, "a\u00A0b\nc"}, {etRating, "80"}, {etPublisher, QString(40'000, 'x')}});
    const TAudioDataWrite saved = Edit(One, track, [&] {
        // Return in the title neither closes the window nor adds a line break, while Shift+Return
        // in the comments accepts the window. The equality of all values below shows that neither
        // key left a trace in the text.
        QTest::keyClick(&Child<QWidget>(One, "EDTitle"), Qt::Key_Return);
        EXPECT_TRUE(One.isVisible());
        QTest::keyClick(&Child<QWidget>(One, "EDComments"), Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_FALSE(One.isVisible());
    });
    EXPECT_TRUE(saved.TagValues == track.TagValues && !saved.RemoveCover);
    EXPECT_EQ(One.CleanSearches(), TCleanSearchesStatus());
}

TEST_F(TrackWindows, NumbersThatAFileLacksAreNotWrittenWithTheEdit)
{
    // EditOneFile() shows the window itself, so the steps have to wait for it beforehand.
    InNextDialog([](QDialog& fWindow) {
        QTest::keyClicks(&Child<QLineEdit>(fWindow, "EDAlbum"), "Twelve");
        fWindow.accept();
    });
    // The zero counts and the empty disc number must not come back as changes, nor may "03" be
    // rewritten as "3": the album is the one field marked.
    const std::optional<TAudioDataWrite> edited = Editors.EditOneFile(
        MakeRecord({{etTrackNumber, "03"}, {etTrackCount, "0"}, {etCDNumber, ""}, {etCDCount, "0"}}), false);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->ToModify, TSetEnumTags{etAlbum});
}

TEST_F(TrackWindows, ARatingIsChosenFromItsList)
{
    auto& list = Child<QComboBox>(Many, "EDRating");
    const TAudioDataWrite saved = Edit(Many, MakeRecord({{etRating, "3"}}), [&] {
        // The space after the third star matters: without it a rating of four or five stars would
        // pass as well.
        EXPECT_TRUE(list.currentText().startsWith("★★★ "));
        QTest::keyClick(&list, Qt::Key_Down);
    });
    EXPECT_TRUE(saved.ToModify == TSetEnumTags{etRating} && saved[etRating] == "4");
}

TEST_F(TrackWindows, ThePlayersWindowDeletesACoverAndWantsAWholeYear)
{
    TEditOneFilesInfoForm form(nullptr, TEditorKind::Player);
    const QString path = MakeAudioFile(Scratch("a.flac"), {}, MakePicture(Qt::red));
    const TAudioDataWrite saved = Edit(form, ReadRecord(path), [&] {
        Child(form, "ButDelCov").click();
        // The field ends up as "1984" from the keys 1x9 and 845: the "x" and the fifth digit are
        // not taken. In between it holds "19", and accept() leaves the window open on such a year.
        QTest::keyClicks(&Child<QLineEdit>(form, "EDYear"), "1x9");
        form.accept();
        EXPECT_TRUE(form.isVisible());
        QTest::keyClicks(&Child<QLineEdit>(form, "EDYear"), "845");
    });
    ASSERT_TRUE(TTagger().SaveChangedFields(path, saved));
    EXPECT_TRUE(!ReadRecord(path).IsCoverEmbedded && ReadRecord(path)[etYear] == "1984");
}

TEST_F(TrackWindows, PicksFillAndTickTheirFields)
{
    // With "Y" in this map, picking the composition also fills etcust1, here with 1801. The table
    // is global, so it is put back after the edit, lest later tests see it.
    CustomTables().CompositionMaps[0] = "Y";
    // Stands in for a library with a single value made from what was typed: "De" gives "Decca".
    Many.CB_PickFromLib = [](TEnumTags, const QString& fSearch, TDataset& fItems) {
        fItems.Append({1, 1, fSearch + "cca"});
        return "My library";
    };
    const TFieldValues typed{{etComposer, "beeth"},
                             {etComposition, "Moonlight"},
                             {etAlbumArtists, "Barenboim\r\nOther"},
                             {etInstruments, "Own"},
                             {etPublisher, "De"}};
    const TAudioDataWrite saved = Edit(Many, MakeRecord(typed), [&] {
        // The composer comes first, so "beeth" is already the full name when the composition is
        // picked.
        for (const char* field : {"Composer", "Composition", "Publisher"})
            Pick(Many, field);
        Pick(Many, "AlbumArtists", [](QDialog& fGrid) {
            // The roles are asked for in a second dialog, once this one is done. Accepting a
            // dialog merely ends its loop after these steps return, so steps registered here are
            // still in time.
            fGrid.accept();
            InNextDialog([](QDialog& fRoles) {
                Child<TCheckListBox>(fRoles, "Chk").SetChecked(0, true);
                fRoles.accept();
            });
        });
        Pick(Many, "Instruments", [](QDialog& fPicker) {
            // Ticked in reverse, yet expected as 01.01 before 01.02: the result follows the tree
            // and not the order of the clicks. "Own", which was typed, stays in front.
            for (const int child : {1, 0})
                Child<QTreeWidget>(fPicker, "Tree").topLevelItem(0)->child(child)->setCheckState(0, Qt::Checked);
            fPicker.accept();
        });
    });
    CustomTables() = {};

    // etEpoque and etcust1 are expected although no step picks them; they are filled along with
    // other picks.
    EXPECT_TRUE(saved.ToModify == TSetEnumTags({etComposer, etEpoque, etComposition, etcust1, etPublisher,
                                                etAlbumArtists, etInstruments}));
    EXPECT_EQ(saved[etComposer] + saved[etcust1] + saved[etPublisher], "Beethoven, Ludwig van (1770-1827)1801Decca");
    EXPECT_THAT(saved[etAlbumArtists].toStdString(), testing::MatchesRegex("Barenboim, Daniel \\[[a-z]+\\]\r\nOther"));
    EXPECT_THAT(saved[etInstruments].toStdString(), testing::MatchesRegex("Own\r\n.01.01. .+>.+\r\n.01.02. .+>.+"));
    EXPECT_EQ(Many.CleanSearches(), TCleanSearchesStatus({ecstFound, ecstFound, ecstFound}));
}

TEST_F(TrackWindows, ACodeWithAnotherNameIsCorrectedBeforeSaving)
{
    const TAudioDataWrite saved = Edit(One, MakeRecord({{etGenre, "Mine\\n(01.01) Wrong"}, {etEpoque, "(3) x"}}), [&] {
        // Both codes carry a wrong name, and each of two accepts is refused with a message. The
        // third, made by Edit(), goes through without another. "Mine" has no code and stays as
        // typed.
        One.accept();
        One.accept();
        EXPECT_TRUE(One.isVisible());
    });
    EXPECT_EQ(saved[etGenre] + '|' + saved[etEpoque], "Mine\\n(01.01) Orchestral>Symphony|(3) Baroque");
    EXPECT_EQ(Messages.Texts.size(), 2);
}

TEST_F(TrackWindows, OnlyAPictureThatDecodesChangesTheCover)
{
    // Each name keeps within the 255 bytes that common file systems allow, while the path runs to
    // over 400 characters. It is compared in full below, so shortening it anywhere would be
    // noticed.
    const QString picture =
        PutFile(Scratch(QString(200, 'a') + '/' + QString(200, 'b') + ".jpg"), MakePicture(Qt::red));
    Many.Image1->SetPicture(MakePicture(Qt::blue));
    TAudioDataWrite saved = Edit(Many, {}, [&] {
        Drop(Many, PutFile(Scratch("broken.jpg"), "text"));
        QApplication::clipboard()->setText("file://" + picture);
        Child(Many, "ButURLPic").click();
        EXPECT_FALSE(Many.Image1->IsEmpty());
    });
    EXPECT_FALSE(saved.IsModified() || saved.RemoveCover);

    saved = Edit(Many, {}, [&] { Drop(Many, picture); });
    EXPECT_TRUE(saved.Embeddable() && saved[etPictureFileName] == picture);

    One.GetData(MakeRecord({{etPictureFileName, picture}}));
    // The paste must bring the picture itself into the window, though the clipboard was filled
    // from a record that has just its path.
    One.WriteDataToClipboard({etPictureFileName});
    Edit(Many, {}, [&] {
        Child(Many, "ButtPaste").click();
        EXPECT_FALSE(Many.Image1->IsEmpty());
    });

    // A server that gives no picture is said so, and the cover is left as it was.
    QByteArray answer = TLoopbackServer::Answer("<html>Not found</html>", 404, "text/html");
    // The answer is captured by reference, so assigning a new one further down changes what this
    // same server gives next.
    const TLoopbackServer server([&](auto&) { return answer; });
    QApplication::clipboard()->setText(server.Url());
    // Earlier steps may have left messages; clearing them makes the count below speak for this
    // click alone.
    Messages.Texts.clear();
    Messages.Kinds.clear();
    saved = Edit(Many, {}, [&] { Child(Many, "ButURLPic").click(); });
    EXPECT_FALSE(saved.IsModified() || saved.RemoveCover);
    ASSERT_EQ(Messages.Texts.size(), 1);
    EXPECT_TRUE(Messages.Texts.first().contains(server.Url()));
    EXPECT_EQ(Messages.Kinds.first(), TMessageKind::Warning); // a failure, with what to do instead
    EXPECT_TRUE(Messages.Texts.first().contains("Import Cover"));

    answer = TLoopbackServer::Answer(MakePicture(Qt::green));
    saved = Edit(Many, {}, [&] { Child(Many, "ButURLPic").click(); });
    EXPECT_TRUE(saved[etPictureFileName].startsWith(InternetCacheFolder()));
    // The bytes are kept as downloaded and not encoded anew.
    EXPECT_EQ(FileBytes(saved[etPictureFileName]), MakePicture(Qt::green));
}

TEST_F(TrackWindows, TakesPastesMessagesAndShortcuts)
{
    One.GetData(MakeRecord({{etComposer, "A & B"}, {etTitle, "Not copied"}, {etComments, "1\r\n2"}}));
    // The title is left out of the list and must not arrive. The genre is listed but empty in the
    // record, so the paste must leave "Kept" unmarked.
    One.WriteDataToClipboard({etComposer, etComments, etGenre});
    Many.Selected = 12;
    const TAudioDataWrite saved = Edit(Many, MakeRecord({{etGenre, "Kept"}}), [&] {
        Child(Many, "ButtPaste").click();
        EXPECT_TRUE(SendTextToWindow(TRole::ManyTracksEditor, "From the player"));
        // A double click on the label takes the 12 selected tracks as the track count. The one on
        // the disc count fills in both disc number and count with 1.
        QTest::mouseDClick(&Child<QLabel>(Many, "LBTrackCount"), Qt::LeftButton);
        QTest::mouseDClick(&Child<QLabel>(Many, "LBCDCount"), Qt::LeftButton);
    });
    const TAudioDataWrite expected = MakeRecord({{etComposer, "A & B"},
                                                 {etComments, "1\r\n2"},
                                                 {etTrackCount, "12"},
                                                 {etComposition, "From the player"},
                                                 {etCDNumber, "1"},
                                                 {etCDCount, "1"}});
    EXPECT_TRUE(saved.ToModify == expected.ToModify);
    EXPECT_EQ(saved.ModifiedValues(AllTags), expected.TagValues);
    // Edit() has closed the window by now, so there is nobody left to take the text.
    EXPECT_FALSE(SendTextToWindow(TRole::ManyTracksEditor, "Too late"));
}

TEST_F(TrackWindows, TheLoopShowsNothingOfThePreviousFileForOneThatFails)
{
    TFileSInfoLoopForm loop(nullptr, {MakeAudioFile(Scratch("a.flac"), {{etTitle, "First"}}, MakePicture(Qt::red)),
                                      PutFile(Scratch("b.flac"), "broken")});
    // QLabel::isVisible() is false as long as its window is hidden, so the check of the failure
    // label needs this.
    loop.show();
    EXPECT_TRUE(Child<QLineEdit>(loop, "EDTitle").text() == "First" && !loop.Image1->IsEmpty());
    Child(loop, "ButtNext").click();
    EXPECT_TRUE(Child<QLineEdit>(loop, "EDTitle").text().isEmpty() && loop.Image1->IsEmpty());
    // The failed file is the second of two, so there is no next one to go to.
    EXPECT_TRUE(Child<QLabel>(loop, "LbFailure").isVisible() && !Child(loop, "ButtNext").isEnabled());
}

} // namespace
} // namespace quorlin::test
