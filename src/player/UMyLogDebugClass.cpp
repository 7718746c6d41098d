/*
 * Collects timestamped lines in memory and writes them out once, from the destructor. Add drops
 * the oldest lines to stay within a size, and Text joins what is left.
 */
#include "player/UMyLogDebugClass.h"

#include "foundation/UMyText.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QStringEncoder>
#include <QTime>

namespace quorlin {

TMyLogDebug* TMyLogDebug::Current = nullptr;

TMyLogDebug::~TMyLogDebug()
{
    const QByteArray text = QStringEncoder(QStringEncoder::Utf16LE).encode(Text());
    if (!WriteWholeFile(oFileOutput, "\xFF\xFE" + text))
        qWarning("Cannot write %s", qUtf8Printable(oFileOutput));
}

void TMyLogDebug::Add(const QString& fLine)
{
    const QString line = fLine.size() > MaxLineLength ? fLine.left(MaxLineLength) + QChar(0x2026) : fLine;
    oLines.push_back(QTime::currentTime().toString("hh:mm:ss:zzz") + '\t' + line + CRLF);
    oCharacters += oLines.back().size();
    // Just one line of about a thousand characters has been added, so the loop ends long before
    // the deque is empty.
    while (oCharacters > MaxCharacters) {
        oCharacters -= oLines.front().size();
        oLines.pop_front();
    }
}

QString TMyLogDebug::Text() const
{
    QString text;
    text.reserve(oCharacters);
    for (const QString& line : oLines)
        text += line;
    return text;
}

} // namespace quorlin
