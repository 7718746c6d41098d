/*
 * Joins the player, the queue's grid and the displays of the playing track. State changes of the
 * player arrive in ShowState, which refreshes the cover, the track's details, the transport and
 * the mini player, and ends in ShowSummary; a change of the queue alone goes straight to
 * ShowSummary. Settings such as the flavor, the lines and the delimiters are stored first and then
 * shown through ShowFormat or ShowState. The menus have to be built before ShowFormat runs,
 * because it ticks an action in one of them.
 */
#include "player/ui/queue/UPlayerFrame.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMessageService.h"
#include "foundation/UMyDates.h"
#include "foundation/UMySysutils.h"
#include "foundation/UPrograms.h"
#include "platform/desktop/ULanguage.h"
#include "platform/desktop/UProcesses.h"
#include "platform/widgets/grid/UGridNavigatorClass.h"
#include "player/queue/UExternalPlayer.h"
#include "player/queue/UPlaylists.h"
#include "player/ui/queue/UPayingQConfigForm.h"
#include "tagio/UTaggerClass.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QMenu>
#include <QSplitter>

namespace quorlin {

// The initializers run in the order of the header's declarations. Control comes before BarPlayer,
// which borrows its actions, and Texts comes before Control, which keeps a reference to it.
TPlayerFrame::TPlayerFrame(TPlayer& fPlayer, TTagger& fTagger, QWidget* fParent)
    : QWidget(fParent), Grid(new TQueueGrid(fPlayer)), Control(new TPlayerControlFrame(fPlayer, Texts, this)),
      TrackInfo(new TTrackInfoFrame(Texts)),
      BarPlayer(std::make_unique<TBarPlayerForm>(
          QList{Control->acStop, Control->acPrev, Control->acPause, Control->acPlay, Control->acNext})),
      Playlists(fPlayer, this), oPlayer(fPlayer),
      oTagger(fTagger), oLinesRecord{*ReadLineSetting({}, ecdclassical), *ReadLineSetting({}, ecdjazz)},
      oSplitter(new QSplitter(Qt::Vertical)), oCoverSplitter(new QSplitter), oCover(new TCoverPicture(Qt::AlignTop)),
      oStatus(new QLabel), oDuration(new QLabel)
{
    setObjectName("PlayerFrame1");
    oStatus->setObjectName("LbStatus");
    oStatus->setTextFormat(Qt::PlainText);
    oDuration->setObjectName("LbDuration");
    oDuration->setAlignment(Qt::AlignRight);
    // Ignoring the width hint keeps a long duration text from forcing the panel wider.
    oDuration->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* summary = new QHBoxLayout;
    summary->setContentsMargins(6, 0, 6, 2);
    summary->addWidget(oStatus);
    summary->addWidget(oDuration, 1);

    auto* queue = new QWidget;
    auto* column = new QVBoxLayout(queue);
    column->setContentsMargins({});
    column->setSpacing(2);
    column->addWidget(BuildCommandBar());
    column->addWidget(Grid, 1);
    column->addWidget(new TGridNavigator(*Grid));
    column->addLayout(summary);
    oSplitter->addWidget(queue);
    oSplitter->addWidget(BuildTrackBox());
    oSplitter->setStretchFactor(0, 1);
    oSplitter->setChildrenCollapsible(false);
    // Remembers the height chosen with the handle, so that ShowState can give it back after the
    // box was hidden.
    connect(oSplitter, &QSplitter::splitterMoved, this, [this] { oTrackBoxSize.setHeight(oTrackBox->height()); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(oSplitter);
    BuildContextMenu();

    connect(&fPlayer, &TPlayer::StateChanged, this, &TPlayerFrame::ShowState);
    connect(&fPlayer.Queue, &TPlayingQueue::Changed, this, &TPlayerFrame::ShowSummary);
    OnLanguageChange(this, [this] { ShowSummary(); });
    // Comes last: it needs oFormatMenu from BuildContextMenu and oTrackBox from BuildTrackBox,
    // both null until then. Its call of ShowState also fills the displays for the first time.
    ShowFormat(fPlayer.Flavor);
}

QWidget* TPlayerFrame::BuildTrackBox()
{
    oCoverSplitter->addWidget(oCover);
    oCoverSplitter->addWidget(TrackInfo);
    oCoverSplitter->setStretchFactor(1, 1);
    oCoverSplitter->setHandleWidth(10);
    oCoverSplitter->setCollapsible(0, false);
    connect(oCoverSplitter, &QSplitter::splitterMoved, this, [this] { oTrackBoxSize.setWidth(oCover->width()); });
    oTrackBox = new QWidget;
    auto* layout = new QVBoxLayout(oTrackBox);
    layout->setContentsMargins(6, 4, 0, 0);
    layout->addWidget(oCoverSplitter);
    return oTrackBox;
}

// A width or height of zero or less keeps the stored one. With 140 x 290 stored, a call with 200 x
// 0 gives 200 x 290; in a panel of 800 x 900 the cover then gets 200 and the track's details 600,
// while the queue gets 610 and the box 290. The lower bound of 1 holds when the panel is smaller
// than the box.
void TPlayerFrame::SetTrackBoxSize(QSize fSize)
{
    if (fSize.width() > 0)
        oTrackBoxSize.setWidth(fSize.width());
    if (fSize.height() > 0)
        oTrackBoxSize.setHeight(fSize.height());
    // The parts that stretch take what is left.
    oCoverSplitter->setSizes({oTrackBoxSize.width(), std::max(1, width() - oTrackBoxSize.width())});
    oSplitter->setSizes({std::max(1, height() - oTrackBoxSize.height()), oTrackBoxSize.height()});
}

void TPlayerFrame::OnShow()
{
    if (const QString file = ComputeLastPlayFileName(); QFileInfo::exists(file))
        oPlayer.LoadPlayList(file, true);
}

void TPlayerFrame::Onclose()
{
    oPlayer.Stop();
    BarPlayer->hide();
    // The same file is read back by OnShow. A failure is told, but does not stop the closing.
    if (const QString file = ComputeLastPlayFileName(); !oPlayer.SavePlayList(file))
        ShowWarningBox(file + '\n' + TPlayer::tr("Could not be saved"));
}

void TPlayerFrame::LoadListAndplay(bool fForceRestart)
{
    if (fForceRestart)
        oPlayer.PlayFirstTrack();
    else if (!oPlayer.IsPlayingState())
        oPlayer.PlayCurrentTrack();
}

void TPlayerFrame::SendToExternalPlayer()
{
    // The qualified name below is needed: inside this method the plain name finds the method
    // itself, which hides the free function.
    if (Playlists.CheckQueueHasTracks())
        quorlin::SendToExternalPlayer(oPlayer, ExternalPlayer);
}

void TPlayerFrame::EditDisplay()
{
    TPayingQConfigForm form(this, oLinesRecord, oPlayer.Flavor);
    if (form.ShowModal() != mrYes)
        return;
    oLinesRecord = form.GetControls();
    ShowFormat(oPlayer.Flavor);
}

void TPlayerFrame::SetFlavor(const QString& fCaption)
{
    // The flavor's file keeps its English name in every language.
    const QStringList classical{"Classical", TDMTransQuorlin::strgsClassical()};
    // Matches the English or the translated name in any case, so "CLASSICAL" is the classical
    // flavor; an empty or unknown caption falls to ecdjazz.
    ShowFormat(classical.contains(fCaption, Qt::CaseInsensitive) ? ecdclassical : ecdjazz);
}

void TPlayerFrame::SetLines(TEnumflavor fFlavor, const QString& fText)
{
    // Text that cannot be read leaves the lines of that flavor as they were.
    oLinesRecord[fFlavor] = ReadLineSetting(fText, fFlavor).value_or(oLinesRecord[fFlavor]);
    ShowFormat(oPlayer.Flavor);
}

// Grouping depends on the first line, which changes with the flavor, so the grid is ungrouped
// before the switch and grouped again by the new line. If the new format cannot be grouped, Group
// says so and the grid stays ungrouped.
void TPlayerFrame::ShowFormat(TEnumflavor fFlavor)
{
    const bool wasGrouped = Grid->IsGrouped();
    Grid->Ungroup();
    oPlayer.Flavor = fFlavor;
    // The flavor's value serves as the position in the menu, so the two format items must stay
    // first there, in the order of the enumeration.
    oFormatMenu->actions().at(fFlavor)->setChecked(true);
    Grid->SetLines(oLinesRecord[fFlavor]);
    if (wasGrouped)
        Grid->Group();
    ShowState();
}

void TPlayerFrame::SetDelimiters(const QString& fPerformer, const QString& fComposer)
{
    // Control reads its texts through a reference to this object, so changing the fields is
    // enough; ShowState then redraws.
    Texts.PerformerDelimiter = fPerformer;
    Texts.ComposerDelimiter = fComposer;
    ShowState();
}

void TPlayerFrame::SetFontSize(int fPoints)
{
    // Starts from the panel's own font, so just the size differs. Qt wants a point size above 0.
    QFont sized = font();
    sized.setPointSize(fPoints);
    Grid->setFont(sized);
    TrackInfo->setFont(sized);
}

void TPlayerFrame::ShowState()
{
    const TTrackRecNo& track = oPlayer.PlayingTrackInfo();
    const bool active = oPlayer.IsPlayingState();
    // Looks for a cover just when the track changes. With 0 stored and track 7 playing, 7 is
    // stored and the cover loaded; the next signal for track 7 finds them equal and skips the
    // search.
    if (std::exchange(oCoverRecNo, track.RecNo) != track.RecNo) {
        const QImage cover = active ? FindTrackCover(track) : QImage();
        oCover->SetCover(cover);
        BarPlayer->ImCover->SetCover(cover);
    }
    TrackInfo->Post(track);
    // True when the box is hidden though a track is active, or shown though none is. isHidden is
    // asked because isVisible would also be false while the window itself is not shown yet. The
    // splitter has shared out the space anew, hence the stored size is applied again.
    if (oTrackBox->isHidden() == active) {
        oTrackBox->setVisible(active);
        SetTrackBoxSize(oTrackBoxSize);
    }
    Control->DisplayCurrentTrackInfo();
    BarPlayer->SetTrackInfo(active ? TTrackTexts::Marquee(track, oPlayer.Flavor) : QString());
    BarPlayer->SetScrolling(oPlayer.State() == bspPlaying);
    ShowSummary();
}

void TPlayerFrame::ShowSummary()
{
    // An empty queue says so in the grid itself, once; tracks whose length is unknown add nothing, so a queue of them
    // alone has no length to tell, which is not to say that it is empty.
    const bool empty = oPlayer.Queue.Count() == 0;
    oStatus->setText(empty ? QString() : oPlayer.Status());
    const qint64 duration = empty ? 0 : oPlayer.Queue.ComputeDuration();
    oDuration->setText(empty ? QString() : duration > 0 ? DurationToWords(duration) : tr("Length unknown"));
}

void TPlayerFrame::AssignRating(const QString& fRating)
{
    if (oPlayer.Queue.Count() == 0)
        return;
    const QString path = oPlayer.Queue.Rows()[oPlayer.Queue.Cursor()].FilePath;
    if (!QFileInfo(path).isFile())
        return ShowInformationBox(path + '\n' + TDMTrans::strgsNotfound());
    // The file comes first: if its tag cannot be written, the queue and the database keep the old
    // rating too. An empty rating is how the menu asks for deletion.
    if (!oTagger.SetRating(path, fRating))
        return;
    oPlayer.Queue.SetRating(path, fRating);
    if (CB_UpDateRatingInDB)
        CB_UpDateRatingInDB(path, fRating);
}

void TPlayerFrame::OpenPath()
{
    const TPlayingQueue& queue = oPlayer.Queue;
    // An empty queue ends here without a message; the box is for a folder that could not be
    // opened.
    if (queue.Count() > 0 && !OpenFolderOrTell(ExtractFilePath(queue.Rows()[queue.Cursor()].FilePath)))
        ShowInformationBox(tr("The path does not exist"));
}

} // namespace quorlin
