#pragma once

#include "player/queue/UPlayerClass.h"
#include "player/queue/UTrackTextsClass.h"

#include <QTimer>
#include <QWidget>

class QComboBox;
class QLabel;
class QSlider;

namespace quorlin {

/// A slider from 0 whose handle comes to where the user clicks.
QSlider* CreateTrackBar(const QString& fName, const QString& fCaption, int fMaximum);

/// The transport: its commands, which the windows place where they like, and the playing track with its position.
class TPlayerControlFrame : public QWidget
{
    Q_OBJECT

public:
    TPlayerControlFrame(TPlayer& fPlayer, const TTrackTexts& fTexts, QWidget* fParent);

    /// The Play command; it plays the row under the cursor unless this is set.
    std::function<void()> CB_Play;

    QAction* const acPlay;
    QAction* const acPause;
    QAction* const acStop;
    QAction* const acPrev;
    QAction* const acNext;
    QAction* const acRewind;
    QAction* const acForward;
    QComboBox* const RgLoop;

    void DisplayCurrentTrackInfo();

private:
    void ShowState();
    void ShowTimes();

    TPlayer& oPlayer;
    const TTrackTexts& oTexts;
    QLabel* oDescription;
    QLabel* oRunningTime;
    QLabel* oDurationTime;
    QSlider* oBar;
    QTimer oTimer;
};

} // namespace quorlin
