/*
 * Starts the ripper by handing RunProgram the arguments and its form's Create.
 */
#include "foundation/ui/UStartUp.h"
#include "ripper/ui/UMainRipperForm.h"

int main(int argc, char** argv)
{
    using namespace quorlin;
    return RunProgram(argc, argv, TProgram::Ripper, TMainRipperForm::Create);
}
