#pragma once

#include <QStringList>

namespace quorlin {

/// One thing that happened in a step of the rip.
struct TMyStatusInfo
{
    static constexpr int Success = 0;

    int eCode = Success;
    /// Each "<>" stands for the next parameter.
    QString eMessage;
    QStringList eParameters;

    QString Status() const;
};

class TMyStatusInfoList : public QList<TMyStatusInfo>
{
public:
    void AddElement(int fCode, const QString& fMessage, const QStringList& fParameters = {})
    {
        append({fCode, fMessage, fParameters});
    }
    QStringList ListAll(bool fWithSuccesses) const;
};

} // namespace quorlin
