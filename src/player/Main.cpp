#include "foundation/ui/UStartUp.h"
#include "platform/desktop/UFolders.h"
#include "player/UMyLogDebugClass.h"
#include "player/ui/UMainQuorlinPlayForm.h"

int main(int argc, char** argv)
{
    using namespace quorlin;
    TMyLogDebug log(DocumentsFolderPath() + "Debug.txt");
    TMyLogDebug::Current = &log;
    const int result =
        RunProgram(argc, argv, TProgram::Player, [] { return std::make_unique<TMainQuorlinPlayForm>(); });
    TMyLogDebug::Current = nullptr;
    return result;
}
