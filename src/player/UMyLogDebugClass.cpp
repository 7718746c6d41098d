#include "player/UMyLogDebugClass.h"

#include "foundation/UMyText.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QStringEncoder>
#include <QTime>

namespace quorlin {

TMyLogDebug* TMyLogDebug::Current = nullptr;

TMyLogDebug::~TMyLogDebug()
{
    const QByteArray text = QStringEncoder(QStringEncoder::Utf16LE).encode(oLog);
    if (!WriteWholeFile(oFileOutput, "\xFF\xFE" + text))
        qWarning("Cannot write %s", qUtf8Printable(oFileOutput));
}

void TMyLogDebug::Add(const QString& fLine)
{
    oLog += QTime::currentTime().toString("hh:mm:ss:zzz") + '\t' + fLine + CRLF;
}

} // namespace quorlin
