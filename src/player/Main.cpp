#include "foundation/ui/UStartUp.h"
#include "player/ui/UMainQuorlinPlayForm.h"

int main(int argc, char** argv)
{
    using namespace quorlin;
    return RunProgram(argc, argv, TProgram::Player, [] { return std::make_unique<TMainQuorlinPlayForm>(); });
}
