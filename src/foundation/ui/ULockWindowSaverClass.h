#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

namespace quorlin {

/// While it lives, a window is not redrawn and the pointer shows another cursor. Either may be left out.
class [[nodiscard]] TLockWindowSaver
{
public:
    explicit TLockWindowSaver(QWidget* fWindow, std::optional<Qt::CursorShape> fCursor = std::nullopt);
    ~TLockWindowSaver();
    Q_DISABLE_COPY_MOVE(TLockWindowSaver)

private:
    QPointer<QWidget> oLocked;
    bool oCursorIsSet;
};

inline TLockWindowSaver LockWindowRedraw(QWidget* fWindow, std::optional<Qt::CursorShape> fCursor = Qt::WaitCursor)
{
    return TLockWindowSaver(fWindow, fCursor);
}

inline TLockWindowSaver ShowHourglass()
{
    return TLockWindowSaver(nullptr, Qt::WaitCursor);
}

} // namespace quorlin
