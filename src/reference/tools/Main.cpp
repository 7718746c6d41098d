// build-reference SOURCE_FOLDER DATABASE
#include "reference/tools/UReferenceBuilder.h"

#include <QCoreApplication>

#include <cstdio>

// Any error, a wrong number of arguments included, goes to stderr and makes the exit code 1, so a
// calling script can stop on it.
int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name counts as the first of the three.
    const QStringList errors = arguments.size() == 3 ? quorlin::BuildReferenceDatabase(arguments[1], arguments[2])
                                                     : QStringList{"usage: build-reference SOURCE_FOLDER DATABASE"};
    for (const QString& error : errors)
        std::fprintf(stderr, "%s\n", qUtf8Printable(error));
    return errors.isEmpty() ? 0 : 1;
}
