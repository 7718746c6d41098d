/*
 * Drives a player through transport commands, a loop choice and a position bar, and shows what it
 * is playing. Commands go straight to the player; its StateChanged signal leads to ShowState,
 * which sets what is enabled, starts or stops the timer and refreshes times and caption. While a
 * track runs, each tick polls the player and moves the bar. The bar both shows the position and
 * seeks, so the two directions have to be kept apart.
 */
#include "player/ui/queue/UPlayerControlFrame.h"

#include "foundation/ui/UCommands.h"
#include "platform/desktop/ULanguage.h"
#include "platform/widgets/UBusyGuard.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTextDocument>

namespace quorlin {

namespace {

constexpr std::chrono::milliseconds PollInterval{600};

// A slider that jumps to the point clicked and can be dragged on from there.
class TTrackBar : public QSlider
{
public:
    TTrackBar() : QSlider(Qt::Horizontal) {}

protected:
    void mousePressEvent(QMouseEvent* fEvent) override
    {
        if (fEvent->button() == Qt::LeftButton) {
            // With the handle under the pointer, the press begins a drag instead of paging.
            QStyleOptionSlider option;
            initStyleOption(&option);
            const int handle =
                style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).width();
            // Must come before the new position is set: only a slider that is down reports the
            // change through sliderMoved, which gives the preview of the time.
            setSliderDown(true);
            // Centres the handle on the pointer. With a width of 210, a handle of 10 and a maximum
            // of 100, a click at 105 gives 100 out of 200, hence 50. Clicks within half a handle
            // of either end yield 0 or the maximum.
            setSliderPosition(
                QStyle::sliderValueFromPosition(0, maximum(), fEvent->pos().x() - handle / 2, width() - handle));
        }
        QSlider::mousePressEvent(fEvent);
    }

    void mouseReleaseEvent(QMouseEvent* fEvent) override
    {
        QSlider::mouseReleaseEvent(fEvent);
        // The base class lifts the handle only if it took the press as one on the handle. This
        // ends the drag in the other cases too, and has no effect if it is already over.
        setSliderDown(false);
    }
};

/// The playing track, in the room that the transport leaves it. Long names go on over the lines that the caption has
/// room for; names too long even for those fade out at its end, rather than stopping short in the middle of a letter.
class TTrackCaption : public QLabel
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QTextDocument text;
        text.setDocumentMargin(0);
        text.setDefaultFont(font());
        text.setHtml(this->text());
        text.setTextWidth(contentsRect().width());
        // A text too tall when wrapped is laid out again without wrapping, which lets it run past
        // the right edge and into the fade below.
        if (text.size().height() > contentsRect().height())
            text.setTextWidth(-1);
        // The text is drawn on a transparent picture first, because the fade erases what it covers
        // and would take the widget's background with it. The picture is sized in device pixels to
        // stay sharp on scaled screens.
        QPixmap picture(size() * devicePixelRatioF());
        picture.setDevicePixelRatio(devicePixelRatioF());
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.translate(contentsRect().left(), (height() - text.size().height()) / 2);
        QAbstractTextDocumentLayout::PaintContext colours;
        colours.palette = palette();
        // The document draws with the Text role, while a label has a foreground role of its own.
        colours.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
        text.documentLayout()->draw(&painter, colours);
        // The fade is measured from the widget's edges, not from the shifted text.
        painter.resetTransform();
        constexpr int fade = 28;
        if (text.idealWidth() > contentsRect().width() && width() > fade) {
            // Keeps what is already drawn in proportion to the gradient's opacity. In a caption
            // 300 wide, the text is whole at 272 and gone at 300.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            QLinearGradient edge(width() - fade, 0, width(), 0);
            edge.setColorAt(0, Qt::black);
            edge.setColorAt(1, Qt::transparent);
            painter.fillRect(QRect(width() - fade, 0, fade, height()), edge);
        }
        painter.end();
        QPainter(this).drawPixmap(0, 0, picture);
    }
};

