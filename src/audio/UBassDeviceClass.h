#pragma once

#include "platform/sound/USoundSource.h"

#include <QCoreApplication>

namespace quorlin {

/// What the players, the converter and the CD drive share: the last failure, and how it is told.
class TBassDevice
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TBassDevice)

public:
    virtual ~TBassDevice() = default;

    const QString& ErrorString() const { return ErrMsg; }
    TSoundFault ErrorCode() const { return oError.Fault; }
    /// What failed, the reason where that adds something, and the code.
    void ShowError() const;

    /// The reason in the user's language, with the system's own words behind it.
    static QString BassErrorText(const TSoundError& fError);

protected:
    /// Without a message, the reason is the message.
    void SetError(const TSoundError& fError, const QString& fMessage = {});
    void ShowStreamError(const TSoundError& fError);

    QString ErrMsg;

private:
    TSoundError oError;
};

} // namespace quorlin
