/*
 * Starts the library manager; RunProgram calls back for the window, whose mode comes from the
 * environment.
 */
#include "foundation/ui/UStartUp.h"
#include "libmanager/ui/UMainLibMgrForm.h"

int main(int argc, char** argv)
{
    using namespace quorlin;
    return RunProgram(argc, argv, TProgram::LibManager,
                      [] { return std::make_unique<TMainLibMgrForm>(AppModeFromEnvironment()); });
}
