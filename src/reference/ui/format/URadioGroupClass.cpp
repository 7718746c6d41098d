/*
 * Builds one radio button per item and gives it the item's position as its id in an exclusive
 * button group. Reading, setting and reporting the choice all go through that id, and the
 * constructor checks item 0, so a button is always checked.
 */
#include "reference/ui/format/URadioGroupClass.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace quorlin {

TRadioGroup::TRadioGroup(const QString& fName, const QString& fTitle, const QStringList& fItems,
                         Qt::Orientation fOrientation)
    : QGroupBox(fTitle), oButtons(new QButtonGroup(this))
{
    setObjectName(fName);
    auto* layout =
        new QBoxLayout(fOrientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    for (int index = 0; index < fItems.size(); ++index) {
        auto* button = new QRadioButton(fItems[index]);
        button->setObjectName(fName + QString::number(index));
        oButtons->addButton(button, index);
        layout->addWidget(button);
    }
    // Needs at least one item, because button 0 is used without a test.
    SetItemIndex(0);
    // idClicked is not emitted by setChecked, so SetItemIndex stays silent.
    connect(oButtons, &QButtonGroup::idClicked, this, &TRadioGroup::Changed);
}

int TRadioGroup::ItemIndex() const
{
    return oButtons->checkedId();
}

void TRadioGroup::SetItemIndex(int fIndex)
{
    // The index must belong to an item; for others button() returns null.
    oButtons->button(fIndex)->setChecked(true);
}

QString TRadioGroup::ItemText() const
{
    return oButtons->checkedButton()->text();
}

} // namespace quorlin
