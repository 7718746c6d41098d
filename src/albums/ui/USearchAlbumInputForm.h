#pragma once

#include "foundation/ui/UMyInputBoxForm.h"

class QCheckBox;

namespace quorlin {

/// Asks for the keywords of a search in the product-advertising service.
class TSearchAlbumInputForm : public TMyInputBoxForm
{
    Q_OBJECT

public:
    /// Proposes the two values, and changes them only when the user confirms.
    static bool LookAmazon(QWidget* fOwner, QString& fSearchItem, bool& fIsClassical);

private:
    TSearchAlbumInputForm(QWidget* fOwner, const QString& fProposal);

    QCheckBox* oMusicStyle;
};

} // namespace quorlin
