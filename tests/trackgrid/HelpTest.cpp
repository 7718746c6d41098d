// The shipped help pages, against the links that lead into them.
#include "support/UDialogDriver.h"
#include "support/UTestSupport.h"

#include "foundation/UFirstStart.h"
#include "foundation/UMyXMLClass.h"
#include "foundation/UPrograms.h"
#include "platform/desktop/ULanguage.h"
#include "platform/widgets/USkins.h"
#include "trackgrid/ui/URecordPanelClass.h"
#include "trackgrid/ui/UTaggingMainFormClass.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

namespace quorlin::test {
namespace {

class TFormWithHelp : public TTaggingMainForm
{
public:
    explicit TFormWithHelp(TProgram fProgram) : TTaggingMainForm(fProgram, std::make_unique<TQuorlinSettings>())
    {
        AddHelpPage();
    }

private:
    QString LibraryToPickFrom() override { return {}; }
};

QList<QUrl> AddressesIn(const QString& fPage)
{
    static const QRegularExpression address(R"((?:href="|src="|url=)([^"]+))");
    QList<QUrl> addresses;
    for (const QRegularExpressionMatch& match : address.globalMatch(QString::fromUtf8(FileBytes(fPage))))
        addresses.append(QUrl::fromLocalFile(fPage).resolved(QUrl(match.captured(1))));
    return addresses;
}

/// Clicks everything on the "How to" pages, and gives where the browser is sent.
QList<QUrl> TopicsOfHowToPages(TProgram fProgram)
{
    // Stands in for the desktop's opener and does nothing, so no real browser starts while the
    // links are clicked.
    const TFakeProgram browser("xdg-open", "true");
    const QString forward = InternetCacheFolder() + "help.html";
    TFormWithHelp form(fProgram);
    QList<QUrl> topics;
    for (QAction* link : Child<QTabWidget>(form, "PCHowTO").findChildren<QAction*>()) {
        // Without this, an action that writes no forwarding page would be credited with the page
        // left by the action before it.
        QFile::remove(forward);
        link->trigger();
        if (QFile::exists(forward))
            topics += AddressesIn(forward);
    }
    return topics;
}

TEST(Help, EveryTopicAndEveryLinkHasItsAnchorInBothLanguages)
{
    const TMessageRecorder messages;
    ASSERT_TRUE(PrepareDataFolder().isEmpty());
    PutFile(TXMLIO::XMLSettingsFileName(), FileBytes(ProgramSettingsFile(TProgram::Tagger)));

    QSet<QUrl> targets;
    // Each batch must bring more than ten addresses, so a page that is empty or no longer fits the
    // pattern fails here instead of passing with nothing to check. The set then drops the targets
    // that several pages share.
    const auto add = [&](const QList<QUrl>& fFound) {
        EXPECT_GT(fFound.size(), 10);
        targets += QSet<QUrl>(fFound.begin(), fFound.end());
    };
    for (const TLanguage language : {TLanguage::English, TLanguage::French}) {
        // The language must be set before the help file's name is asked for and before the forms
        // are built, as both are meant to follow it.
        SetActiveLanguage(language);
        for (const TProgram program : {TProgram::Player, TProgram::Ripper, TProgram::Tagger, TProgram::LibManager})
            add(AddressesIn(HelpFileName(program)));
        for (const TProgram program : {TProgram::Ripper, TProgram::Tagger})
            add(TopicsOfHowToPages(program));
    }

    for (const QUrl& target : std::as_const(targets)) {
        SCOPED_TRACE(target.toString().toStdString());
        // A web address would fail here as well: toLocalFile() gives an empty path for a URL that
        // is not a local file.
        ASSERT_TRUE(QFile::exists(target.toLocalFile()));
        if (target.hasFragment()) {
            // Exactly one: 0 means a dead link and 2 an ambiguous anchor. The closing quote is
            // part of the search, so the fragment "4" does not match id="40".
            EXPECT_EQ(FileBytes(target.toLocalFile()).count("id=\"" + target.fragment().toUtf8() + '"'), 1);
        }
    }
}

