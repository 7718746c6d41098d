/*
 * Times single keystrokes in the text rules window while it holds 20,000 tracks. main types a word
 * into a visible search field, turns to the numbering page and types there; MillisecondsToType
 * gives the slowest key of each text, which is reported against 100 ms.
 */
#include "UBenchSupport.h"

#include "textrules/ui/UTextProcForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

using namespace quorlin;
using namespace quorlin::bench;

namespace {

/// The slowest keystroke, until its preview is painted.
double MillisecondsToType(QWidget& fForm, QLineEdit& fEdit, const QString& fText)
{
    // Clears what showing the window or turning the page has queued, which would otherwise count
    // towards the first key.
    QCoreApplication::processEvents();
    double slowest = 0;
    for (const QChar character : fText) {
        slowest = std::max(slowest, SecondsOf([&] {
                               fEdit.insert(character);
                               QCoreApplication::processEvents();
                               fForm.repaint();
                           }));
    }
    return slowest * 1000;
}

} // namespace

int main(int argc, char** argv)
{
    const TWorkspace workspace;
    const QApplication application(argc, argv);
    TAudioDataList tracks(20'000);
    for (int number = 0; TAudioDataWrite & track : tracks) {
        // Four tracks share a composition: tracks 0 to 3 get No. 0 and track 4 starts No. 1. The
        // title raises the number, so it has to come second.
        track[etComposition] = "Symphony No. " + QString::number(number / 4);
        track[etTitle] = "Allegro ma non troppo " + QString::number(number++);
    }

    TTextProcForm form(nullptr, tracks, {}, {}, workspace.Path());
    form.show();
    QTabWidget& pages = *form.findChild<QTabWidget*>();
    const auto texts = pages.currentWidget()->findChildren<QLineEdit*>("EdText");
    ReportAtMost("Text rules: a keystroke in a search, 20,000 tracks",
                 MillisecondsToType(form, **std::ranges::find_if(texts, &QWidget::isVisible), "Allegro"), 100, "ms");
    pages.setCurrentIndex(3);
    ReportAtMost("Text rules: a keystroke in the numbering, 20,000 tracks",
                 MillisecondsToType(form, *form.findChild<QComboBox*>("CBAfter")->lineEdit(), " - "), 100, "ms");
}
