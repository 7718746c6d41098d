#include "support/UTestLibrary.h"

#include "platform/dataset/firebird/UFirebirdSetup.h"
#include "platform/desktop/UFolders.h"

#include <QTemporaryFile>

namespace quorlin::test {

QString PutEmptyLibrary(const QString& fPath)
{
    // No test cuts the power, so none needs to wait for each page to reach the disk.
    constexpr qsizetype headerFlags = 42;
    constexpr char forcedWrites = 0x02;
    QByteArray bytes = FileBytes(ShippedDataFolder() + "userdata/QuorlinTemplate.fdb");
    bytes[headerFlags] = char(bytes.at(headerFlags) & ~forcedWrites);
    return PutFile(fPath, bytes);
}

namespace {

/// What the engine's own client prints for the script.
QString RunIsqlScript(const QString& fLibrary, const QByteArray& fScript)
{
    PrepareFirebird();
    QTemporaryFile script;
    EXPECT_TRUE(script.open());
    script.write(fScript);
    script.flush();
    return QString::fromUtf8(
        RunWitness("isql-fb", {"-q", "-b", "-user", "SYSDBA", "-ch", "UTF8", "-i", script.fileName(), fLibrary}));
}

} // namespace

QStringList Isql(const QString& fLibrary, const QString& fSql)
{
    const QString output = RunIsqlScript(fLibrary, "SET LIST ON;\n" + fSql.toUtf8() + ";\nCOMMIT;\n");

    // One line for each value, behind its padded name, and an empty line between rows.
    constexpr int NameWidth = 32;
    QStringList rows;
    for (const QString& block : QString(output).replace("\r\n", "\r").split("\n\n", Qt::SkipEmptyParts)) {
        QStringList values;
        for (const QString& line : block.split('\n', Qt::SkipEmptyParts))
            values << line.mid(NameWidth).trimmed().replace('\r', '\n');
        if (!values.isEmpty())
            rows << values.join('|');
    }
    return rows;
}

QString IsqlPlan(const QString& fLibrary, const QString& fSelect)
{
    return RunIsqlScript(fLibrary, "SET PLANONLY ON;\n" + fSelect.toUtf8() + ";\n").trimmed();
}

int OtherAttachments(const QString& fLibrary)
{
    return Isql(fLibrary, "SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION")
        .value(0)
        .toInt();
}

void PostEvent(const QString& fLibrary, const QString& fName)
{
    Isql(fLibrary, "SET TERM ^;\nEXECUTE BLOCK AS BEGIN POST_EVENT '" + fName + "'; END^\nSET TERM ;^");
}

} // namespace quorlin::test
