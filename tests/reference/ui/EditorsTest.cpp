/*
 * Drives the editor and picking windows through their widgets, found by name, and checks what each
 * one returns, stores or refuses. InNextDialog takes the steps for a dialog before the call that
 * opens it, so it has to come first. A TMessageRecorder collects the messages a window gives, so
 * that they can be counted and compared. Several tests change the shared custom tables, tag maps
 * or language, and put them back for those that follow.
 */
#include "foundation/UFirstStart.h"
#include "foundation/UQuorlinSettingsClass.h"
#include "platform/desktop/ULanguage.h"
#include "reference/ui/UAudioDataItemsCheckForm.h"
#include "reference/ui/UTextTableClass.h"
#include "reference/ui/format/UCleanCompoSettingForm.h"
#include "reference/ui/format/UCompositioMappingForm.h"
#include "reference/ui/picks/UCleaningReports.h"
#include "reference/ui/picks/UQCleanRootForm.h"
#include "support/UDialogDriver.h"
#include "support/UTestSupport.h"
#include "tagio/UTrackFields.h"
#include "tagio/ui/UTagMappingForm.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace quorlin::test {
namespace {

// Clicks in the order given, which matters where one button acts on what an earlier one checked.
void Click(QWidget& fWindow, const QStringList& fButtons)
{
    for (const QString& name : fButtons)
        Child(fWindow, name).click();
}

TEST(PickWindow, GivesEachTrackItsOwnChoice)
{
    // Two candidates with two roles each, offered for three tracks.
    const TCleanQuestion question{
        ecsAlbumArtist, "<b", {{{"A & B"}, {"violin", "viola"}}, {{"C"}, {"oboe", "horn"}}}, {{1}, {2}, {3}}};
    const TCB_CleanPick pick = TQCleanRootForm::Picker(nullptr);
    InNextDialog([](QDialog& fForm) {
        auto& grid = Child<TGroupingGrid>(fForm, "Grid");
        // Sorting must not change which track a choice belongs to: what is given to rows 0 and 2
        // has to come back as choices 0 and 2.
        grid.SetSort({{0, Qt::DescendingOrder}});
        grid.SelectRows({0});
        Click(fForm, {"Candidate0", "ButtSelected"});
        grid.SelectRows({2});
        Click(fForm, {"Candidate1Role1", "ButtSelected"});
        QTest::keyClick(&fForm, Qt::Key_Return);
    });
    const TCleanAnswer answer = pick(question);
    ASSERT_EQ(answer.Choices.size(), 3);
    // The middle track was given nothing, so its choice is empty. Without a click on a role the
    // candidate keeps its first one, violin; Candidate1Role1 selects the second, horn.
    EXPECT_EQ(answer.Choices[0].Text + '|' + answer.Choices[1].Text + '|' + answer.Choices[2].Text,
              "A & B [violin]||C [horn]");

    using enum TCleanAnswer::TAction;
    for (const auto& [button, action] : {std::pair{"ButtAll", Proceed}, {"ButtCancel", Skip}, {"ButtLoop", Stop}}) {
        InNextDialog([&](QDialog& fForm) { Click(fForm, {"Candidate1", button}); });
        const TCleanAnswer given = pick(question);
        EXPECT_EQ(given.Action, action);
        // value() is used because a skipped or stopped question may return no choices, and
        // indexing would then go out of range.
        EXPECT_EQ(given.Choices.value(1).Text, action == Proceed ? "C [oboe]" : "");
    }
}

TEST(PickWindow, ProceedNeverDropsACheckedCandidateInSilence)
{
    const TCleanQuestion question{ecsComposition, "x", {{{"A", "<NA>"}}, {{"B", "<NB>"}}}, {{1}, {2}, {3}}};
    const TCB_CleanPick pick = TQCleanRootForm::Picker(nullptr);
    // Joins the choices of all tracks into one string, so that a track with nothing shows as an
    // empty place between bars.
    const auto texts = [](const TCleanAnswer& fAnswer) {
        QStringList texts;
        for (const TCleanChoice& choice : fAnswer.Choices)
            texts.append(choice.Text + choice.Detail);
        return texts.join('|');
    };

    // Checked and never given: it is meant for every track.
    InNextDialog([](QDialog& fForm) { Click(fForm, {"Candidate1", "ButtYes"}); });
    EXPECT_EQ(texts(pick(question)), "B<NB>|B<NB>|B<NB>");

    // Given to one track: the others get it only if the user says so.
    for (const TModalResult reply : {mrYes, mrNo}) {
        TMessageRecorder messages;
        // The recorder replies with this to the question that ButtYes raises.
        messages.Answer = reply;
        InNextDialog([](QDialog& fForm) {
            Child<TGroupingGrid>(fForm, "Grid").SelectRows({0});
            // Candidate0 is given to the first track, then Candidate1 is checked but not given.
            // Yes hands it to the two tracks still empty; No leaves them so, and the first keeps
            // its own choice either way.
            Click(fForm, {"Candidate0", "ButtSelected", "Candidate1", "ButtYes"});
        });
        EXPECT_EQ(texts(pick(question)), reply == mrYes ? "A<NA>|B<NB>|B<NB>" : "A<NA>||");
        EXPECT_EQ(messages.Kinds, QList<TMessageKind>{TMessageKind::Question});
    }

    // Nothing checked: nothing to give.
    InNextDialog([](QDialog& fForm) { Click(fForm, {"ButtYes"}); });
    EXPECT_EQ(texts(pick(question)), "||");
}

TEST(CleaningReport, GoesToTheClipboardUnlessItIsEmpty)
{
    TQCleanStatusCollector collector;
    // A known text shows whether the empty report touched the clipboard. No dialog steps are set,
    // as none is expected to open.
    QApplication::clipboard()->setText("mine");
    TCleanerMissingItemsForm::ShowReport(nullptr, collector);
    EXPECT_EQ(QApplication::clipboard()->text(), "mine");

    collector.SetDataToUser(ecsComposer, "Nobody", emcNotFound);
    // The same name is entered twice with different outcomes, and only the one not found may reach
    // the report.
    collector.SetDataToUser(ecsComposer, "Nobody", emcSkipped);
    InNextDialog([](QDialog&) {});
    TCleanerMissingItemsForm::ShowReport(nullptr, collector);
    EXPECT_EQ(QApplication::clipboard()->text(), "Composer: Nobody (Not found)\n");
}

TEST(FormatEditor, AFormatAndAPresetSurviveARestart)
{
    PrepareDataFolder();
    const QString settings = ProgramDataFolder() + "QuorlinTag.xml";
    // Selects the same sample before reading, so that texts from different forms can be compared.
    const auto sampleOf = [](QWidget& fForm) {
        Child<QComboBox>(fForm, "CBSample").setCurrentIndex(3);
        return Child<QLineEdit>(fForm, "LbTest").text();
    };
    // Outlives the block below, whose end destroys the first form; the second one can then know
    // the format only from the settings file.
    QString chosen;
    {
        TCleanCompoSettingForm form(nullptr, settings);
        EXPECT_TRUE(sampleOf(form).contains('&'));
        Click(form, {"CKInstrument", "RGNickname3", "RGAAFormat1"});
        for (const char* grid : {"GridMinor", "GridOpus", "GridCatalog"})
            Child<QTreeWidget>(form, grid).setCurrentItem(Child<QTreeWidget>(form, grid).topLevelItem(3));
        // Ctrl+Down moves an entry in the order list, so the order too has to survive the restart.
        QTest::keyClick(&Child<QWidget>(form, "LLOrder"), Qt::Key_Down, Qt::ControlModifier);
        chosen = sampleOf(form);
        EXPECT_TRUE(chosen.startsWith("Quintet") && chosen.contains("Piano and Strings") && chosen.contains("[Trout]"))
            << qPrintable(chosen);
        InNextDialog([](QDialog& fSave) {
            // The spaces around the name must be gone when it is read back, and the apostrophe
            // must survive being stored.
            Child<QComboBox>(fSave, "CBDEsc").setEditText(" It's mine ");
            fSave.accept();
        });
        Click(form, {"buttSaveusr", "ButtYes"});
    }

    TCleanCompoSettingForm form(nullptr, settings);
    EXPECT_EQ(sampleOf(form), chosen);
    EXPECT_EQ(form.AlbumArtist() + Child<QLineEdit>(form, "EdName").text(), "FLIt's mine");
    // Changes the format first, so that picking the preset has something to restore.
    Click(form, {"CKInstrument"});
    InNextDialog([](QDialog& fList) { fList.accept(); });
    Click(form, {"ButtPick"});
    EXPECT_EQ(sampleOf(form), chosen);

    const TMessageRecorder messages;
    InNextDialog([](QDialog& fList) {
        // Deletes until the list is empty; accepting must then leave the dialog open.
        Click(fList, {"ButtDelete", "ButtDelete"});
        fList.accept();
        EXPECT_TRUE(fList.isVisible()) << "there is nothing left to pick";
    });
    Click(form, {"ButtPick"});
    EXPECT_EQ(messages.Texts.size(), 1);
}

TEST(FormatEditor, SaysSoWhenNothingCanBeSaved)
{
    const TMessageRecorder messages;
    TCleanCompoSettingForm form(nullptr, Scratch("missing.xml"), Scratch("actions.db3"));
    form.show();
    InNextDialog([](QDialog& fSave) {
        Child<QComboBox>(fSave, "CBDEsc").setEditText("Name");
        // Lives only to the end of these steps, so it covers the saving of the preset but not the
        // later click on ButtYes.
        const TFullDisk disk(0);
        fSave.accept();
    });
    Click(form, {"buttSaveusr", "ButtYes"});
    // One error for each of the two attempts to save, and the form stays open so that the work is
    // not lost.
    EXPECT_THAT(messages.Kinds, testing::ElementsAre(TMessageKind::Error, TMessageKind::Error));
    EXPECT_TRUE(form.isVisible());
}

TEST(MappingForm, ShowsACodeAndRefusesOneThatWouldReadDifferently)
{
    const TMessageRecorder messages;
    TCompositionMappingForm form(nullptr, {});
    form.show();
    // Text in brackets at the start of a code is the delimiter between the parts; without it the
    // preview joins them with "or".
    for (const auto& [code, preview] : {std::pair{"KO", "NickName or Opus"}, {"[ / ]CO", "Catalog / Opus"}}) {
        form.SetMap(code);
        EXPECT_EQ(form.Map(), code);
        EXPECT_EQ(Child<QLabel>(form, "LbTest").text(), preview);
    }
    // A bracket inside the delimiter would end it early when the code is read back, and an empty
    // one is refused as well.
    for (const char* delimiter : {"]N", ""}) {
        Child<QComboBox>(form, "CBDelim").setEditText(delimiter);
        form.accept();
    }
    Click(form, {"BtClear", "ButtYes"});
    // Three refusals: the two delimiters and the map with nothing ticked.
    EXPECT_TRUE(form.isVisible() && messages.Texts.size() == 3);
    QTest::keyClick(&Child<QWidget>(form, "LLOrder"), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(form.Map(), "C") << "what is moved is ticked";
}

TEST(FieldChoices, KeepFieldsOfEqualCaptionApartAndRememberTicks)
{
    // Gives the fifth custom field a caption that another field has too, so fields looked up by
    // caption would be mixed up.
    CustomTables().CustomLabels[4] = "Album";
    InNextDialog([](QDialog& fForm) { fForm.accept(); });
    EXPECT_TRUE(TAudioDataItemsCheckForm::AllChoices(nullptr, {etcust5, etYear}) == TSetEnumTags({etcust5, etYear}));
    CustomTables() = {};

    qint64 checks = 0;
    InNextDialog([](QDialog& fForm) {
        // Nothing is ticked yet, so accepting must not close the dialog.
        fForm.accept();
        EXPECT_TRUE(fForm.isVisible());
        Child<TCheckListBox>(fForm, "Chk").SetChecked(2, true);
    });
    EXPECT_FALSE(TAudioDataItemsCheckForm::CleanRefDataChoices(nullptr, checks));
    // The third box is bit 2, hence 4. The ticks are kept even though the call returns false.
    EXPECT_EQ(checks, 4);
}

TEST(TagMapEditor, StoresOnlyWhatWasChanged)
{
    InNextDialog([](QDialog& fForm) { fForm.accept(); });
    // Accepting without a change must neither report one nor create the file.
    EXPECT_FALSE(TTagMappingForm(nullptr).EditTagMaps() || QFileInfo::exists(CustomLabelsFileName()));

    InNextDialog([](QDialog& fForm) {
        Click(Child<QWidget>(fForm, "TagMappingFLACFrame"), {"LbAlbumArtists"});
        // The box is looked up inside the frame of its format, because the frames for other
        // formats may use the same names.
        auto& number = Child<QComboBox>(Child<QWidget>(fForm, "TagMappingMP3Frame"), "EDTrackNumber");
        number.setCurrentIndex(number.findText("TBPM"));
        fForm.accept();
    });
    EXPECT_TRUE(TTagMappingForm(nullptr).EditTagMaps());

    // Resets the shared maps and starts the expected ones from the same defaults, so that only
    // LoadTagMaps can bring the changes back.
    TTagMaps expected = TagMaps() = {};
    expected.FlacTagMap.Keys[etAlbumArtists] = "MULTI+ALBUMARTISTS";
    // Track number and track count share one tag, so a single choice changes both.
    expected.Mp3TagMap.Keys[etTrackNumber] = expected.Mp3TagMap.Keys[etTrackCount] = "TBPM";
    LoadTagMaps();
    // Compares the loaded maps and puts the defaults back in one step.
    EXPECT_TRUE(std::exchange(TagMaps(), {}) == expected);
}

TEST(TagMapEditor, RefusesAMapInWhichTwoFieldsShareOneTag)
{
    const TMessageRecorder messages;
    InNextDialog([](QDialog& fForm) {
        auto& title = Child<QComboBox>(Child<QWidget>(fForm, "TagMappingMP3Frame"), "EDTitle");
        // TCOM already belongs to the composer, so the map must be refused and the message must
        // name both fields.
        title.setCurrentIndex(title.findText("TCOM"));
        fForm.accept();
        EXPECT_TRUE(fForm.isVisible());
        fForm.reject();
    });
    EXPECT_FALSE(TTagMappingForm(nullptr).EditTagMaps());
    EXPECT_THAT(messages.Texts.join('\n').toStdString(),
                testing::HasSubstr("\"Name, title or movement\", \"Composer\" (TCOM)"));
    // The shared maps still hold the tag from before the edit.
    EXPECT_EQ(TagMaps().Mp3TagMap.Keys[etTitle], "TIT2");
}

TEST(LabelEditor, AnotherLibrarysKeysCountOnlyOnceSaved)
{
    // Differs from the default, so it shows whether the library's own keys are in force.
    CustomTables().VorbisCustomNames[0] = "MINE";
    ASSERT_TRUE(SaveProgramLibraryAndLabels(TLabelsProgram::Ripper, "/m/QUORLINA.FDB"));
    const auto edit = [](const std::function<void(QDialog&)>& fSteps) {
        InNextDialog(fSteps);
        return TCustomLabelsLibForm::EditLabels(nullptr, TLabelsProgram::Ripper, CompositionMapEditor());
    };

    // The action is triggered but not accepted, so the custom name must stay.
    EXPECT_FALSE(edit([](QDialog& fForm) { Child<QAction>(fForm, "acNoLibrary").trigger(); }));
    EXPECT_EQ(CustomTables().VorbisCustomNames[0], "MINE");

    const TLabelsEdit captionOnly = edit([](QDialog& fForm) {
        Child<QLineEdit>(fForm, "EDCustomSing2").selectAll();
        QTest::keyClicks(&Child<QLineEdit>(fForm, "EDCustomSing2"), "Concert hall");
        fForm.accept();
    });
    // Typing the singular caption also sets the plural. A caption alone does not count as a
    // changed tag.
    EXPECT_TRUE(captionOnly.Saved && !captionOnly.TagChanged && CustomTables().CustomPluralLabels[1] == "Concert hall");

    EXPECT_TRUE(edit([](QDialog& fForm) {
                    Child<QAction>(fForm, "acNoLibrary").trigger();
                    fForm.accept();
                }).TagChanged);
    EXPECT_EQ(ProgramLibrary(TLabelsProgram::Ripper), "NONE");
    // Leaving the library drops its captions along with its keys, so "Concert hall" is gone too.
    EXPECT_TRUE(CustomTables() == TCustomTables());
}

TEST(LabelEditor, RefusesACustomTagThatAnotherFieldUses)
{
    const TMessageRecorder messages;
    InNextDialog([](QDialog& fForm) {
        // COMPOSER is the tag of another field, so accepting must leave the dialog open and save
        // nothing.
        Child<QLineEdit>(fForm, "EdVorbis1").setText("COMPOSER");
        fForm.accept();
        EXPECT_TRUE(fForm.isVisible());
        fForm.reject();
    });
    EXPECT_FALSE(TCustomLabelsLibForm::EditLabels(nullptr, TLabelsProgram::Ripper, CompositionMapEditor()).Saved);
    EXPECT_THAT(messages.Texts.join('\n').toStdString(), testing::HasSubstr("\"Composer\""));
    EXPECT_EQ(CustomTables().VorbisCustomNames[0], TCustomTables().VorbisCustomNames[0]);
    EXPECT_FALSE(QFileInfo::exists(CustomLabelsFileName()));
}

TEST(LabelEditor, DefaultLabelsShowInTheActiveLanguageAndStayDefaults)
{
    SetActiveLanguage(TLanguage::French);
    const TLabelsEdit saved = [] {
        InNextDialog([](QDialog& fForm) {
            EXPECT_EQ(Child<QPushButton>(fForm, "ButtTagChange1").text(), "Personnalisé 1");
            EXPECT_EQ(Child<QLineEdit>(fForm, "EDCustomSing1").text(), "Personnalisé 1");
            EXPECT_EQ(Child<QLineEdit>(fForm, "EdCustomPlur1").text(), "Personnalisé 1");
            // Only the second label is edited; the first is saved as it was shown, in French.
            Child<QLineEdit>(fForm, "EDCustomSing2").selectAll();
            QTest::keyClicks(&Child<QLineEdit>(fForm, "EDCustomSing2"), "Salle");
            fForm.accept();
        });
        return TCustomLabelsLibForm::EditLabels(nullptr, TLabelsProgram::Ripper, CompositionMapEditor());
    }();
    // Switched back before the first ASSERT, so that a failure there does not leave French active
    // for later tests.
    SetActiveLanguage(TLanguage::English);
    ASSERT_TRUE(saved.Saved);
    // The untouched one is still the default, which is "Custom 1" again in English.
    EXPECT_EQ(CustomTables().CustomLabels[0], DefaultCustomLabel(1));
    EXPECT_EQ(TagCaption(etcust1), "Custom 1");
    EXPECT_EQ(CustomTables().CustomLabels[1], "Salle");
    CustomTables() = {};
}

} // namespace
} // namespace quorlin::test
