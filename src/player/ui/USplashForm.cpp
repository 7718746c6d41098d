/*
 * Paints a fixed-size waiting window: a vertical gradient, the player's icon and name, and a line
 * of text. The constructor also centres and shows it, so creating the object is enough.
 */
#include "player/ui/USplashForm.h"

#include "foundation/UPrograms.h"
#include "platform/widgets/USkins.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>

namespace quorlin {

TSplashForm::TSplashForm(QWidget* fOwner) : QWidget(fOwner, Qt::SplashScreen)
{
    setObjectName("SplashForm");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(450, 255);
    move(screen()->availableGeometry().center() - rect().center());
    show();
    // Lets the pending show and paint events through now, as the window could otherwise stay blank
    // until the event loop next runs. Clicks and keys stay queued, so they cannot set off a
    // command from inside the constructor.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TSplashForm::paintEvent(QPaintEvent*)
{
    const TProgramInfo& program = ProgramInfo(TProgram::Player);
    QPainter painter(this);
    QLinearGradient night(0, 0, 0, height());
    night.setStops({{0, QColor(0x27324a)}, {1, QColor(0x131925)}});
    painter.fillRect(rect(), night);
    ThemeIcon(program.Executable).paint(&painter, QRect(0, 34, width(), 96));

    painter.setPen(QColor(0xb9c2d6));
    painter.drawText(QRect(6, 207, 437, 28), Qt::AlignCenter, tr("Loading the library, please wait…"));
    QFont title = font();
    title.setPixelSize(28);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 142, width(), 44), Qt::AlignCenter, program.Name);
}

} // namespace quorlin
