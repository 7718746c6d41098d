/*
 * Holds a request open against a server that gives no answer, and checks that the waiting window
 * appears, that other windows go on painting, and that Cancel ends the request. HttpFetch blocks
 * the test but turns an event loop, in which a timer plays the user's part step by step.
 */
#include "support/ULoopbackServerClass.h"
#include "support/UTestSupport.h"

#include "platform/desktop/UHttp.h"
#include "platform/widgets/UBusyGuard.h"
#include "platform/widgets/UHttpWaitDialog.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace quorlin {

using namespace test;
using namespace std::chrono_literals;

/// Counts the times that it is painted.
class TPaintCounter : public QWidget
{
public:
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++Paints; }
};

// Finds the view among the top-level windows by its object name, and gives null while there is
// none.
QWidget* WaitView()
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    const auto view = std::ranges::find(windows, "HttpWait", &QWidget::objectName);
    return view == windows.end() ? nullptr : *view;
}

TEST(HttpWait, CancelEndsAStalledRequestAtOnceAndTheWindowRepaintsMeanwhile)
{
    ShowHttpWaits();
    const TLoopbackServer server([](const TServedRequest&) { return std::nullopt; }); // never answers
    TPaintCounter window;
    HoldOffWhileBusy(window);
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();

    // Played from the event loop that the request turns: wait for the view, see a repaint, then press Cancel.
    QString shownText;
    int paintsBefore = -1;
    QTimer steps;
    QObject::connect(&steps, &QTimer::timeout, [&] {
        auto* view = qobject_cast<QProgressDialog*>(WaitView());
        // The view may not exist yet or not be shown yet; a later tick looks again.
        if (!view || !view->isVisible())
            return;
        // -1 marks the first tick with a visible view. It notes the number of paints and asks for
        // one more, which a later tick must see before it cancels.
        if (paintsBefore < 0) {
            shownText = view->labelText();
            paintsBefore = window.Paints;
            window.update();
        } else if (window.Paints > paintsBefore) {
            // Stopped first, so that no further tick comes while the click is handled.
            steps.stop();
            QTest::mouseClick(view->findChild<QPushButton*>(), Qt::LeftButton);
        }
    });
    steps.start(10);
    // With ten minutes for both limits, only the click can end the request within the test.
    const THttpResponse response = HttpFetch({.Url = server.Url(), .Timeout = 600s, .Deadline = 600s});
    EXPECT_EQ(response.Outcome, THttpResponse::TOutcome::Cancelled);
    EXPECT_THAT(shownText.toStdString(), testing::HasSubstr("127.0.0.1"));
    EXPECT_GT(window.Paints, paintsBefore);
    EXPECT_EQ(WaitView(), nullptr); // it goes with the request
    // The view is set for the whole process, so it is taken away again for later tests.
    SetHttpWaitView({});
}

} // namespace quorlin
