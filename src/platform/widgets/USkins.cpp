/*
 * Gives the program one of a fixed set of skins, or the desktop's own look. ApplySkin builds a
 * palette from the four colours of a skin, puts a Fusion-based style under it and picks an icon
 * theme by how dark the palette's window colour is. The state lives in QApplication, QToolTip and
 * QIcon, save for the desktop's look, which PrepareLook records once. That record must be made
 * before the first change of style or palette, as it is the way back.
 */
#include "platform/widgets/USkins.h"

#include "platform/desktop/UFolders.h"

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QStyleOption>
#include <QToolTip>

namespace quorlin {

namespace {

struct TSkin
{
    const char* Name;
    QRgb Window;
    QRgb Base;
    QRgb Text;
    QRgb Accent;
};

// The order here is the order of SkinNames, and names must differ in more than case because
// ApplySkin takes the first match. Whether a skin counts as dark follows from its window colour
// alone.
constexpr TSkin Skins[] = {
    {"Black", 0x202020, 0x121212, 0xe8e8e8, 0x3d6fa8},
    {"Blueprint", 0x1d4677, 0x163860, 0xf0f5fc, 0x3f7fc9},
    {"DarkRoom", 0x2b2626, 0x1d1919, 0xe6dcd8, 0xa8402f},
    {"DarkSide", 0x35383c, 0x26282b, 0xe4e6e8, 0xb4631c},
    {"DevExpressDarkStyle", 0x303236, 0x232427, 0xdfe1e5, 0x46699c},
    {"Foggy", 0xdfe3e6, 0xf4f6f7, 0x2c343a, 0x5d7b91},
    {"HighContrast", 0x000000, 0x000000, 0xffffff, 0xffe600},
    {"LondonLiquidSky", 0xd9e2ec, 0xf8fafc, 0x1f2d3d, 0x4673a3},
    {"McSkin", 0xececec, 0xffffff, 0x1e1e1e, 0x2f6fd0},
    {"MetropolisDark", 0x292929, 0x1b1b1b, 0xdadada, 0xc56a12},
    {"Office2007Black", 0x4a4d52, 0x35373b, 0xf2f2f2, 0xf2c05a},
    {"Office2010Black", 0x3e3e3e, 0x2c2c2c, 0xededed, 0xe8cb6a},
    {"Office2010Silver", 0xe3e6ea, 0xffffff, 0x30343a, 0xf5d675},
    {"Office2013White", 0xfafafa, 0xffffff, 0x333333, 0x2a62a8},
    {"Sharp", 0x3a3f44, 0x2a2e32, 0xeef1f3, 0x2b8299},
    {"SharpPlus", 0x2f3a46, 0x212a33, 0xe9eff5, 0x4d8a34},
    {"Silver", 0xd8d9de, 0xf7f7f9, 0x26262c, 0x686e8c},
    {"Stardust", 0xe4e1ee, 0xfbfaff, 0x2a2640, 0x6b5aab},
    {"VS2010", 0xcfd8e8, 0xffffff, 0x1b293e, 0x44608f},
    {"Whiteprint", 0xf2f6fc, 0xffffff, 0x173f78, 0x2d69b8},
};

// qGray weighs green most and blue least: 0xffe600 gives 202 and is light, 0x686e8c gives 112 and
// is dark.
bool IsDark(const QColor& fColor)
{
    return qGray(fColor.rgb()) < 140;
}

// A share of 0 gives fFrom and 1 gives fTo; a tenth of the way from 0x202020 to 0xe8e8e8 is
// 0x343434.
QColor Mix(const QColor& fFrom, const QColor& fTo, float fShare)
{
    return QColor::fromRgbF(std::lerp(fFrom.redF(), fTo.redF(), fShare),
                            std::lerp(fFrom.greenF(), fTo.greenF(), fShare),
                            std::lerp(fFrom.blueF(), fTo.blueF(), fShare));
}

QPalette PaletteOf(const TSkin& fSkin)
{
    const QColor window(fSkin.Window), base(fSkin.Base), text(fSkin.Text), accent(fSkin.Accent);
    const bool dark = IsDark(window);
    // The two-colour constructor also derives the shades for edges and shadows, which nothing
    // below sets.
    QPalette palette(dark ? Mix(window, text, 0.1F) : window, window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, text);
        // Setting a role without a group covers all groups, so the disabled shade must come
        // second.
        palette.setColor(QPalette::Disabled, role, Mix(text, window, 0.55F));
    }
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::AlternateBase, Mix(base, text, 0.04F));
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::PlaceholderText, Mix(text, base, 0.4F));
    palette.setColor(QPalette::Highlight, accent);
    // This goes by the accent, not by the skin: Office2007Black is dark but has a light accent, so
    // its selected text is black.
    palette.setColor(QPalette::HighlightedText, IsDark(accent) ? Qt::white : Qt::black);
    for (const auto role : {QPalette::Link, QPalette::LinkVisited})
        palette.setColor(role, QColor(dark ? 0x8ec2ff : 0x14459c));
    return palette;
}

