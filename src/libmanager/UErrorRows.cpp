/*
 * Turns the text of error rows into file names, folders, duplicate entries and a log.
 * AudioFileOfErrorRow strips the leading bracket for both the folder list and the log, while both
 * folder lists end in UniqueSorted.
 */
#include "libmanager/UErrorRows.h"

#include "foundation/UMySysutils.h"
#include "platform/desktop/UFolders.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace quorlin {

namespace {

struct TErrorRows
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TErrorRows)
};

QStringList UniqueSorted(QStringList fList, Qt::CaseSensitivity fCase)
{
    // The sort has to come first, as std::unique drops only equal neighbours, and both steps need
    // the same case rule to agree on what is equal.
    std::ranges::sort(
        fList, [fCase](const QString& fLeft, const QString& fRight) { return fLeft.compare(fRight, fCase) < 0; });
    const auto equal = [fCase](const QString& fLeft, const QString& fRight) {
        return fLeft.compare(fRight, fCase) == 0;
    };
    fList.erase(std::unique(fList.begin(), fList.end(), equal), fList.end());
    return fList;
}

} // namespace

QString AudioFileOfErrorRow(const QString& fText)
{
    // "(3) /m/a.flac" gives "/m/a.flac". A text that opens a bracket without closing it is kept
    // whole.
    if (const qsizetype close = fText.indexOf(')'); fText.startsWith('(') && close > 0)
        return fText.mid(close + 1).trimmed();
    return fText.trimmed();
}

std::optional<TErrorEntry> DuplicateErrorEntry(const QString& fLine)
{
    // The count must end the line: "/m/a.flac (X 3)" gives the file "/m/a.flac" and "3", but the
    // same brackets in mid-line do not match.
    static const QRegularExpression count(R"(\s\(X\s(\d+)\)\s*$)");
    const QRegularExpressionMatch match = count.match(fLine);
    if (!match.hasMatch())
        return std::nullopt;
    return TErrorEntry{fLine.left(match.capturedStart()).trimmed(),
                       TErrorRows::tr("File duplicated") + ' ' + match.captured(1) + ' ' +
                           TErrorRows::tr("times in this library"),
                       DuplicateFileValue};
}

QStringList FoldersOfDuplicates(const QList<TErrorEntry>& fRows)
{
    QStringList folders;
    for (const TErrorEntry& row : fRows) {
        if (row.Value == DuplicateFileValue)
            folders << WithoutTrailingSlash(ExtractFilePath(row.File));
    }
    return UniqueSorted(folders, Qt::CaseSensitive);
}

QStringList FoldersOfErrorRows(const QList<TErrorEntry>& fRows)
{
    QStringList folders;
    for (const TErrorEntry& row : fRows) {
        if (const QString file = AudioFileOfErrorRow(row.File); !file.isEmpty())
            folders << WithoutTrailingSlash(ExtractFilePath(file));
    }
    // A file without a folder part may leave an empty entry, which is no folder to follow up.
    folders.removeAll(QString());
    return UniqueSorted(folders, Qt::CaseInsensitive);
}

QByteArray ErrorLogText(const QList<TErrorEntry>& fRows)
{
    QString text;
    for (const TErrorEntry& row : fRows)
        text += AudioFileOfErrorRow(row.File) + '\n' + row.Message + '\n' + row.Value + "\n\n";
    return text.toUtf8();
}

} // namespace quorlin
