#include "foundation/ui/UStartUp.h"
#include "tagger/ui/UMainForm.h"

int main(int argc, char** argv)
{
    using namespace quorlin;
    return RunProgram(argc, argv, TProgram::Tagger, [] { return std::make_unique<TMainForm>(); });
}
