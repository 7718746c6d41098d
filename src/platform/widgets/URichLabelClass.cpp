/*
 * Rewrites the font sizes of HTML texts into point sizes that fit the label's own font, then shows
 * them as wrapped rich text.
 */
#include "platform/widgets/URichLabelClass.h"

#include <QRegularExpression>

namespace quorlin {

TRichLabel::TRichLabel(const QString& fHtml, QWidget* fParent) : QLabel(fParent)
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    SetHtml(fHtml);
}

void TRichLabel::SetHtml(const QString& fHtml)
{
    constexpr double normalSize = 16;
    static const QRegularExpression fontSize(R"re(<FONT SIZE="(\d+)")re", QRegularExpression::CaseInsensitiveOption);
    QString html = fHtml;
    for (const QRegularExpressionMatch& match : fontSize.globalMatch(fHtml)) {
        // With a 12 point font, size 20 gives 12 * 20 / 16 = 15 points.
        const double points = fontInfo().pointSizeF() * match.captured(1).toInt() / normalSize;
        html.replace(match.captured(), QString(R"(<font style="font-size:%1pt")").arg(qRound(points)));
    }
    setText(html);
}

} // namespace quorlin
