// Libraries for tests, and an independent look into them.
#pragma once

#include "support/UTestSupport.h"

namespace quorlin::test {

/// Copies the template there, creating the folder, and gives the path back.
QString PutEmptyLibrary(const QString& fPath = Scratch("Library.fdb"));

/// Runs statements through isql-fb and commits them, also while the test has the library open. Gives one text for
/// each row: its values joined by "|", with "<null>" for NULL and "\n" for a line break. The test fails when one does.
QStringList Isql(const QString& fLibrary, const QString& fSql);

/// The engine's plan for a select, as isql-fb shows it.
QString IsqlPlan(const QString& fLibrary, const QString& fSelect);

/// How many connections other than that of the question the library has.
int OtherAttachments(const QString& fLibrary);
/// Posts the event as another program of the suite does.
void PostEvent(const QString& fLibrary, const QString& fName);

} // namespace quorlin::test
