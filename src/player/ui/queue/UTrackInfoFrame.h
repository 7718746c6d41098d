#pragma once

#include "player/queue/UTrackTextsClass.h"

#include <QLabel>
#include <QTextBrowser>

namespace quorlin {

/// A picture as large as its room allows, in its own proportions.
class TCoverPicture : public QWidget
{
public:
    explicit TCoverPicture(Qt::Alignment fAlignment);

    /// A null picture shows the stock one.
    void SetCover(const QImage& fCover);

protected:
    void paintEvent(QPaintEvent* fEvent) override;

private:
    Qt::Alignment oAlignment;
    QImage oCover;
    QPixmap oScaled;
};

/// The tags of the playing track. A right click chooses the lines.
class TTrackInfoFrame : public QTextBrowser
{
    Q_OBJECT

public:
    explicit TTrackInfoFrame(const TTrackTexts& fTexts);

    void Post(const TTrack& fTrack);

    /// The numbers of the chosen lines, as "0356".
    QString PlayRecord() const;
    /// An empty text changes nothing.
    void SetPlayRecord(const QString& fDigits);

protected:
    void changeEvent(QEvent* fEvent) override;

private:
    const TTrackTexts& oTexts;
    TTrack oTrack;
    QList<QAction*> oLines;
};

} // namespace quorlin
