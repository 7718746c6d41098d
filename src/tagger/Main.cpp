#include "foundation/ui/UStartUp.h"
#include "tagger/ui/UMainForm.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    using namespace quorlin;
    return RunProgram(argc, argv, TProgram::Tagger, [] {
        // Another program of the suite passes "-R" once it has stored the folders and the library.
        const bool called = QCoreApplication::arguments().mid(1).contains("-R", Qt::CaseInsensitive);
        return std::make_unique<TMainForm>(called);
    });
}
