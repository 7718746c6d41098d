/*
 * Carries a main window from start to end: the constructor reads the settings and places the
 * window, the first show leads to FormActivate, and a close request asks FormClose before anything
 * is written. The settings object is owned here and lent to descendants by reference, so what
 * FormClose puts into it is what SaveSettings then stores. The menu builders append to the menu
 * bar, so the order of the calls is the order of the menus.
 */
#include "foundation/ui/UMainFormBaseClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UPrograms.h"
#include "foundation/ui/UAboutBox.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/UWindowPlacement.h"
#include "platform/desktop/ULanguage.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/desktop/UProcesses.h"
#include "platform/widgets/UBusyGuard.h"

#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>

namespace quorlin {

TMainFormBase::TMainFormBase(TProgram fProgram, std::unique_ptr<TQuorlinSettingsRoot> fSettings)
    : oProgram(fProgram), oSettings(std::move(fSettings))
{
    setObjectName("MainForm");
    setWindowTitle(ProgramInfo(fProgram).Title);
    HoldOffWhileBusy(*this);
    if (!oSettings->ReadXml()) {
        ShowWarningBox(
            tr("The settings file cannot be read, so no setting will be kept. Repair it, or remove it to start afresh:\n%1")
                .arg(oSettings->XmlFileName()));
    }
    // Must come before SyncWindowPlacement, or it would overwrite the size set there. On a work
    // area of 1366 x 728 the bound is 1257 x 670, so that is used instead of 1280 x 800.
    resize(QSize(1280, 800).boundedTo(screen()->availableSize() * 0.92));
    SyncWindowPlacement(oResizeFirstTime, *this, *oSettings);
}

void TMainFormBase::BringToFront()
{
    // Clears just the minimized bit, so a maximized window comes back maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TMainFormBase::SaveSettings()
{
    SyncWindowPlacement(oResizeFirstTime, *this, *oSettings);
    oSettings->DefLang = static_cast<int>(ActiveLanguage());
    // A program that has opened no library must not wipe the stored one.
    const QScopedValueRollback library(oSettings->LastLib, oSettings->LastLib.isEmpty()
                                                               ? ReadXMLSettingValue("database//filename")
                                                               : oSettings->LastLib);
    // The guard above must still be alive here: during the write an empty LastLib holds the stored
    // file name, and on return it is empty again.
    if (!oSettings->WriteXML())
        ShowWarningBox(oSettings->XmlFileName() + '\n' + TDMTrans::strgsCannotSaveSettings());
}

void TMainFormBase::showEvent(QShowEvent* fEvent)
{
    QMainWindow::showEvent(fEvent);
    // A window gets a show event again after being hidden, so the flag lets the first one through.
    // The zero timer waits until control is back in the event loop, and its context object drops
    // the call if the window is destroyed before that.
    if (!std::exchange(oWasActivated, true))
        QTimer::singleShot(0, this, [this] {
            TLongOperation::WhenIdle(this, [this] {
                if (isVisible()) // not closed meanwhile, as when the program was told to end during its start
                    FormActivate();
            });
        });
}

void TMainFormBase::closeEvent(QCloseEvent* fEvent)
{
    // Refused from the outset, so that both a repeated request and a refusal by FormClose leave
    // the window open.
    fEvent->ignore();
    // FormClose may show a dialog, whose event loop can deliver a second close request while the
    // first is still being answered.
    if (oIsClosing)
        return;
    // Reset on leaving, so a refused close can be tried again.
    const QScopedValueRollback closing(oIsClosing, true);
    if (FormClose()) {
        // A failed save is reported but does not hold the window open.
        SaveSettings();
        fEvent->accept();
    }
}

QAction* TMainFormBase::ExitCommand()
{
    // Goes through close(), so leaving by the menu also runs FormClose and saves the settings.
    return AddCommand(this, {"acExit", tr("Exit"), "application-exit", {}, {"Ctrl+Q"}}, [this] { close(); });
}

QMenu* TMainFormBase::AddFileMenu()
{
    return menuBar()->addMenu(tr("&File"));
}

QMenu* TMainFormBase::AddSuiteMenu()
{
    QMenu* menu = menuBar()->addMenu("&" + ProductName);
    for (const TProgram program : {TProgram::LibManager, TProgram::Player, TProgram::Tagger, TProgram::Ripper}) {
        const TProgramInfo& info = ProgramInfo(program);
        if (program != oProgram) {
            menu->addAction(AddCommand(this, {"ac" + info.Executable, info.Name, info.Executable},
                                       [program] { LaunchSiblingProgram(program); }));
        }
    }
    menu->addSeparator();
    menu->addAction(AddCommand(this, {"acDataFolder", tr("Quorlin data folder"), "document-open-folder"},
                               [] { OpenFolderOrTell(ProgramDataFolder()); }));
    return menu;
}

QMenu* TMainFormBase::AddLanguageMenu()
{
    QMenu* menu = menuBar()->addMenu(tr("Lan&guages"));
    // Menu positions count from 0 and the language values used here from 1: French is at index 1
    // and becomes the value 2. The captions must stay in the order of those values.
    BuildCheckMenu(menu, {tr("English"), tr("French")}, "mmLanguage", static_cast<int>(ActiveLanguage()) - 1,
                   [](int fIndex) { SetActiveLanguage(static_cast<TLanguage>(fIndex + 1)); });
    return menu;
}

QString TMainFormBase::AboutAppName() const
{
    return ProgramInfo(oProgram).Name;
}

QMenu* TMainFormBase::AddHelpMenu(const QList<QAction*>& fOwnItems)
{
    QMenu* menu = menuBar()->addMenu(tr("&Help"));
    menu->addAction(
        AddCommand(this, {"acHelp", tr("Help"), "help-contents", {}, {"F1"}}, [this] { OpenHelp(oProgram); }));
    menu->addActions(fOwnItems);
    menu->addSeparator();
    menu->addAction(AddCommand(this, {"acAbout", TDMTrans::strgsAbout(), "help-about"},
                               [this] { TAboutBox::ShowAbout(AboutAppName(), SuiteVersion); }));
    return menu;
}

} // namespace quorlin
