// Every command of a main window, triggered one by one with whatever it opens cancelled.
#pragma once

#include "support/UTestSupport.h"

#include "foundation/UDMTrans.h"
#include "platform/desktop/ULanguage.h"
#include "platform/desktop/ULongOperationClass.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDirIterator>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QWidgetAction>

#include <condition_variable>
#include <iostream>
#include <mutex>
#include <thread>

namespace quorlin::test {

/// What one command left behind.
struct TSweepOutcome
{
    QWidget* Window = nullptr;            // the window in which it ran, still open
    QStringList Said;                     // the messages
    QStringList Opened;                   // the titles of the dialogs and windows
    std::function<QStringList()> Browsed; // what the browser has been asked to show since
};

/// Whether a command did its own work: empty when it did, else what is missing.
using TSweepEffect = std::function<QString(const TSweepOutcome&)>;

/// A dialog or window of the title.
inline TSweepEffect Opens(const QString& fTitle)
{
    return [fTitle](const TSweepOutcome& fOutcome) {
        return fOutcome.Opened.contains(fTitle) ? QString()
                                                : "no \"" + fTitle + "\" opened but " + fOutcome.Opened.join(", ");
    };
}

/// A message that holds the text.
inline TSweepEffect Says(const QString& fText)
{
    return [fText](const TSweepOutcome& fOutcome) {
        return fOutcome.Said.join('\n').contains(fText) ? QString()
                                                        : "said not \"" + fText + "\" but " + fOutcome.Said.join(" / ");
    };
}

/// The browser was asked to show an address or file that holds the text: the program that notes it runs on its own,
/// so its note is waited for.
inline TSweepEffect Browses(const QString& fText)
{
    return [fText](const TSweepOutcome& fOutcome) {
        QStringList browsed;
        const bool seen = WaitUntil([&] {
            browsed = fOutcome.Browsed();
            return browsed.join('\n').contains(fText);
        });
        return seen ? QString() : "did not browse \"" + fText + "\" but " + browsed.join(", ");
    };
}

/// What the window or the files show afterwards, as the check describes it.
inline TSweepEffect Holds(const QString& fWhat, const std::function<bool(QWidget&)>& fCheck)
{
    return [fWhat, fCheck](const TSweepOutcome& fOutcome) {
        return fOutcome.Window && fCheck(*fOutcome.Window) ? QString() : "does not hold: " + fWhat;
    };
}

/// What the sweep must know of a program: how to open its window in a state, and the commands that it leaves out or
/// whose outcome is explained by the state. Each entry names a command and says why.
struct TSweepRules
{
    std::function<std::unique_ptr<QWidget>()> Open;
    std::map<QString, const char*> Skipped;    // never triggered
    std::map<QString, const char*> MayFail;    // an error box is what the state calls for
    std::map<QString, const char*> MayBeQuiet; // doing nothing visible is right in this state
    // The work that each command must do. With EveryEffect, each command that is not skipped or quiet must have one.
    std::map<QString, TSweepEffect> Effects;
    bool EveryEffect = false;
    // Which share of the commands to sweep, so that a long list runs as several tests.
    int Part = 0;
    int Parts = 1;
};

/// The states in which a window is swept.
enum class TSweepState { NoLibrary, Selection, NothingSelected };

/// A state and the share of the commands.
using TSweepParam = std::tuple<TSweepState, int>;
constexpr int SweepParts = 4;

/// A window of many commands may be swept in more parts, so that none runs long under the sanitizers.
inline auto SweepParams(int fParts = SweepParts)
{
    return testing::Combine(
        testing::Values(TSweepState::NoLibrary, TSweepState::Selection, TSweepState::NothingSelected),
        testing::Range(0, fParts));
}

inline std::string SweepParamName(const testing::TestParamInfo<TSweepParam>& fParam)
{
    return std::array{"WithoutALibrary", "WithASelection", "WithNothingSelected"}[int(std::get<0>(fParam.param))] +
           std::string("_Part") + std::to_string(std::get<1>(fParam.param) + 1);
}

/// Gives the same reason to several commands.
inline void Explain(std::map<QString, const char*>& fRule, const char* fReason, const QStringList& fCommands)
{
    for (const QString& command : fCommands)
        fRule[command] = fReason;
}

/// What the grid of tracks, which the tag editor and the ripper share, leaves quiet in every state.
inline void ExplainTrackGridFrame(TSweepRules& fRules)
{
    // The pop-up menus of the three lookup grids and of the track list, which hold nothing before a lookup.
    for (const QString suffix : {"", "#1", "#2", "#3"}) {
        Explain(fRules.MayBeQuiet, "the lookup grid is empty",
                {"UnGroup" + suffix, "Contract" + suffix, "Expand" + suffix, "ShowComposition" + suffix,
                 "DeleteTracks" + suffix});
    }
    Explain(fRules.MayBeQuiet, "every field of the list is already marked as not done", {"ButtReset"});
    Explain(fRules.MayBeQuiet, "the grid is not grouped", {"acUngroupColumns", "acGroupExpand", "acGroupContract"});
    Explain(fRules.MayBeQuiet, "no row has a cleaning status yet", {"AcClearSkipped"});
    Explain(fRules.MayBeQuiet, "the choice that is already made", {"MniFlavor0", "mmLanguage0"});
    Explain(fRules.MayBeQuiet, "no composer of the grid is in the catalogue, and nothing was selected",
            {"acQCleanAutoSelectComposers"});
}

namespace sweep {

/// Aborts the whole test program, naming the command, when one runs past its deadline.
class TWatchdog
{
public:
    TWatchdog() : oThread([this] { Watch(); }) {}
    ~TWatchdog()
    {
        {
            const std::scoped_lock lock(oMutex);
            oEnding = true;
        }
        oChanged.notify_all();
        oThread.join();
    }

