// The look of a program: its palette, and icons that suit it.
#pragma once

#include <QColor>
#include <QIcon>
#include <QStringList>

namespace quorlin {

QStringList SkinNames();
/// Case is ignored. A blank or unknown name gives the desktop's own look.
void ApplySkin(const QString& fName);

bool IsDarkSkin();
QColor SkinTextColor();
/// "#RRGGBB".
QString SkinTextColorHtml();

/// An icon of the desktop's theme, else of Breeze, else of data/icons. It follows changes between light and dark.
QIcon ThemeIcon(const QString& fName);

} // namespace quorlin
