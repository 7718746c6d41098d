/*
 * Shows the cover and the tags of a track. The cover widget keeps a size-limited image and, beside
 * it, a pixmap scaled for the current size, which it renews while painting. The text frame keeps
 * the last track and a checkable action for each line, and Post() rebuilds the whole HTML from
 * both whenever the track, the choice, the language or the palette changes. The choice can be
 * written out as digits and read back.
 */
#include "player/ui/queue/UTrackInfoFrame.h"

#include "foundation/ui/UCommands.h"
#include "platform/desktop/ULanguage.h"
#include "platform/widgets/USkins.h"

#include <QAction>
#include <QPainter>
#include <QStyle>

namespace quorlin {

TCoverPicture::TCoverPicture(Qt::Alignment fAlignment) : oAlignment(fAlignment)
{
    setObjectName("ImCover");
    setMinimumSize(48, 48);
}

void TCoverPicture::SetCover(const QImage& fCover)
{
    // A scan of 5,000 pixels would stay in memory for as long as its track plays.
    constexpr int largest = 1200;
    // Only the longer side counts: 5000 by 4000 becomes 1200 by 960. Smaller pictures are kept as
    // they are.
    const bool isHuge = std::max(fCover.width(), fCover.height()) > largest;
    oCover = isHuge ? fCover.scaled(largest, largest, Qt::KeepAspectRatio, Qt::SmoothTransformation) : fCover;
    // Painting compares nothing but the size, so without this a new cover of the same proportions
    // would leave the old one on screen.
    oScaled = {};
    update();
}

void TCoverPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QSize fitted = (oCover.isNull() ? QSize(1, 1) : oCover.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRect place = QStyle::alignedRect(Qt::LeftToRight, oAlignment, fitted, rect());
    if (oCover.isNull()) {
        // A quarter of the width on each side leaves the icon the middle half: 50, 100 and 50 of
        // 200.
        const int margin = place.width() / 4;
        painter.fillRect(place, palette().alternateBase());
        ThemeIcon("QuorlinPlay")
            .paint(&painter, place.adjusted(margin, margin, -margin, -margin), Qt::AlignCenter, QIcon::Disabled);
        return;
    }
    // Scaled in device pixels to stay sharp: 200 by 150 at a ratio of 1.5 needs 300 by 225. The
    // proportions are already right, and fitting them again could round to another size, so that
    // every paint would rescale.
    if (const QSize pixels = fitted * devicePixelRatioF(); oScaled.size() != pixels)
        oScaled = QPixmap::fromImage(oCover.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawPixmap(place, oScaled);
}

TTrackInfoFrame::TTrackInfoFrame(const TTrackTexts& fTexts) : oTexts(fTexts)
{
    setObjectName("TrackInfoFrame1");
    setAccessibleName(tr("Playing track"));
    setToolTip(tr("Right-click to change the info displayed"));
    setFrameShape(NoFrame);
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    for (int line = 0; line < InfoLineCount; ++line) {
        const TCommand command{.Name = "acInfoLine" + QString::number(line),
                               .Caption = TTrackTexts::LineCaption(static_cast<TInfoLine>(line)),
                               .Checked = true};
        // The position in oLines is the line's number, on which Post() and the digits of the play
        // record rely.
        oLines.append(AddCommand(this, command, [this] { Post(oTrack); }));
    }
    // Under ActionsContextMenu, the widget's own actions make up the menu.
    addActions(oLines);
    OnLanguageChange(this, [this] { Post(oTrack); });
}

void TTrackInfoFrame::Post(const TTrack& fTrack)
{
    oTrack = fTrack;
    TInfoLines chosen;
    for (int line = 0; line < oLines.size(); ++line)
        chosen[line] = oLines[line]->isChecked();
    // The style sheet must be set before setHtml(), as it does not affect text already in the
    // document.
    document()->setDefaultStyleSheet("p { margin: 0 0 4px 0 } .caption { font-size: small; color: " +
                                     palette().color(QPalette::PlaceholderText).name(QColor::HexArgb) + " }");
    setHtml(oTexts.Information(oTrack, chosen));
}

// Reading back searches for each number in the text, which is unambiguous only while every line
// number has a single digit: "10" would also match 1 and 0.
QString TTrackInfoFrame::PlayRecord() const
{
    QString digits;
    for (int line = 0; line < oLines.size(); ++line) {
        if (oLines[line]->isChecked())
            digits += QString::number(line);
    }
    return digits;
}

void TTrackInfoFrame::SetPlayRecord(const QString& fDigits)
{
    if (fDigits.isEmpty())
        return;
    for (int line = 0; line < oLines.size(); ++line)
        oLines[line]->setChecked(fDigits.contains(QString::number(line)));
    Post(oTrack);
}

void TTrackInfoFrame::changeEvent(QEvent* fEvent)
{
    QTextBrowser::changeEvent(fEvent);
    // The caption colour is written into the HTML as a fixed value, so it follows a new palette
    // only when the text is rebuilt.
    if (fEvent->type() == QEvent::PaletteChange)
        Post(oTrack);
}

} // namespace quorlin
