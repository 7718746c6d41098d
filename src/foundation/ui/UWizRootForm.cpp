/*
 * Runs a wizard over the pages of a stacked widget that derived classes fill. Each move goes
 * through ShowPage, which keeps the index in range and then calls UpdateNavigation to bring the
 * buttons and the page text into line. Finish ends in Proceed, where the derived class first
 * allows and then does the work.
 */
#include "foundation/ui/UWizRootForm.h"

#include "foundation/UDMTrans.h"
#include "platform/desktop/ULanguage.h"
#include "platform/widgets/USkins.h"

#include <QDialogButtonBox>
#include <QStackedWidget>

namespace quorlin {

TWizRootForm::TWizRootForm(QWidget* fOwner, const QString& fCaption)
    : TDialogForm(fOwner, fCaption), PageControl(new QStackedWidget),
      ButtPrev(new QPushButton(ThemeIcon("go-previous"), TDMTrans::strgsPrevious())),
      ButtNext(new QPushButton(ThemeIcon("go-next"), TDMTrans::strgsNext())),
      ButtFinish(AddButton("ButtFinish", TDMTrans::strgsFinish(), mrYes)),
      ButtCancel(AddButton("ButtCancel", TDMTrans::strgsCancel(), mrCancel)), oTitle(new QLabel(fCaption)),
      oNavigation(new QLabel)
{
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 1.3);
    large.setBold(true);
    oTitle->setFont(large);
    oTitle->setTextFormat(Qt::PlainText);
    oTitle->setObjectName("LBTitle");
    oNavigation->setObjectName("Lbnavigation");
    ButtPrev->setObjectName("ButtPrev");
    ButtNext->setObjectName("ButtNext");

    Body().addWidget(oTitle);
    Body().addWidget(PageControl, 1);
    // Takes the stretch from the row's first item and gives it to the navigation text, which now
    // fills the left side and pushes the buttons to the right.
    ButtonRow().setStretch(0, 0);
    ButtonRow().insertWidget(0, oNavigation, 1);
    ButtonRow().insertWidget(1, ButtPrev);
    ButtonRow().insertWidget(2, ButtNext);
    ButtonRow().insertSpacing(3, 12);

    connect(ButtPrev, &QPushButton::clicked, this, [this] { ShowPage(PageControl->currentIndex() - 1); });
    connect(ButtNext, &QPushButton::clicked, this, [this] {
        if (CanGoNext())
            ShowPage(PageControl->currentIndex() + 1);
    });
    // "1 out of 4" is put together, so no translation of the window's captions reaches it.
    OnLanguageChange(this, [this] {
        // The language may change before any page has been added.
        if (PageControl->count() > 0)
            oNavigation->setText(NavigationText());
    });
}

void TWizRootForm::SetTitle(const QString& fTitle)
{
    oTitle->setText(fTitle);
}

// The first page is shown here, not in the constructor, because the pages and the overrides of
// UpdateNavigation belong to derived classes.
int TWizRootForm::exec()
{
    ShowFirstPage();
    return TDialogForm::exec();
}

void TWizRootForm::ShowPage(int fIndex)
{
    // With 4 pages, 4 becomes 3 and -1 becomes 0. Without pages the upper bound is -1, below the
    // lower one, which std::clamp does not permit.
    PageControl->setCurrentIndex(std::max(0, std::min(fIndex, PageControl->count() - 1)));
    UpdateNavigation();
}

QString TWizRootForm::NavigationText() const
{
    // The index counts from 0, the text from 1: index 0 of 4 pages gives "1 out of 4" in English.
    return QString("%1 %2 %3")
        .arg(PageControl->currentIndex() + 1)
        .arg(TDMTrans::strgsoutof())
        .arg(PageControl->count());
}

void TWizRootForm::UpdateNavigation()
{
    const bool onLastPage = PageControl->currentIndex() == PageControl->count() - 1;
    oNavigation->setText(NavigationText());
    ButtPrev->setEnabled(PageControl->currentIndex() > 0);
    ButtNext->setEnabled(!onLastPage);
    // Finish opens on the last page only, and the Enter key moves from Next to Finish there.
    ButtFinish->setEnabled(onLastPage);
    (onLastPage ? ButtFinish : ButtNext)->setDefault(true);
}

bool TWizRootForm::Proceed()
{
    if (!CanFinish())
        return false;
    DoFinish();
    return true;
}

} // namespace quorlin