TEST(Help, WithoutABrowserItSaysSoAndWhereThePageIs)
{
    TMessageRecorder messages;
    ASSERT_TRUE(PrepareDataFolder().isEmpty());
    // As the desktop's opener says it: why, what to do, and then every browser that it looked for.
    const TFakeProgram browser("xdg-open", "printf '%s\\n' \"Couldn't find a suitable web browser!\" '' "
                                           "'Set the BROWSER environment variable to your desired browser.' '' "
                                           "'Warning: program returned non-zero exit code #256' "
                                           "'/usr/bin/xdg-open: 882: firefox: not found' "
                                           "'/usr/bin/xdg-open: 882: lynx: not found' >&2; exit 3");
    for (const int context : {0, 40}) {
        // A message kept from the first context would end the wait at once and be checked in place
        // of the second one.
        messages.Texts.clear();
        OpenHelp(TProgram::Tagger, context);
        // The opener's failure is reported later, through the event loop, so events are pumped
        // until the message arrives.
        ASSERT_TRUE(WaitUntil([&] {
            QCoreApplication::processEvents();
            return !messages.Texts.isEmpty();
        })) << context;
        EXPECT_THAT(messages.Texts[0].toStdString(), testing::HasSubstr("No web browser could open the help"));
        EXPECT_THAT(messages.Texts[0].toStdString(), testing::HasSubstr(HelpFileName(TProgram::Tagger).toStdString()));
        EXPECT_THAT(messages.Texts[0].toStdString(), testing::HasSubstr("Set the BROWSER environment variable"));
        // The message keeps the opener's advice but leaves out its list of browsers that were
        // tried.
        EXPECT_THAT(messages.Texts[0].toStdString(), testing::Not(testing::HasSubstr("not found"))) << context;
    }
}

TEST(Help, AFolderThatNoProgramCanShowIsNamed)
{
    TMessageRecorder messages;
    const TFakeProgram opener("xdg-open", "echo 'xdg-open: no method available for opening it' >&2; exit 3");
    const QString folder = QDir(Scratch("My music")).absolutePath();
    // The folder does not exist yet, and this is told by the return value at once. Once it is
    // made, the call gives true even though the opener then fails, because that failure comes
    // later as a message. Texts[0] must be that message, so the first call may not record one
    // before it.
    EXPECT_FALSE(OpenFolderOrTell(folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(OpenFolderOrTell(folder));
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return !messages.Texts.isEmpty();
    }));
    EXPECT_THAT(messages.Texts[0].toStdString(),
                testing::AllOf(testing::HasSubstr(folder.toStdString()), testing::HasSubstr("no method available")));
}

TEST(Help, LinksAndFieldCaptionsTakeTheLinkColourOfEachNewPalette)
{
    TFormWithHelp form(TProgram::Tagger);
    QList<QToolButton*> links = Child<QTabWidget>(form, "PCHowTO").findChildren<QToolButton*>();
    links.removeIf([](const QToolButton* fButton) { return !fButton->defaultAction(); }); // the tabs' arrows
    ASSERT_GT(links.size(), 10);
    form.show();
    TRecordPanel panel;
    panel.show();
    TAudioDataRead track;
    track[etComposer] = "Fauré";
    panel.ShowTrack(&track);
    // Fetched anew at each call, because the link colour is written into the HTML itself and has
    // to be rendered again after a change of skin.
    const auto fieldsHtml = [&] { return Child<QTextBrowser>(panel, "RecordFields").toHtml(); };

    for (const QString& skin : {QString(" darkside"), QString("")}) {
        SCOPED_TRACE(skin.toStdString());
        ApplySkin(skin);
        // Lets the events of the palette change reach the widgets before their colours are
        // compared.
        QCoreApplication::processEvents();
        // The expected colour is read after the skin is applied, so the test holds for whatever
        // colour a skin chooses.
        const QColor link = QApplication::palette().color(QPalette::Link);
        for (const QToolButton* button : links)
            EXPECT_EQ(button->palette().color(QPalette::ButtonText), link) << button->text().toStdString();
        EXPECT_TRUE(fieldsHtml().contains(link.name())) << fieldsHtml().toStdString();
        // The track shown before the change must survive the new rendering.
        EXPECT_TRUE(fieldsHtml().contains("Fauré"));
    }
}

} // namespace
} // namespace quorlin::test
