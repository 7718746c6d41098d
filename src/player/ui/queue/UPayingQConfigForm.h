#pragma once

#include "foundation/UQuorlinTypes.h"
#include "foundation/ui/UDialogFormClass.h"

class QCheckBox;
class QListWidget;

namespace quorlin {

/// The lines of one display format. Fields are dragged between three lists, or moved with the buttons.
class TQLinesFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TQLinesFrame(const TLineRecord& fRecord);

    TLineRecord GetControls() const;

private:
    QLayout* MoveButtons(QListWidget* fLine);

    QListWidget* oAvailable;
    QListWidget* oTop;
    QListWidget* oBottom;
    QCheckBox* oTrackNumber;
    QCheckBox* oRating;
    QCheckBox* oThumbnail;
};

/// Chooses what the rows of the playing queue show.
class TPayingQConfigForm : public TDialogForm
{
    Q_OBJECT

public:
    /// Opens on the tab of that flavor.
    TPayingQConfigForm(QWidget* fOwner, const TLinesRecord& fRecords, TEnumflavor fFlavor);

    TLinesRecord GetControls() const { return {oClassical->GetControls(), oOther->GetControls()}; }

private:
    TQLinesFrame* oClassical;
    TQLinesFrame* oOther;
};

} // namespace quorlin
