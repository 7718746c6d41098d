// Hearing what the suite plays, without a sound card. Link sound_capture.
#pragma once

#include <QList>
#include <QString>

namespace quorlin::test {

/// While it lives, ALSA knows one device. It is the default and the exclusive output of this process and of those that
/// it starts, and records all that it is given, however many tracks that takes.
class TSoundCapture
{
public:
    enum class TDevice {
        /// Takes any format, as fast as it comes.
        Instant,
        /// Takes about as many bytes a second as 44.1 kHz stereo has, so that there is time to pause and seek.
        Paced,
        /// There is no device at all.
        Missing
    };

    explicit TSoundCapture(TDevice fDevice = TDevice::Instant);
    ~TSoundCapture();
    Q_DISABLE_COPY_MOVE(TSoundCapture)

    /// Waits until the device is given sound after the last Take; False if none comes.
    [[nodiscard]] bool WaitForSound() const;
    /// The 32-bit samples since the last call. Waits until the device has been closed.
    QList<qint32> Take();
    /// How many samples have come since the last call to Take, while the device is still open.
    qsizetype Heard() const;

private:
    QString oFolder;
};

/// The file's samples as ffmpeg decodes them, in the same form.
QList<qint32> DecodedSamples(const QString& fPath);
/// Without the silence with which a device starts and ends.
QList<qint32> TrimSilence(QList<qint32> fSamples);

} // namespace quorlin::test
