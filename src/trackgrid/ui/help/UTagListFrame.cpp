/*
 * Builds a check list with a row for each tag: a bold caption, a three-state box, a word of advice
 * and, where there is a topic, a help link. The common fields stand on the page itself, the
 * classical and the other ones on two tabs. All rows are written through oLayout, which the
 * constructor points at a tab's own layout while that tab is being filled. The state of the list
 * lives in the boxes themselves.
 */
#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "platform/desktop/ULanguage.h"
#include "trackgrid/ui/help/UHelpFrames.h"

#include <QScopedValueRollback>
#include <QTabWidget>

namespace quorlin {

TTagListFrame::TTagListFrame(TProgram fProgram, const TTagListHelpArray& fTopics) : THelpFrame(fProgram)
{
    AddText(tr("A check list for the album that you are working on."));
    // The boxes are looked up on the click, so the link can come before them and still reach those
    // on both tabs. The partial state reads "Not done".
    AddLink("ButtReset", tr("Reset list"), "edit-reset", [this] {
        for (QCheckBox* box : findChildren<QCheckBox*>())
            box->setCheckState(Qt::PartiallyChecked);
    });
    AddHeading(tr("Fields to edit first (at the indiv. CD level)"));
    AddCommonFields(fTopics);

    auto* styles = new QTabWidget;
    oLayout->addSpacing(10);
    oLayout->addWidget(styles);
    const auto addPage = [&](const QString& fCaption, auto fAddFields) {
        auto* page = new QWidget;
        // AddField and AddText append to oLayout, so it is swapped for the page's layout during
        // this call. The rollback puts the outer one back on return; without it, the next tab's
        // rows and the tutorial links below would land inside this tab.
        const QScopedValueRollback<QBoxLayout*> outer(oLayout, new QVBoxLayout(page));
        oLayout->setAlignment(Qt::AlignTop);
        oLayout->setSpacing(3);
        std::invoke(fAddFields, this, fTopics);
        styles->addTab(page, fCaption);
    };
    addPage(TDMTransQuorlin::strgsClassical(), &TTagListFrame::AddClassicalFields);
    addPage(tr("Other styles"), &TTagListFrame::AddOtherFields);

    // The tagger gets "tagger1" to "tagger3", the ripper "ripper1" to "ripper3". The last link is
    // "ripper4" for both.
    const QString series = fProgram == TProgram::Tagger ? "tagger" : "ripper";
    AddHeading(tr("Web tutorial"));
    AddVideo("ButStart", tr("Getting started"), series + '1');
    AddVideo("ButSrc", tr("Data sources"), series + '2');
    AddVideo("ButAdv", tr("Advanced tools"), series + '3');
    AddVideo("ButTag", tr("Tagging a classical CD"), "ripper4");
}

// fPanel keeps the object names apart where a tag appears on two tabs: etArtist gives one name
// that starts with "chkClassical" and another that starts with "chkOther".
void TTagListFrame::AddField(const QString& fPanel, TEnumTags fTag, const QString& fText, int fContext)
{
    auto* name = new QLabel(TagCaption(fTag));
    name->setTextFormat(Qt::PlainText); // the caption of a custom field is the user's text
    QFont bold = font();
    bold.setBold(true);
    name->setFont(bold);
    name->setWordWrap(true);

    auto* box = new QCheckBox;
    box->setObjectName("chk" + fPanel + EnumTagsTostring(fTag, false));
    box->setAccessibleName(TagCaption(fTag));
    // Setting the partial state also makes the box tristate, so clicks lead through all three
    // states, from "Not done" to checked, then to unchecked.
    box->setCheckState(Qt::PartiallyChecked);
    const auto showState = [box] {
        // The order must follow the values of Qt::CheckState, which serve as the index: unchecked
        // is 0 and gives "No need", partial is 1, checked is 2. The words are fetched on each
        // call, so a change of language shows at once.
        const QString states[] = {tr("No need"), tr("Not done"), TDMTrans::strgsYes()};
        box->setText(TDMTrans::strgsLabelled(TDMTrans::strgsEdited(), states[box->checkState()]));
    };
    // With the box as context, the connection ends with it, and the captured pointer is not used
    // afterwards.
    connect(box, &QCheckBox::stateChanged, box, showState);
    OnLanguageChange(box, showState);

    auto* line = new QHBoxLayout;
    // The stretch gives the caption all the spare width and pushes the boxes to the right edge.
    line->addWidget(name, 1);
    line->addWidget(box);
    oLayout->addSpacing(5);
    oLayout->addLayout(line);
    AddText(fText);
    if (fContext != 0)
        AddTopic("Help" + fPanel + EnumTagsTostring(fTag, false), tr("More"), fContext);
}

// Only the track count and the cover pass a topic here; should its entry in fTopics be 0, AddField
// leaves the link out as for the others.
void TTagListFrame::AddCommonFields(const TTagListHelpArray& fTopics)
{
    const QString panel = "Common";
    AddField(panel, etAlbum, tr("The same on all tracks of the CD."));
    AddField(panel, etTrackNumber, tr("Decides the order in which the tracks are played."));
    AddField(panel, etTrackCount, tr("The number of tracks on the CD."), fTopics[ehTrackCount]);
    AddField(panel, etCDNumber, tr("Keeps the discs of a box set in order."));
    AddField(panel, etYear, tr("When the music was recorded."));
    AddField(panel, etPublisher, tr("The record label."));
    AddField(panel, etPictureFileName, tr("The cover, as a picture file or embedded in the tracks."),
             fTopics[ehAlbumCover]);
}

void TTagListFrame::AddClassicalFields(const TTagListHelpArray& fTopics)
{
    const QString panel = "Classical";
    AddField(panel, etComposer, tr("Last name first. Quorlin Clean finds the full name and the period."));
    AddField(panel, etComposition, tr("The whole work, the same on all its movements."), fTopics[ehComposition]);
    AddField(panel, etTitle, tr("The movement or the piece."));
    AddField(panel, etAlbumArtists, tr("Soloists, ensembles and conductor, one to a line."), fTopics[ehAlbumArtist]);
    AddField(panel, etArtist, tr("The name that other players list the track under."));
    AddField(panel, etGenre, tr("The form of the work: symphony, sonata, opera."));
    AddField(panel, etEpoque, tr("Baroque, Classical, Romantic and so on."));
    AddField(panel, etInstruments, tr("The leading instruments or voices."));
    AddField(panel, etGrouping, tr("A series or a collection of your own."));
}

// Several tags come back from the classical tab with other advice. The album artists share their
// topic with that tab, whereas the artist has a topic only here.
void TTagListFrame::AddOtherFields(const TTagListHelpArray& fTopics)
{
    const QString panel = "Other";
    AddField(panel, etArtist, tr("The leader or the band."), fTopics[ehOArtists]);
    AddField(panel, etTitle, tr("The name of the tune."));
    AddField(panel, etAlbumArtists, tr("The musicians, one to a line."), fTopics[ehAlbumArtist]);
    AddField(panel, etComposer, tr("Who wrote the tune."));
    AddField(panel, etGenre, tr("The broad kind of music."));
    AddField(panel, etEpoque, tr("Swing, Bebop, Fusion and so on."));
    AddField(panel, etInstruments, tr("The leading instruments or voices."));
}

} // namespace quorlin