/// Fusion outlines check boxes, radio buttons and text fields in a darker shade of the window, which a dark skin
/// swallows: a text field on a skin whose window and base are both black had no edge at all.
class TSkinStyle : public QProxyStyle
{
public:
    TSkinStyle() : QProxyStyle("fusion") {}

    void drawPrimitive(PrimitiveElement fElement, const QStyleOption* fOption, QPainter* fPainter,
                       const QWidget* fWidget) const override
    {
        const auto* field = qstyleoption_cast<const QStyleOptionFrame*>(fOption);
        if (fElement == PE_PanelLineEdit && field && IsDarkSkin()) {
            QStyleOptionFrame lighter(*field);
            // On HighContrast, 0.7 of the way from black to white is a grey of about 179, which
            // leaves Fusion room to darken it into an edge.
            lighter.palette.setColor(QPalette::Window, Mix(fOption->palette.color(QPalette::Window),
                                                           fOption->palette.color(QPalette::WindowText), 0.7F));
            return QProxyStyle::drawPrimitive(fElement, &lighter, fPainter, fWidget);
        }
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(fOption);
        const bool isBox = fElement == PE_IndicatorItemViewItemCheck ||
                           (button && (fElement == PE_IndicatorCheckBox || fElement == PE_IndicatorRadioButton));
        if (!isBox || !IsDarkSkin())
            return QProxyStyle::drawPrimitive(fElement, fOption, fPainter, fWidget);
        // The check box of an item view need not come with a button option, so the part that all
        // options share, such as rectangle, state and palette, is copied into a new one.
        QStyleOptionButton lighter;
        lighter.QStyleOption::operator=(*fOption);
        lighter.palette.setColor(QPalette::Window, Qt::lightGray);
        baseStyle()->drawPrimitive(fElement == PE_IndicatorRadioButton ? fElement : PE_IndicatorCheckBox, &lighter,
                                   fPainter, fWidget);
    }

    /// Fusion's own clear button of a text field is dark grey, and all but vanishes on a dark skin; the theme's
    /// follows the skin, as the other icons do.
    QIcon standardIcon(StandardPixmap fIcon, const QStyleOption* fOption, const QWidget* fWidget) const override
    {
        if (fIcon == SP_LineEditClearButton) {
            const bool isRightToLeft = fWidget ? fWidget->isRightToLeft() : QApplication::isRightToLeft();
            const QIcon clear = ThemeIcon(isRightToLeft ? "edit-clear-locationbar-ltr" : "edit-clear-locationbar-rtl");
            if (!clear.isNull())
                return clear;
        }
        return QProxyStyle::standardIcon(fIcon, fOption, fWidget);
    }
};

