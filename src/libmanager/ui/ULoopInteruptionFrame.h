#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace quorlin {

/// The progress strip under the main window's pages: a title, a status line and Cancel, which sets the owner's stop
/// flag. Cancel stays usable while an operation runs.
class TLoopInteruptionFrame : public QFrame
{
    Q_OBJECT

public:
    explicit TLoopInteruptionFrame(QWidget* fParent = nullptr);

    /// The owner's stop flag; none leaves Cancel to reset the strip only.
    bool* ToStopPtr = nullptr;
    /// Run on Cancel, after the flag is set.
    std::function<void()> DoSomething;

    /// Starts an operation: its title, a wait cursor and "Patience".
    void Init(const QString& fCaption, std::function<void()> fOnCancel = {});
    void SetTitle(const QString& fText);
    /// The first word stands out.
    void SetCounterText(const QString& fText);
    void Display(const QString& fText, qint64 fNumber);
    /// Back to rest: no process pending.
    void Kill();

    QString Title() const;

protected:
    void changeEvent(QEvent* fEvent) override;

private:
    void Cancel();
    void SetWaitCursor(bool fOn);
    /// Captions only: unlike Kill and SetCounterText these handle no events, so they are safe while a change of
    /// language is still being delivered to the other widgets.
    void ShowIdle();
    void ShowCounter(const QString& fText);

    QLabel* LbTitle;
    QLabel* LBstatus;
    QPushButton* ButtCancel;
    QString oPlainCounter;
    bool oCursorIsSet = false;
};

} // namespace quorlin
