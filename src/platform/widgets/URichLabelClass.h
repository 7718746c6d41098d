#pragma once

#include <QLabel>

namespace quorlin {

/// A wrapping label for the suite's HTML texts. Outside text must be escaped before it goes in.
class TRichLabel : public QLabel
{
public:
    explicit TRichLabel(const QString& fHtml = {}, QWidget* fParent = nullptr);

    /// <FONT SIZE="16"> is the size of the label's own font, and other sizes are in proportion.
    void SetHtml(const QString& fHtml);
};

} // namespace quorlin
