#pragma once

#include "platform/desktop/ULongOperationClass.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

namespace quorlin {

/// The one progress window of a program. From Init to Kill it is a TLongOperation; use TProgressScope for that pair.
/// The other operations do nothing without a window. A loop may call Display and GetStop for every item: both pump
/// events, but the window is repainted at most 10 times a second.
class TLoopInteruptionForm : public QDialog
{
    Q_OBJECT

public:
    /// An existing window is reused and keeps its stop flag. The callback runs when the user cancels.
    static void Init(QWidget* fOwner, const QString& fCaption, std::function<void()> fOnCancel = {});
    static void Kill();

    /// Plain text, whose first word is emphasised.
    static void Display(const QString& fText);
    static void Display(const QString& fText, qint64 fNumber);
    static void ChangeCaption(const QString& fCaption);
    static void EnableButton(bool fEnabled);
    /// For asking the user something in between.
    static void Hide();
    static void Show(const QString& fCaption = {});

    /// False without a window.
    static bool GetStop();
    static void SetStop(bool fStop);
    /// The flag, for the objects that poll one. It is valid at all times.
    static const bool* ToStopPtr();

    void reject() override;

private:
    friend class TProgressScope;

    explicit TLoopInteruptionForm(QWidget* fOwner);
    void ShowStatus();
    void SetWaitCursor(bool fOn);

    TLongOperation oOperation;
    std::function<void()> oDoSomething;
    QLabel* oStatus;
    QPushButton* oCancel;
    QString oText;
    QTimer oStatusTimer;
    bool oCursorIsSet = false;
};

/// Shows the progress window while it lives. An inner scope borrows the window and gives it back as it was.
class [[nodiscard]] TProgressScope
{
public:
    TProgressScope(QWidget* fOwner, const QString& fCaption, std::function<void()> fOnCancel = {});
    ~TProgressScope();
    Q_DISABLE_COPY_MOVE(TProgressScope)

    /// Shows the item with its number, and gives whether the loop may go on.
    bool Step(const QString& fText, qint64 fNumber) const;

private:
    std::function<void()> oRestore;
};

} // namespace quorlin
