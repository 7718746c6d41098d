#pragma once

#include <QVariant>

namespace quorlin {

/// Keeps the machine awake while it lives, where the login manager allows that.
class [[nodiscard]] TSystemCritical
{
public:
    /// The desktop shows the reason to a user who asks why the machine does not sleep.
    explicit TSystemCritical(const QString& fReason);
    Q_DISABLE_COPY_MOVE(TSystemCritical)

    bool IsCritical() const { return oInhibitor.isValid(); }

private:
    QVariant oInhibitor; // a file descriptor; closing it ends the inhibition
};

} // namespace quorlin
