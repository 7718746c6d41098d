#include "support/UTestSupport.h"

#include "platform/widgets/USkins.h"

#include <QApplication>
#include <QPalette>

namespace quorlin {

TEST(Skins, IconsFollowThePaletteAndTheDesktopLookComesBack)
{
    const QPalette native = QApplication::palette();
    const QIcon icon = ThemeIcon("list-add");
    const auto isLight = [&] {
        const QImage image = icon.pixmap(22).toImage();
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

} // namespace quorlin
