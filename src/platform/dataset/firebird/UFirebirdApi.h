// Conveniences over the client library. Not for use outside this folder.
#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <ibase.h>

namespace quorlin {

/// Where a call leaves its outcome.
class TFirebirdStatus
{
public:
    operator ISC_STATUS*() { return oVector; }

    /// fWaitedInVain: for a conflict, whether the rows stayed held for the whole of the wait that the engine allows.
    QString Text(bool fWaitedInVain = false) const
    {
        QStringList lines;
        char line[1024];
        for (const ISC_STATUS* position = oVector; fb_interpret(line, sizeof line, &position) > 0;)
            lines << QString::fromUtf8(line);
        if (!IsConflict())
            return lines.join("; ");
        // The engine's words, such as "deadlock", say nothing of the program that holds the rows. It gives the same
        // ones when the other program kept them to the end of the wait as when it changed them meanwhile.
        const QString said =
            fWaitedInVain ? QCoreApplication::translate("quorlin::TFirebirdConnection",
                                                        "Another program is changing the same rows of the library "
                                                        "and did not let go of them in time. Try again once it has "
                                                        "finished.")
                          : QCoreApplication::translate("quorlin::TFirebirdConnection",
                                                        "Another program changed the same rows of the library at the "
                                                        "same time. Try again.");
        return said + " (" + lines.join("; ") + ')';
    }
    /// The rows were held by another transaction, which may well have been another program's.
    bool IsConflict() const
    {
        return oVector[0] == isc_arg_gds && (oVector[1] == isc_deadlock || oVector[1] == isc_lock_conflict ||
                                             oVector[1] == isc_update_conflict || oVector[1] == isc_lock_timeout);
    }

private:
    ISC_STATUS_ARRAY oVector = {};
};

/// An item of a parameter block: its tag, its length in so many bytes, its content.
inline QByteArray ParameterItem(int fTag, const QByteArray& fContent, int fLengthBytes = 1)
{
    const QByteArray content = fContent.left((1 << (8 * fLengthBytes)) - 1);
    QByteArray item(1, char(fTag));
    for (int byte = 0; byte < fLengthBytes; ++byte)
        item += char(content.size() >> (8 * byte));
    return item + content;
}

inline QByteArray LittleEndian32(quint32 fNumber)
{
    return QByteArray()
        .append(char(fNumber))
        .append(char(fNumber >> 8))
        .append(char(fNumber >> 16))
        .append(char(fNumber >> 24));
}

} // namespace quorlin
