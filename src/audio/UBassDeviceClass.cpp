/*
 * Puts sound faults into words, remembers the last one and shows it on request. SetError stores
 * the fault together with a message, and ShowError later combines the two, so a caller can also
 * read the text without any box.
 */
#include "audio/UBassDeviceClass.h"

#include "foundation/UMessageService.h"

namespace quorlin {

QString TBassDevice::BassErrorText(const TSoundError& fError)
{
    using enum TSoundFault;
    // The macro only marks the texts. They are translated on each call, so this static table does
    // not tie them to one language.
    static const QMap<TSoundFault, const char*> texts = {
        {CannotOpenFile, QT_TR_NOOP("can't open the file")},
        {NoDevice, QT_TR_NOOP("can't find a free sound driver")},
        {DeviceLost, QT_TR_NOOP("the sound device is no longer available")},
        {UnsupportedSampleFormat, QT_TR_NOOP("unsupported sample format")},
        {InvalidPosition, QT_TR_NOOP("invalid position")},
        {IllegalSampleRate, QT_TR_NOOP("illegal sample rate")},
        {CannotCreateFile, QT_TR_NOOP("couldn't create the file")},
        {Damaged, QT_TR_NOOP("the audio is damaged or cannot be read")},
        {UnsupportedFileFormat, QT_TR_NOOP("unsupported file format")},
        {NoCodec, QT_TR_NOOP("codec is not available/supported")},
    };
    if (!fError)
        return {};
    const QString text = tr(texts.value(fError.Fault));
    // A detail follows in brackets, as in "couldn't create the file (disk full)".
    return fError.Detail.isEmpty() ? text : text + " (" + fError.Detail + ')';
}

void TBassDevice::SetError(const TSoundError& fError, const QString& fMessage)
{
    oError = fError;
    ErrMsg = fMessage.isEmpty() ? BassErrorText(fError) : fMessage;
}

void TBassDevice::ShowError() const
{
    QStringList lines{ErrMsg, BassErrorText(oError), tr("(Error code: %1)").arg(static_cast<int>(oError.Fault))};
    // Without a message of its own, ErrMsg equals the reason, and removing duplicates leaves it
    // once. Empty lines go as well.
    lines.removeAll(QString());
    lines.removeDuplicates();
    // Without a device the code says nothing of what to do.
    if (oError.Fault == TSoundFault::NoDevice || oError.Fault == TSoundFault::DeviceLost)
        lines += '\n' + tr("Another program may hold the sound card, or none is set up. The player's Settings › "
                           "Output chooses how the sound reaches it.");
    ShowErrorBox(lines.join('\n'));
}

void TBassDevice::ShowStreamError(const TSoundError& fError)
{
    SetError(fError);
    ShowError();
}

} // namespace quorlin