    void Arm(const QString& fCommand, std::chrono::seconds fDeadline)
    {
        const std::scoped_lock lock(oMutex);
        oCommand = fCommand.toStdString();
        oDeadline = std::chrono::steady_clock::now() + fDeadline;
        oChanged.notify_all();
    }
    void Disarm() { Arm({}, std::chrono::hours(24)); }

private:
    void Watch()
    {
        std::unique_lock lock(oMutex);
        while (!oEnding) {
            if (oChanged.wait_until(lock, oDeadline) == std::cv_status::timeout && !oEnding &&
                std::chrono::steady_clock::now() >= oDeadline) {
                std::cerr << "The command " << oCommand << " hangs." << std::endl;
                std::abort();
            }
        }
    }

    std::mutex oMutex;
    std::condition_variable oChanged;
    std::string oCommand;
    std::chrono::steady_clock::time_point oDeadline = std::chrono::steady_clock::now() + std::chrono::hours(24);
    bool oEnding = false;
    std::thread oThread;
};

/// Cancels every dialog and closes every pop-up that opens, and notes the titles of the dialogs.
class TDialogCanceller
{
public:
    TDialogCanceller()
    {
        QObject::connect(&oPoll, &QTimer::timeout, &oPoll, [this] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
                ++Opened;
            }
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                if (oAnswered.contains(dialog))
                    return;
                oAnswered.append(dialog);
                Titles.append(dialog->windowTitle());
                ++Opened;
                QTimer::singleShot(0, dialog, &QDialog::reject);
            }
        });
        oPoll.start(5);
    }

    int Opened = 0;
    QStringList Titles;

private:
    QTimer oPoll;
    QList<QPointer<QDialog>> oAnswered;
};

/// The name by which a command is found again in a new window of the same program.
inline QString CommandName(const QAction& fAction)
{
    if (!fAction.objectName().isEmpty())
        return fAction.objectName();
    QString path = QString(fAction.text()).remove('&');
    for (const QObject* owner = fAction.parent(); owner; owner = owner->parent()) {
        if (!owner->objectName().isEmpty())
            return owner->objectName() + '/' + path;
    }
    return path;
}

/// Fills the menus that are built when they open, then gives every command of the window, in a fixed order.
inline std::vector<std::pair<QString, QAction*>> Commands(QWidget& fWindow)
{
    for (QMenu* menu : fWindow.findChildren<QMenu*>())
        emit menu->aboutToShow();
    QApplication::processEvents();
    std::vector<std::pair<QString, QAction*>> commands;
    std::map<QString, int> seen;
    for (QAction* action : fWindow.findChildren<QAction*>()) {
        if (action->isSeparator() || action->menu() || qobject_cast<QWidgetAction*>(action) ||
            action->objectName().startsWith("qt_") || action->objectName().startsWith("_q_") ||
            (action->text().isEmpty() && action->objectName().isEmpty()))
            continue;
        // Hiding a tool bar is Qt's own, and its caption is its only name.
        if (const auto* bar = qobject_cast<QToolBar*>(action->parent()); bar && bar->toggleViewAction() == action)
            continue;
        QString name = CommandName(*action);
        if (const int earlier = seen[name]++; earlier > 0)
            name += '#' + QString::number(earlier);
        commands.emplace_back(name, action);
    }
    return commands;
}

