/*
 * Offers flavors in a list dialog or as radio items in a menu. Both menu functions end in
 * BuildCheckMenu.
 */
#include "foundation/ui/UFlavorMenus.h"

#include "foundation/UDMTransQuorlin.h"
#include "foundation/UFlavorsClass.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/UListForm.h"

namespace quorlin {

QString PickFlavor(QWidget* fOwner, const TFlavors& fFlavors)
{
    TListForm list(fOwner, TDMTransQuorlin::strgmess_13(), fFlavors.ScanAllFlavors());
    list.resize(list.width(), 250);
    // The result can be ignored, since PickedItem stays empty unless the dialog was accepted.
    list.ShowModal();
    return list.PickedItem;
}

void BuildFlavorMenu(TFlavors& fFlavors, QMenu* fMenu, const std::function<void(int)>& fOnClick)
{
    // This changes the caller's flavors, and must come before HotIndex is read.
    if (fFlavors.Count() == 1)
        fFlavors.Items.first().Hot = true;
    BuildFlavorMenuFromList(fFlavors.CopyCaptions(), static_cast<int>(fFlavors.HotIndex()), fMenu, fOnClick);
}

void BuildFlavorMenuFromList(const QStringList& fCaptions, int fSelectedIndex, QMenu* fMenu,
                             const std::function<void(int)>& fOnClick)
{
    // With three captions, -1 and 3 both check item 0.
    const bool isListed = fSelectedIndex >= 0 && fSelectedIndex < fCaptions.size();
    BuildCheckMenu(fMenu, fCaptions, "MniFlavor", isListed ? fSelectedIndex : 0, fOnClick);
}

} // namespace quorlin
