#pragma once

#include "foundation/ui/UDialogFormClass.h"

class QSlider;

namespace quorlin {

/// Chooses the length of the playback buffer, in milliseconds.
class TBufferSizeForm : public TDialogForm
{
    Q_OBJECT

public:
    TBufferSizeForm(QWidget* fOwner, int fMinValue, int fInitialValue);

    /// Never below the minimum.
    int BufferLength() const;

private:
    QSlider* oBar;
    int oMinValue;
};

} // namespace quorlin