/// Brings this program's knowledge of the display's time up to now, as any input of a user does. The clipboard is
/// taken at that time, and the display refuses it when another program took it later: tests that run side by side
/// share one display, and a command that the sweep triggers comes with no input of its own.
inline void TakeTheDisplaysTime(QWidget& fWindow)
{
    if (QGuiApplication::platformName() != "xcb" || !fWindow.windowHandle())
        return;
    // A change of one of its own window's properties is answered with a notice that carries the display's time.
    class TPropertyNotice : public QAbstractNativeEventFilter
    {
    public:
        explicit TPropertyNotice(quint32 fWindow) : oWindow(fWindow) {}
        bool nativeEventFilter(const QByteArray& fType, void* fMessage, qintptr*) override
        {
            struct TEventStart
            {
                quint8 Type;
                quint8 Detail;
                quint16 Sequence;
                quint32 Window;
            };
            constexpr quint8 propertyNotify = 28;
            const auto* event = static_cast<const TEventStart*>(fMessage);
            if (fType == "xcb_generic_event_t" && (event->Type & 0x7f) == propertyNotify && event->Window == oWindow)
                Seen = true;
            return false;
        }
        bool Seen = false;

    private:
        quint32 oWindow;
    } notice(quint32(fWindow.winId()));
    qApp->installNativeEventFilter(&notice);
    const QString title = fWindow.windowTitle();
    fWindow.setWindowTitle(title + ' ');
    fWindow.setWindowTitle(title);
    std::ignore = WaitUntil([&notice] { return notice.Seen; });
    qApp->removeNativeEventFilter(&notice);
}

/// What a user can see of the window and of what it keeps, so that a command that changes nothing stands out.
inline QStringList Fingerprint(QWidget& fWindow)
{
    QStringList hash;
    const auto add = [&](const QVariant& fValue) { hash.append(fValue.toString()); };
    add(fWindow.windowTitle());
    add(fWindow.isVisible());
    add(int(fWindow.windowState()));
    add(qApp->styleSheet());
    add(qApp->palette().color(QPalette::Window).name());
    add(qApp->font().toString());
    add(QApplication::clipboard()->text());
    for (QWidget* widget : fWindow.findChildren<QWidget*>()) {
        add(widget->isVisibleTo(&fWindow));
        add(widget->isEnabled());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(label->text());
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            add(edit->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button->text() + QString::number(button->isChecked()) +
                (qobject_cast<QCheckBox*>(button) ? QString::number(qobject_cast<QCheckBox*>(button)->checkState())
                                                  : QString()));
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            add(combo->currentText() + QString::number(combo->count()));
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
            add(spin->text());
        else if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
            add(slider->value());
        else if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            add(tabs->currentIndex());
        else if (auto* stack = qobject_cast<QStackedWidget*>(widget))
            add(stack->currentIndex());
        else if (auto* splitter = qobject_cast<QSplitter*>(widget))
            add(QVariant::fromValue(splitter->saveState().toHex()));
        else if (auto* text = qobject_cast<QTextEdit*>(widget))
            add(text->toPlainText());
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
            add(plain->toPlainText());
        else if (auto* status = qobject_cast<QStatusBar*>(widget))
            add(status->currentMessage());
        if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            add(header->saveState().toHex());
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            const QAbstractItemModel& model = *view->model();
            add(model.rowCount());
            add(model.columnCount());
            add(view->currentIndex().row());
            add(view->selectionModel() ? view->selectionModel()->selectedIndexes().size() : 0);
            for (int row = 0; row < std::min(model.rowCount(), 30); ++row) {
                for (int column = 0; column < std::min(model.columnCount(), 40); ++column)
                    add(model.index(row, column).data());
            }
        }
    }
    for (const QAction* action : fWindow.findChildren<QAction*>())
        add(action->text() + QString::number(action->isChecked()) + QString::number(action->isEnabled()));
    // Files that a command writes, other than the libraries, which change with every read.
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        if (file.suffix().compare("fdb", Qt::CaseInsensitive) != 0 && !file.fileName().endsWith(".log"))
            add(file.filePath() + QString::number(file.size()) + file.lastModified().toString(Qt::ISODateWithMs));
    }
    return hash;
}

