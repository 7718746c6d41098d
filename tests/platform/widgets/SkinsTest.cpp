/*
 * Applies skins to the running application and measures the outcome in palette colours and
 * rendered pixels, with no stored pictures to compare against. A skin changes the palette of the
 * whole QApplication, so the tests share that state, and each one closes with another ApplySkin
 * call so that the next does not start under the last skin tried. Contrast gives the two later
 * tests one scale for their minimum ratios.
 */
#include "support/UTestSupport.h"

#include "platform/widgets/USkins.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPalette>

#include <cmath>

namespace quorlin {

TEST(Skins, IconsFollowThePaletteAndTheDesktopLookComesBack)
{
    const QPalette native = QApplication::palette();
    // Made once, before a skin is applied. Each later request for a pixmap has to draw from the
    // palette then in force, which a picture fixed at this point would fail.
    const QIcon icon = ThemeIcon("list-add");
    const auto isLight = [&] {
        const QImage image = icon.pixmap(22).toImage();
        // Walks the diagonal and lets the first pixel with an alpha above 50 decide, so that faint
        // edge pixels do not count.
        for (int x = 0; x < image.width(); ++x) {
            if (const QColor ink = image.pixelColor(x, x); ink.alpha() > 50)
                return ink.lightness() > 128;
        }
        ADD_FAILURE() << "no icon";
        return false;
    };
    EXPECT_FALSE(isLight());
    ApplySkin(" darkside");
    EXPECT_TRUE(IsDarkSkin());
    EXPECT_TRUE(isLight());
    EXPECT_THAT(SkinTextColorHtml().toStdString(), testing::MatchesRegex("#[0-9A-F]{6}"));
    EXPECT_EQ(QColor(SkinTextColorHtml()), SkinTextColor());
    ApplySkin("");
    EXPECT_EQ(QApplication::palette().window(), native.window());
    EXPECT_FALSE(isLight());
}

namespace {

/// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double Contrast(const QColor& fOne, const QColor& fOther)
{
    const auto luminance = [](const QColor& fColor) {
        const auto linear = [](double fChannel) {
            // Undoes the sRGB gamma before the channels are weighted: a channel of 0.5 becomes
            // about 0.214.
            return fChannel <= 0.03928 ? fChannel / 12.92 : std::pow((fChannel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(fColor.redF()) + 0.7152 * linear(fColor.greenF()) + 0.0722 * linear(fColor.blueF());
    };
    const double one = luminance(fOne), other = luminance(fOther);
    // The 0.05 keeps black from causing a division by zero and sets the upper end, 1.05 / 0.05 =
    // 21. With the lighter colour on top, the order of the arguments does not matter.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

} // namespace

TEST(Skins, EverySkinKeepsSelectionsReadableAndTextFieldsOutlined)
{
    for (const QString& name : SkinNames()) {
        ApplySkin(name);
        QLineEdit field;
        field.resize(120, field.sizeHint().height());
        const QPalette colours = QApplication::palette();
        EXPECT_GE(Contrast(colours.color(QPalette::Highlight), colours.color(QPalette::HighlightedText)), 3.5)
            << name.toStdString();
        EXPECT_GE(Contrast(colours.color(QPalette::Base), colours.color(QPalette::Text)), 7) << name.toStdString();
        const QImage image = field.grab().toImage();
        // Starts at 1, the lowest ratio there is. One of the top three pixel rows standing out
        // from the window colour is enough for an outline.
        double edge = 1;
        for (int y = 0; y < 3; ++y)
            edge = std::max(edge, Contrast(image.pixelColor(image.width() / 2, y), colours.color(QPalette::Window)));
        EXPECT_GE(edge, 1.5) << name.toStdString();
    }
    ApplySkin("");
}

TEST(Skins, TheClearButtonOfATextFieldStandsOutOnEverySkin)
{
    // Made under the desktop's look, as the fields of a window are before its stored skin is applied; a window has
    // several, whose buttons are all renewed at once.
    QWidget window;
    auto& field = *new QLineEdit(&window);
    for (int other = 0; other < 3; ++other)
        (new QLineEdit(&window))->setClearButtonEnabled(true);
    field.setClearButtonEnabled(true);
    for (const QString& name : SkinNames()) {
        ApplySkin(name);
        // Looked up anew for each skin, since a pointer from the round before could belong to a
        // button that has been replaced.
        const auto* clear = field.findChild<QAction*>("_q_qlineeditclearaction");
        ASSERT_NE(clear, nullptr);
        // Its shape as a whole, as the eye takes it in: a light cross inside a dark shape is lost on black.
        const QImage image = clear->icon().pixmap(16).toImage();
        double red = 0, green = 0, blue = 0, ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Weighted by alpha: an opaque white pixel and a half transparent black one
                // average to 1 / 1.5, about 0.67.
                red += pixel.redF() * pixel.alphaF();
                green += pixel.greenF() * pixel.alphaF();
                blue += pixel.blueF() * pixel.alphaF();
                ink += pixel.alphaF();
            }
        }
        ASSERT_GT(ink, 0) << name.toStdString();
        const QColor shape = QColor::fromRgbF(float(red / ink), float(green / ink), float(blue / ink));
        EXPECT_GE(Contrast(shape, QApplication::palette().color(QPalette::Base)), 3) << name.toStdString();
    }
    ApplySkin("");
}

} // namespace quorlin