/// A text field takes its clear button's icon once, from the style that it had then.
void RenewClearButtons()
{
    // Renewing a button destroys the old one, which the list of all widgets still holds: the fields come first.
    QList<QLineEdit*> fields;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* field = qobject_cast<QLineEdit*>(widget); field && field->isClearButtonEnabled())
            fields.append(field);
    }
    for (QLineEdit* field : fields) {
        // Qt ignores a call that changes nothing, so the button has to go off before it can be
        // made anew.
        field->setClearButtonEnabled(false);
        field->setClearButtonEnabled(true);
    }
}

/// The look that the desktop gave the program.
struct TNativeLook
{
    QString Style = QApplication::style()->name();
    QString IconTheme = QIcon::themeName();
    bool Dark = IsDarkSkin();
};

void ChooseIconTheme(const TNativeLook& fNative)
{
    const QString breeze = IsDarkSkin() ? "breeze-dark" : "breeze";
    // The desktop's icon theme stays while the skin is as dark as the desktop was; a light theme
    // under a dark skin gives way to breeze-dark. Breeze itself is left out here so that its
    // variant follows the skin too.
    const bool nativeFits = !fNative.IconTheme.isEmpty() && fNative.IconTheme != "hicolor" &&
                            !fNative.IconTheme.startsWith("breeze") && fNative.Dark == IsDarkSkin();
    QIcon::setFallbackThemeName(breeze);
    QIcon::setThemeName(nativeFits ? fNative.IconTheme : breeze);
}

// The static is filled at the first call, from ApplySkin or ThemeIcon, and later skins leave it as
// it was. The application object must exist by then.
const TNativeLook& PrepareLook()
{
    static const TNativeLook native = [] {
        const TNativeLook look;
        QIcon::setThemeSearchPaths(
            QIcon::themeSearchPaths() +
            QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory));
        QIcon::setFallbackSearchPaths(QIcon::fallbackSearchPaths() << ShippedDataFolder() + "icons");
        ChooseIconTheme(look);
        return look;
    }();
    return native;
}

} // namespace

QStringList SkinNames()
{
    QStringList names;
    for (const TSkin& skin : Skins)
        names.append(skin.Name);
    return names;
}

void ApplySkin(const QString& fName)
{
    const TNativeLook& native = PrepareLook();
    const auto* skin = std::ranges::find_if(
        Skins, [&](const TSkin& fSkin) { return fName.trimmed().compare(fSkin.Name, Qt::CaseInsensitive) == 0; });
    const bool isNative = skin == std::end(Skins);
    // The current style tells whether a skin is on. Going from one skin to another changes the
    // palette and keeps the style object.
    const bool wasNative = !dynamic_cast<TSkinStyle*>(QApplication::style());
    if (isNative && !wasNative)
        QApplication::setStyle(native.Style);
    else if (!isNative && wasNative)
        QApplication::setStyle(new TSkinStyle);
    // A palette in which nothing is set hands every colour back to the desktop.
    QApplication::setPalette(isNative ? QPalette() : PaletteOf(*skin));
    // Tool tips have a palette of their own. This line and the choice of icons read the
    // application's palette, so both come after it is set.
    QToolTip::setPalette(QApplication::palette());
    ChooseIconTheme(native);
    // Last, since the new buttons ask the style and the icon theme for their picture.
    if (isNative != wasNative)
        RenewClearButtons();
}

bool IsDarkSkin()
{
    return IsDark(QApplication::palette().color(QPalette::Window));
}

QColor SkinTextColor()
{
    return QApplication::palette().color(QPalette::WindowText);
}

QString SkinTextColorHtml()
{
    return SkinTextColor().name().toUpper();
}

QIcon ThemeIcon(const QString& fName)
{
    // The search paths are needed even when no skin has been applied yet.
    PrepareLook();
    return fName.isEmpty() ? QIcon() : QIcon::fromTheme(fName);
}

} // namespace quorlin
