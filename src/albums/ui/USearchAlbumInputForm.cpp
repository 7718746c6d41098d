/*
 * Adds a check box to a text input box and runs it modally from one static function, which also
 * prepares the proposed text.
 */
#include "albums/ui/USearchAlbumInputForm.h"

#include "foundation/UMyText.h"

namespace quorlin {

TSearchAlbumInputForm::TSearchAlbumInputForm(QWidget* fOwner, const QString& fProposal)
    : TMyInputBoxForm(fOwner, tr("Search Amazon"), tr("Enter cd ASIN or title, artist and/or composer name"),
                      fProposal),
      oMusicStyle(new QCheckBox(tr("Check if it is Classical music")))
{
    oMusicStyle->setObjectName("MusicStyleCB");
    Body().insertWidget(Body().indexOf(EDtext) + 1, oMusicStyle);
    ShowLanguageButton();
}

bool TSearchAlbumInputForm::LookAmazon(QWidget* fOwner, QString& fSearchItem, bool& fIsClassical)
{
    // Punctuation and letters outside a-z become spaces, so "AC/DC: Live" is proposed as "AC DC
    // Live".
    TSearchAlbumInputForm form(fOwner, RegexReplace("[^a-zA-Z0-9]+", fSearchItem, " "));
    form.oMusicStyle->setChecked(fIsClassical);
    if (form.ShowModal() != mrYes)
        return false;
    // Cancelling returns before this point, so the caller's values survive.
    fSearchItem = form.Text();
    fIsClassical = form.oMusicStyle->isChecked();
    return true;
}

} // namespace quorlin
