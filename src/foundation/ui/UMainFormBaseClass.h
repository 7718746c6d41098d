#pragma once

#include "foundation/UPrograms.h"
#include "foundation/UQuorlinSettingsClass.h"

#include <QMainWindow>

#include <memory>

namespace quorlin {

/// What the four main windows share: their settings, placement, language, the common menus, and taking no input and
/// no close request while a long operation runs. For dropped files see AcceptDroppedFiles.
class TMainFormBase : public QMainWindow
{
    Q_OBJECT

public:
    /// A text from another program; it comes only between long operations.
    virtual void TextReceived(const QString&) {}
    void BringToFront();

protected:
    /// Reads the settings, which are the program's own descendant of the root class.
    TMainFormBase(TProgram fProgram, std::unique_ptr<TQuorlinSettingsRoot> fSettings);

    template <typename TSettings = TQuorlinSettingsRoot>
    TSettings& Settings() const
    {
        return static_cast<TSettings&>(*oSettings);
    }
    /// Writes them, with the language and the window's place. A failure is reported.
    void SaveSettings();

    /// The name that the About box shows.
    virtual QString AboutAppName() const;
    /// Runs once, when the window is first on the screen.
    virtual void FormActivate() {}
    /// Puts the window's state into the settings, which are saved afterwards. False keeps the window open.
    virtual bool FormClose() { return true; }

    // Each appends its menu to the menu bar.
    QMenu* AddFileMenu();
    /// The other programs and the data folder.
    QMenu* AddSuiteMenu();
    QMenu* AddLanguageMenu();
    /// The program's own items go between "Help" and "About".
    QMenu* AddHelpMenu(const QList<QAction*>& fOwnItems = {});
    QAction* ExitCommand();

    void showEvent(QShowEvent* fEvent) override;
    void closeEvent(QCloseEvent* fEvent) override;

private:
    TProgram oProgram;
    std::unique_ptr<TQuorlinSettingsRoot> oSettings;
    bool oResizeFirstTime = true;
    bool oWasActivated = false;
    bool oIsClosing = false;
};

} // namespace quorlin
