/*
 * Builds scrolling help pages out of headings, wrapped paragraphs and links, stacked from top to
 * bottom in one layout. The two page constructors at the end are plain scripts: the order of their
 * calls is the order on the screen. Topic and video links both go through AddLink, which turns a
 * command into a button, marks it and gives it the palette's link colour. The mark is what
 * changeEvent looks for later, when a new palette asks for a new colour.
 */
#include "trackgrid/ui/help/UHelpFrames.h"

#include "foundation/UMessageService.h"
#include "foundation/UQuorlinUtils.h"
#include "foundation/ui/UCommands.h"

#include <QToolButton>

namespace quorlin {

namespace {

// Both pages link to this help context, so a change here moves both links.
constexpr int SelectingTracksTopic = 5;
// AddLink sets this dynamic property on its buttons. changeEvent passes over a tool button without
// it, which therefore keeps its own colours.
constexpr const char* LinkProperty = "helpLink";

/// A link keeps the colour that it was given, so each change of palette gives it the new one.
void TintAsLink(QWidget* fLink, const QPalette& fPalette)
{
    // A fresh palette has no role set explicitly, so the link overrides ButtonText and goes on
    // inheriting the other roles from its parents.
    QPalette colors;
    colors.setColor(QPalette::ButtonText, fPalette.color(QPalette::Link));
    fLink->setPalette(colors);
}

} // namespace

void OpenTutorial(const QString& fName)
{
    OpenServicePage("tutorials//" + fName);
}

THelpFrame::THelpFrame(TProgram fProgram) : oProgram(fProgram)
{
    auto* page = new QWidget;
    oLayout = new QVBoxLayout(page);
    // Without the alignment, a page shorter than the window would have its rows spread over the
    // whole height.
    oLayout->setAlignment(Qt::AlignTop);
    oLayout->setSpacing(3);
    // The scroll area takes ownership of the page here. The layout has to be installed before this
    // call, or the page would not show.
    setWidget(page);
    // The page takes the width of the viewport, which is what makes the labels wrap and lets the
    // frame do without a horizontal bar.
    setWidgetResizable(true);
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void THelpFrame::changeEvent(QEvent* fEvent)
{
    QScrollArea::changeEvent(fEvent);
    // widget() is null until the constructor has handed over the page. The search below is
    // recursive, so it also reaches links on pages nested in tabs. Tinting sends a palette event
    // to the button and not to this frame, so the handler does not set itself off again.
    if (fEvent->type() == QEvent::PaletteChange && widget()) {
        for (QToolButton* link : widget()->findChildren<QToolButton*>()) {
            if (link->property(LinkProperty).toBool())
                TintAsLink(link, palette());
        }
    }
}

QLabel* THelpFrame::AddText(const QString& fText)
{
    auto* label = new QLabel(fText);
    // Plain text keeps a "<" in a caption or translation from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    oLayout->addWidget(label);
    return label;
}

void THelpFrame::AddHeading(const QString& fText)
{
    // In an empty layout the heading starts right at the top: "Load data" gets no gap, while "Pick
    // a Flavor" gets one.
    if (!oLayout->isEmpty())
        oLayout->addSpacing(10);
    QFont bold = font();
    bold.setBold(true);
    AddText(fText)->setFont(bold);
}

void THelpFrame::AddLink(const QString& fName, const QString& fCaption, const QString& fIcon,
                         std::function<void()> fHandler)
{
    QToolButton* link = CommandButton(AddCommand(this, {fName, fCaption, fIcon}, std::move(fHandler)));
    link->setProperty(LinkProperty, true);
    // The first tint has to be made by hand, because changeEvent runs only when a palette changes
    // later.
    TintAsLink(link, palette());
    link->setCursor(Qt::PointingHandCursor);
    link->setMinimumWidth(1); // a long caption is shortened rather than widening the page
    // Left alignment keeps the button at the width of its caption instead of stretching it across
    // the page.
    oLayout->addWidget(link, 0, Qt::AlignLeft);
}

void THelpFrame::AddTopic(const QString& fName, const QString& fCaption, int fContext)
{
    // The handler reads oProgram when clicked, so it depends on this frame still being alive.
    AddLink(fName, fCaption, "help-contents", [this, fContext] { OpenHelp(oProgram, fContext); });
}

void THelpFrame::AddVideo(const QString& fName, const QString& fCaption, const QString& fTutorial)
{
    // The name is tested on the click and not here, so a video without one still gets a visible
    // link. "ButFlavorVideo1" passes no name and shows the message; "ButtBasics" opens
    // "audiobasics".
    AddLink(fName, fCaption, "media-playback-start", [fTutorial] {
        if (fTutorial.isEmpty())
            ShowInformationBox(tr("We are sorry, this Web tutorial is under construction"));
        else
            OpenTutorial(fTutorial);
    });
}

// The program decides the first step and the last topic; what lies between is the same for both.
THowToPrequFrame::THowToPrequFrame(TProgram fProgram) : THelpFrame(fProgram)
{
    const bool isRipper = fProgram == TProgram::Ripper;
    AddHeading(tr("1) Load data"));
    if (isRipper) {
        AddText(tr("Put a CD into the drive and click \"Load tracks\". Tags that you saved for this CD come back."));
        AddVideo("ButtRippingBasics", tr("Video \"Ripping basics\""), "rippingbasics");
    } else {
        AddText(tr(
            "Click \"Scan music folders\", or drop folders on this window. Each change that you make is written into the files at once; \"Undo\" takes back the last one."));
    }
    AddVideo("ButtBasics", tr("Video: Computer audio basics"), "audiobasics");

    AddHeading(tr("2) Pick a \"Flavor\": Classical, Jazz or..."));
    AddText(tr(
        "The flavor decides which periods, genres and instruments are offered, and which reference data is used. Choose it in the File menu."));
    AddTopic("FlavorHelp1", tr("More on flavors"), 31);
    AddVideo("ButFlavorVideo1", tr("Video tutorial on \"Flavors\""));

    AddHeading(tr("3) Identify CD with the Internet (External data sources)"));
    AddText(tr(
        "Select the tracks of one CD in their order, open a source's page and click \"Get data\". Pick the album, then click \"Update tags\"."));
    AddTopic("DsHelp1", tr("How to select tracks on the grid"), SelectingTracksTopic);
    AddTopic("DsHelp2", tr("a) FreeDB"), 40);
    AddVideo("ButtFreeDB", tr("Video tutorial on \"FreeDB\""));
    AddTopic("DsHelp3", tr("b) Amazon"), 52);
    AddVideo("ButtAmazon", tr("Video tutorial on \"Amazon\""));
    // Both branches are lettered "c)", so the list reads a, b, c in either program.
    if (isRipper)
        AddTopic("LbHelpClipBoard", tr("c) Clipboard"), 54);
    else
        AddTopic("DsHelp4", tr("c) Files tagged beforehand with another ripper"), 77);
}

// The text is the same for both programs; fProgram matters only for the help that the topics open.
// The section numbers are part of the translated headings, so a section put in between means
// renumbering those after it.
THowToToolsFrame::THowToToolsFrame(TProgram fProgram) : THelpFrame(fProgram)
{
    AddText(tr("Each tool works on the selected tracks."));
    AddTopic("TrackHelp1", tr("How to select tracks on the grid"), SelectingTracksTopic);

    AddHeading(tr("1) Text processing utility"));
    AddText(tr("Replace, remove or move text in many tracks at once, with a preview. Rules can be saved for later."));
    AddTopic("TxtProcHelp1", tr("Help on \"Text processing\""), 97);
    AddVideo("ButtTextProc", tr("Video tutorial on \"Text processing\""));

    AddHeading(tr("2) Manual edit"));
    AddText(tr(
        "Double-click a track to edit it. With several tracks selected, only the fields that you tick are changed."));
    AddTopic("ManHelp2", tr("Help on \"Manual edit\""), 58);
    AddVideo("Butwebshare", tr("Video \"How to use previous data from the player or tagger\""), "datasharing");

    AddHeading(tr("3) Quorlin Clean"));
    AddText(tr(
        "Gives composers, performers and compositions one spelling throughout your collection. The icons in the grid show what was found."));
    AddTopic("CleanHelp2", tr("Help on \"Quorlin Clean\" Part 1"), 98);
    AddTopic("CleanHelp3", tr("Help on \"Quorlin Clean compositions\" Part 2"), 100);
    AddTopic("CleanHelp5", tr("Help on \"Quorlin Clean settings and parameters\""), 100);
    AddVideo("ButtClean", tr("Video tutorial on \"Quorlin Clean\""));
    AddVideo("ButtCleanCompo", tr("Video tutorial on \"Quorlin Clean\" for compositions"));

    AddHeading(tr("4) Tools to build the \"Composition\" tag"));
    AddText(tr(
        "Right-click the grid to copy the title, or its beginning, into the composition, and to add the composer or the performers to it."));
    AddTopic("CompoHelp1", tr("Help on building \"Composition\""), 95);

    AddHeading(tr("5) \"Proper\" capitalization"));
    AddText(tr("Mends fields that were typed all in capitals, or without any."));
}

} // namespace quorlin