QLabel* NamedLabel(const char* fName)
{
    auto* label = new QLabel;
    label->setObjectName(fName);
    return label;
}

/// The transport stays usable while the library works.
QAction* TransportCommand(QWidget* fOwner, TCommand fCommand, std::function<void()> fHandler)
{
    fCommand.WhileBusy = true;
    return AddCommand(fOwner, fCommand, std::move(fHandler));
}

} // namespace

QSlider* CreateTrackBar(const QString& fName, const QString& fCaption, int fMaximum)
{
    auto* bar = new TTrackBar;
    bar->setObjectName(fName);
    bar->setAccessibleName(fCaption);
    bar->setRange(0, fMaximum);
    // The bar can be reached with the Tab key, but a click on it leaves the focus where it was.
    bar->setFocusPolicy(Qt::TabFocus);
    AllowWhileBusy(*bar);
    return bar;
}

// The play command looks up CB_Play each time it is triggered, so a handler set after construction
// still replaces the default of playing the current track.
TPlayerControlFrame::TPlayerControlFrame(TPlayer& fPlayer, const TTrackTexts& fTexts, QWidget* fParent)
    : QWidget(fParent), acPlay(TransportCommand(this, {"acPlay", tr("Play"), "media-playback-start", {}, {"Ctrl+P"}},
                                                [this] { CB_Play ? CB_Play() : oPlayer.PlayCurrentTrack(); })),
      acPause(TransportCommand(this, {"acPause", tr("Pause"), "media-playback-pause", {}, {"Ctrl+U"}, false},
                               [this] { oPlayer.TogglePause(); })),
      acStop(TransportCommand(this, {"acStop", tr("Stop"), "media-playback-stop", {}, {"Ctrl+S"}},
                              [this] { oPlayer.Stop(); })),
      acPrev(TransportCommand(this, {"acPrev", tr("Previous track"), "media-skip-backward", {}, {"Ctrl+R"}},
                              [this] { oPlayer.PlayPreviousTrackInList(); })),
      acNext(TransportCommand(this, {"acNext", tr("Next track"), "media-skip-forward", {}, {"Ctrl+N"}},
                              [this] { oPlayer.PlayNextTrackInList(); })),
      acRewind(
          TransportCommand(this, {"acRewind", tr("Rewind"), "media-seek-backward"}, [this] { oPlayer.JumpBack(); })),
      acForward(TransportCommand(this, {"acForward", tr("Fast forward"), "media-seek-forward"},
                                 [this] { oPlayer.JumpFront(); })),
      RgLoop(new QComboBox), oPlayer(fPlayer), oTexts(fTexts), oDescription(new TTrackCaption),
      oRunningTime(NamedLabel("LbRunningTime")), oDurationTime(NamedLabel("LbDurationTime")),
      oBar(CreateTrackBar("pbar", tr("Position in the track"), 100))
{
    setObjectName("PlayerControlFrame1");
    oDescription->setObjectName("LbCurrentSelection");
    RgLoop->setObjectName("RgLoop");
    RgLoop->setToolTip(tr("What follows the end of a track"));
    RgLoop->setAccessibleName(RgLoop->toolTip());
    RgLoop->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    RgLoop->addItems({tr("Play list"), tr("Loop list"), tr("Loop one"), tr("One & stop")});
    AllowWhileBusy(*RgLoop);
    // Connected after the items are added, since filling an empty box selects its first entry and
    // would overwrite LoopType. The index is cast as it stands, so the entries must keep the order
    // of TenumLoop; -1, for no selection, counts as 0.
    connect(RgLoop, &QComboBox::currentIndexChanged, this,
            [this](int fIndex) { oPlayer.LoopType = static_cast<TenumLoop>(std::max(0, fIndex)); });

    // Long names are cut off, and neither widen the window nor make the bar jump.
    oDescription->setTextFormat(Qt::RichText);
    oDescription->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    oDescription->setFixedHeight(3 * (fontMetrics().lineSpacing() + 1));
    // Holds valueChanged back until the handle is let go, so a drag seeks once at its end and not
    // at every step.
    oBar->setTracking(false);
    oBar->setMinimumWidth(80);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(12, 2, 12, 2);
    layout->addWidget(oDescription, 0, 0);
    layout->addWidget(oRunningTime, 0, 1);
    layout->addWidget(oBar, 0, 2);
    layout->addWidget(oDurationTime, 0, 3);
    layout->addWidget(RgLoop, 0, 4);
    layout->setColumnStretch(0, 3);
    // The names need the room more than the position bar does.
    layout->setColumnStretch(2, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // During a drag the caption shows the time under the handle; sliderReleased brings the track's
    // description back, and valueChanged then does the seeking. Arrow keys change the value
    // without a drag and seek at once.
    connect(oBar, &QSlider::sliderMoved, this, [this](int fPercent) {
        oDescription->setText(tr("Seeking time") + ": " + oPlayer.Output().DisplayFractionDurationTime(fPercent));
    });
    connect(oBar, &QSlider::sliderReleased, this, &TPlayerControlFrame::DisplayCurrentTrackInfo);
    connect(oBar, &QSlider::valueChanged, this,
            [this](int fPercent) { oPlayer.Output().SetCompletionRatio(fPercent); });
    oTimer.setInterval(PollInterval);
    connect(&oTimer, &QTimer::timeout, this, [this] {
        oPlayer.Poll();
        ShowTimes();
    });
    connect(&fPlayer, &TPlayer::StateChanged, this, &TPlayerControlFrame::ShowState);
    OnLanguageChange(this, [this] { ShowState(); });
}

// When stopped, only Play can be used; when running, everything but Play. When paused, Pause stays
// enabled and checked so that it can resume, beside Stop, while skipping and seeking are off.
void TPlayerControlFrame::ShowState()
{
    const bool active = oPlayer.IsPlayingState();
    const bool running = active && oPlayer.State() != bspPaused;
    running ? oTimer.start() : oTimer.stop();
    acPlay->setEnabled(!active);
    acStop->setEnabled(active);
    acPause->setEnabled(active);
    acPause->setChecked(active && !running);
    for (QAction* action : {acPrev, acNext, acRewind, acForward})
        action->setEnabled(running);
    oBar->setEnabled(running);
    // Needed here as well as on the timer, which has just been stopped if the track ended; this
    // call sets the times and the bar back to zero.
    ShowTimes();
    DisplayCurrentTrackInfo();
}

void TPlayerControlFrame::ShowTimes()
{
    // Leaves the handle to the user during a drag; a later tick or state change catches up.
    if (oBar->isSliderDown())
        return;
    const bool active = oPlayer.IsPlayingState();
    TBassPlayer& output = oPlayer.Output();
    oRunningTime->setText(active ? output.DisplayRunningTime() : "00:00");
    oDurationTime->setText(active ? output.DisplayDurationTime() : "00:00");
    // Without this, setValue would emit valueChanged and seek. The bar holds whole percents, 3
    // seconds each in a five-minute track, so showing the position would keep shifting the
    // playback.
    const QSignalBlocker isNoSeek(oBar);
    oBar->setValue(active ? output.CompletionRatio() : 0);
}

void TPlayerControlFrame::DisplayCurrentTrackInfo()
{
    // Long names are cut off where the transport ends; its tip holds the whole of them.
    const QString description =
        oPlayer.IsPlayingState() ? oTexts.Description(oPlayer.PlayingTrackInfo(), oPlayer.Flavor) : QString();
    oDescription->setText(description);
    // An empty description stays empty, because the surrounding markup alone would bring up a
    // blank tip.
    oDescription->setToolTip(description.isEmpty() ? description
                                                   : "<p style=\"white-space: nowrap\">" + description + "</p>");
}

} // namespace quorlin