inline void Settle(std::chrono::milliseconds fQuiet = std::chrono::milliseconds(150))
{
    const QDeadlineTimer quiet(fQuiet);
    while (!quiet.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

/// The lines that the browser was asked to show so far.
inline QStringList BrowsedSoFar()
{
    QFile file(QDir::homePath() + "/opened-in-browser");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                                          : QStringList();
}

} // namespace sweep

/// Triggers each command of the window that the rules open, in a window of its own unless the previous command
/// changed nothing, opened nothing and said nothing, cancels what it opens, and gives one line for each fault: a hang
/// aborts the whole program, naming the command. The second list is of the commands that were triggered.
inline std::pair<QStringList, QStringList> SweepCommands(const TSweepRules& fRules, TMessageRecorder& fMessages)
{
    sweep::TWatchdog watchdog;
    QStringList faults, triggered;
    fMessages.Answer = mrCancel;
    // A browser, for the help and for addresses, that only notes what it was asked to show.
    const TFakeProgram browser("xdg-open", "echo \"$@\" >> \"$HOME/opened-in-browser\"");
    std::unique_ptr<QWidget> window;
    QStringList names;
    {
        window = fRules.Open();
        sweep::Settle();
        for (const auto& [name, action] : sweep::Commands(*window))
            names.append(name);
    }
    for (const auto& [name, reason] : fRules.Skipped) {
        if (!names.contains(name))
            faults.append(name + ": is skipped but is no command of the window");
    }
    for (qsizetype index = 0; index < names.size(); ++index) {
        const QString& name = names[index];
        if (fRules.Skipped.contains(name) || index % fRules.Parts != fRules.Part)
            continue;
        if (!window) {
            watchdog.Arm(name + " (opening the window for it)", std::chrono::seconds(60));
            window = fRules.Open();
            sweep::Settle();
        }
        QAction* action = nullptr;
        for (const auto& [other, command] : sweep::Commands(*window)) {
            if (other == name)
                action = command;
        }
        if (!action) {
            faults.append(name + ": not in a new window");
            continue;
        }
        if (!action->isEnabled())
            continue; // held off in this state, which says enough
        const QList<QWidget*> windowsBefore = QApplication::topLevelWidgets();
        const QStringList before = sweep::Fingerprint(*window);
        const qsizetype browsedBefore = sweep::BrowsedSoFar().size();
        const qsizetype messagesBefore = fMessages.Texts.size();
        std::cerr << "Sweep: " << name.toStdString() << std::endl;
        watchdog.Arm(name, std::chrono::seconds(60));
        int opened = 0;
        int copies = 0;
        QStringList titles;
        {
            const sweep::TDialogCanceller canceller;
            sweep::TakeTheDisplaysTime(*window);
            // A copy is known by the program's own act, while the command runs: the clipboard of a shared display
            // may be taken by another test that copies the same text a moment later.
            const QMetaObject::Connection copying =
                QObject::connect(QApplication::clipboard(), &QClipboard::changed,
                                 [&](QClipboard::Mode fMode) { copies += fMode == QClipboard::Clipboard ? 1 : 0; });
            action->trigger();
            QObject::disconnect(copying);
            sweep::Settle();
            // What it opened besides dialogs, such as a window of its own.
            for (QWidget* other : QApplication::topLevelWidgets()) {
                if (!windowsBefore.contains(other) && other->isVisible() && !qobject_cast<QMenu*>(other)) {
                    ++opened;
                    titles.append(other->windowTitle());
                    other->close();
                }
            }
            sweep::Settle(std::chrono::milliseconds(20));
            opened += canceller.Opened;
            titles += canceller.Titles;
        }
        watchdog.Disarm();
        triggered.append(name);
        const QStringList said = fMessages.Texts.mid(messagesBefore);
        const QList<TMessageKind> kinds = fMessages.Kinds.mid(messagesBefore);
        const bool erred = kinds.contains(TMessageKind::Error) || titles.contains(TDMTrans::strgsError());
        if (erred && !fRules.MayFail.contains(name))
            faults.append(name + ": an error: " + said.join(" / "));
        const QStringList after = window ? sweep::Fingerprint(*window) : QStringList();
        const bool changed = window && (!window->isVisible() || after != before || copies > 0);
        const bool quiet = !changed && opened == 0 && said.isEmpty();
        if (quiet && !fRules.MayBeQuiet.contains(name))
            faults.append(name + ": does nothing and says nothing");
        if (const auto effect = fRules.Effects.find(name); effect != fRules.Effects.end()) {
            const TSweepOutcome outcome{window.get(), said, titles,
                                        [browsedBefore] { return sweep::BrowsedSoFar().mid(browsedBefore); }};
            if (const QString missing = effect->second(outcome); !missing.isEmpty())
                faults.append(name + ": " + missing);
        } else if (fRules.EveryEffect && !fRules.MayBeQuiet.contains(name)) {
            faults.append(name + ": has no work of its own to check");
        }
        // A command may switch the language; the next ones are judged in English.
        if (ActiveLanguage() != TLanguage::English) {
            SetActiveLanguage(TLanguage::English);
            window.reset();
        }
        // So that a reason which no longer holds can be struck out.
        if ((fRules.MayBeQuiet.contains(name) && !quiet) || (fRules.MayFail.contains(name) && !erred))
            std::cerr << "Worked without its reason: " << name.toStdString() << std::endl;
        // A command that spoke may have changed what the window does not show, such as the values it reads.
        if (changed || opened > 0 || !said.isEmpty())
            window.reset();
    }
    for (const QString& fault : faults)
        std::cerr << "Fault: " << fault.toStdString() << std::endl;
    return {faults, triggered};
}

} // namespace quorlin::test
