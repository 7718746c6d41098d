#pragma once

#include "audio/UAudioFormats.h"
#include "audio/UBassDeviceClass.h"

#include <functional>
#include <memory>

namespace quorlin {

/// Converts one file at a time to MP3. It needs no sound device and shows nothing: ErrorString tells what failed.
class TBassConverter : public TBassDevice
{
public:
    static constexpr int WholeFile = -1;

    /// The percentage done, and 0 again at the end.
    std::function<void(int)> CB_Progress;

    bool SetFileName(const QString& fFileName);
    /// Converts the file that was set, or its first seconds with a fade-out. The output appears only when it is whole.
    [[nodiscard]] bool ConvertToMp3(const QString& fOutputFileName, TenumMP3Quality fMP3Quality,
                                    int fSeconds = WholeFile);
    /// Ends the running conversion, and any later one.
    void Cancel() { oCancelOp = true; }

private:
    std::unique_ptr<TSoundSource> oSource;
    bool oCancelOp = false;
};

} // namespace quorlin
