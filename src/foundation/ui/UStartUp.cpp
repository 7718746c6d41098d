#include "foundation/ui/UStartUp.h"

#include "foundation/UFirstStart.h"
#include "foundation/UMyNumbers.h"
#include "foundation/ui/UMessageBoxes.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/ULanguage.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/desktop/UProcesses.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "platform/desktop/UTerminationSignals.h"
#include "platform/widgets/UHttpWaitDialog.h"
#include "platform/widgets/USkins.h"
#include "platform/widgets/UTranslationLinkClass.h"

namespace quorlin {

void ApplyStoredLanguage()
{
    SetActiveLanguage(static_cast<TLanguage>(StrToIntOrDefault(ReadXMLSettingValue("lng"), 1)));
}

namespace {

struct TStartUp
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TStartUp)
};

void PrepareProgram(const TProgramInfo& fInfo)
{
    QApplication::setApplicationName(fInfo.Title);
    QApplication::setApplicationVersion(SuiteVersion);
    QApplication::setDesktopFileName(fInfo.Executable);
    QApplication::setWindowIcon(ThemeIcon(fInfo.Executable));
    SetMessagePresenter(PresentMessageBox);
    ShowHttpWaits();

    const QStringList missing = PrepareDataFolder();
    for (const QString& folder : {ProgramDataFolder(), InternetCacheFolder()})
        RemoveStaleTemporaries(folder);
    ApplyStoredLanguage();
    if (!missing.isEmpty())
        ShowErrorBox(TStartUp::tr("The data folder could not be filled. These are missing:\n%1")
                         .arg(missing.mid(0, 10).join('\n')));
}

} // namespace

int RunProgram(int& fArgc, char** fArgv, TProgram fProgram,
               const std::function<std::unique_ptr<TMainFormBase>()>& fCreateWindow)
{
    ReadTimeZoneOnce(); // while no other thread may read the environment
    KeepHeapsSmall();
    const QApplication application(fArgc, fArgv);
    const TProgramInfo& info = ProgramInfo(fProgram);
    std::optional<TMessageReceiver> receiver;
    if (info.Role)
        receiver.emplace(*info.Role);
    if (fProgram == TProgram::Player && receiver->IsTakenByAnother()) {
        BringWindowToFront(TRole::Player);
        return 0;
    }

    const TTranslationLink translation;
    std::unique_ptr<TMainFormBase> window;
    // Ended from outside, the program closes as if the user had closed it: its boxes at once, the window once any
    // operation has ended; the window saves and may still ask a question. In place before the library's engine
    // starts, which would otherwise keep these signals.
    const TTerminationSignals ending([&] {
        while (QWidget* box = QApplication::activeModalWidget())
            if (!box->close())
                break;
        TLongOperation::WhenIdle(qApp, [&] {
            if (window)
                window->close();
        });
    });
    {
        const TLongOperation starting; // messages wait for the window
        PrepareProgram(info);
        window = fCreateWindow();
        if (!window)
            return EXIT_FAILURE;
        window->show();
    }
    if (receiver) {
        receiver->CB_Text = [&](const QString& fText) { window->TextReceived(fText); };
        receiver->CB_Raise = [&] { window->BringToFront(); };
    }
    const int result = QApplication::exec();
    receiver.reset();
    return result;
}

} // namespace quorlin
