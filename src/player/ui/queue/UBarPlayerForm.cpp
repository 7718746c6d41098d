/*
 * Lays out a small window that stays on top: a column of transport buttons, a cover and one line
 * of scrolling text. The buttons show actions passed in by the caller, to which the form adds its
 * own way back, reported by signal. A timer scrolls the text while that is asked for and the
 * window is visible; the show and hide events start and stop it.
 */
#include "player/ui/queue/UBarPlayerForm.h"

#include "foundation/ui/UCommands.h"
#include "platform/widgets/USkins.h"
#include "player/ui/queue/UTrackInfoFrame.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QToolButton>
#include <QWindow>

namespace quorlin {

TBarPlayerForm::TBarPlayerForm(const QList<QAction*>& fTransport)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ImCover(new TCoverPicture(Qt::AlignCenter)), oMarquee(new QLabel)
{
    setObjectName("BarPlayerForm");
    setWindowTitle(tr("Mini player"));
    oMarquee->setObjectName("lblMarquee");
    oMarquee->setTextFormat(Qt::PlainText);
    // Keeps the length of the text out of the size hint, from which the window's fixed size is
    // taken below.
    oMarquee->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    ImCover->setFixedSize(164, 164);

    QAction* back = AddCommand(
        this, {.Name = "ButtBack", .Caption = tr("Back to the main window"), .Icon = "QuorlinPlay", .WhileBusy = true},
        [this] { emit BackRequested(); });
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(0);
    for (QAction* action : fTransport + QList{back}) {
        QToolButton* button = CommandButton(action, Qt::ToolButtonIconOnly);
        button->setIconSize({22, 22});
        buttons->addWidget(button);
    }
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(3, 5, 5, 4);
    layout->setSpacing(3);
    layout->addLayout(buttons, 0, 0, 2, 1);
    layout->addWidget(ImCover, 0, 1);
    layout->addWidget(oMarquee, 1, 1);
    setFixedSize(sizeHint());
    move(screen()->availableGeometry().bottomLeft() + QPoint(5, -height() - 5));

    oTimer.setInterval(100);
    connect(&oTimer, &QTimer::timeout, this, [this] {
        const QString text = oMarquee->text();
        // Moves a whole grapheme to the end, so that an accent is not torn from its letter: "Abc>"
        // becomes "bc>A".
        const qsizetype first = QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, text).toNextBoundary();
        oMarquee->setText(text.mid(first) + text.left(first));
    });
}

void TBarPlayerForm::SetTrackInfo(const QString& fText)
{
    // Compares with the text last given, since the label holds a rotated copy. The added '>' marks
    // where the end meets the start again.
    if (std::exchange(oTrackInfo, fText) != fText)
        oMarquee->setText(fText.isEmpty() ? fText : fText + '>');
}

void TBarPlayerForm::SetScrolling(bool fOn)
{
    // The wish is kept even while the window is hidden, and showEvent applies it later.
    oScrolls = fOn;
    fOn&& isVisible() ? oTimer.start() : oTimer.stop();
}

void TBarPlayerForm::paintEvent(QPaintEvent*)
{
    // Without a frame of its own, the window would melt into whatever lies behind it.
    QPainter painter(this);
    painter.setPen(palette().color(IsDarkSkin() ? QPalette::Light : QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TBarPlayerForm::mousePressEvent(QMouseEvent* fEvent)
{
    if (fEvent->button() == Qt::LeftButton)
        windowHandle()->startSystemMove();
}

} // namespace quorlin
