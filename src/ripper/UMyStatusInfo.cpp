/*
 * Turns the recorded steps of a rip into readable lines, with parameters filled in.
 */
#include "ripper/UMyStatusInfo.h"

namespace quorlin {

QString TMyStatusInfo::Status() const
{
    // In one pass: a parameter may hold "<>" itself.
    QStringList pieces = eMessage.split("<>");
    QString text = pieces.takeFirst();
    // A placeholder without a parameter stays visible: "Track <>: <>" with only "3" gives "Track
    // 3: <>".
    for (qsizetype index = 0; index < pieces.size(); ++index)
        text += eParameters.value(index, "<>") + pieces[index];
    return text;
}

QStringList TMyStatusInfoList::ListAll(bool fWithSuccesses) const
{
    QStringList lines;
    for (const TMyStatusInfo& entry : *this) {
        if (fWithSuccesses || entry.eCode != TMyStatusInfo::Success)
            lines.append(entry.Status());
    }
    return lines;
}

} // namespace quorlin
