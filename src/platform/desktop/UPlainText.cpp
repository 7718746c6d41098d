#include "platform/desktop/UPlainText.h"

namespace quorlin {

namespace {

/// More than a screen can hold; longer texts only cost time to lay out.
constexpr qsizetype MaxToolTipLength = 4000;

} // namespace

QString PlainToolTip(const QString& fText)
{
    if (fText.isEmpty())
        return {};
    QString shown = fText.size() > MaxToolTipLength ? fText.left(MaxToolTipLength) + QChar(0x2026) : fText;
    shown.remove('\r');
    return "<p style='white-space:pre-wrap'>" + shown.toHtmlEscaped() + "</p>";
}

} // namespace quorlin
