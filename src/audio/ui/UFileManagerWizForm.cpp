/*
 * Builds the pages that lead from a list of files to their destinations: a base folder for
 * relative inputs, the resolved inputs, and the target folder with its rule. The widgets hold what
 * the user enters, while aFM holds the lists; showing or leaving a page copies the texts into aFM,
 * has it compute and shows its lists again. The inputs must be in aFM before exec(), which decides
 * from them whether the base page stays. Pages are told apart by the parent widget of a control on
 * them, not by number.
 */
#include "audio/ui/UFileManagerWizForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/ui/UDroppedFiles.h"
#include "foundation/ui/UShellPickForm.h"
#include "platform/widgets/USkins.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

namespace quorlin {

namespace {

/// Destinations take a look at the drive for every file, so they wait for a pause in the typing.
constexpr int TypingPauseMilliseconds = 250;

// Adds the label alone to the layout and leaves the control to the caller, so that AddFolderEdit
// can put its edit in a row with a button. The accessible name matters beyond accessibility:
// CheckFolder starts its error text with it.
void AddLabelled(QBoxLayout& fLayout, QWidget* fControl, const QString& fName, const QString& fCaption)
{
    auto* label = new QLabel(fCaption);
    label->setBuddy(fControl);
    fControl->setObjectName(fName);
    fControl->setAccessibleName(fCaption);
    fLayout.addWidget(label);
}

void ShowPaths(QListWidget& fList, const QStringList& fPaths)
{
    fList.clear();
    fList.addItems(fPaths);
}

} // namespace

TFileManagerWizForm::TFileManagerWizForm(QWidget* fOwner, const QString& fCaption) : TWizRootForm(fOwner, fCaption)
{
    // The order of the AddPage calls is the order of the pages. A page that a subclass adds
    // afterwards comes behind the target page.
    QBoxLayout& basePage = AddPage();
    oBase = AddFolderEdit(basePage, "Edbase", tr("Base directory"));
    oRawInputs = AddPathList(basePage, "Inl", tr("Paths that start from this folder"));

    oInputs = AddPathList(AddPage(), "ConvL", tr("Input List"));

    QBoxLayout& targetPage = AddPage();
    oDestination = AddFolderEdit(targetPage, "edDestinationpath", tr("Target directory"));
    // The identifiers of the buttons are cast to TenumDestinationMode in RecomputeDestinations, so
    // these captions must stay in the order of that enum's values.
    oRule = AddRadioGroup(targetPage, "RGChoice", tr("Rules to compute folder names"),
                          {tr("Add only the file name to the target directory"), tr("Relative"),
                           tr("Append to the target directory preserving the directory structure")},
                          edcrelative);
    oRule->button(edcrelative)->setToolTip(tr("The target takes the place of as many folders as it is deep"));
    oOutputs = AddPathList(targetPage, "OutputL", tr("Where the files will go"));

    // Starting a running timer sets it back, so only the last change counts: letters typed at 0,
    // 100 and 200 ms give one computation, at 450 ms. A click on a rule computes at once.
    auto* pause = new QTimer(this);
    pause->setSingleShot(true);
    pause->setInterval(TypingPauseMilliseconds);
    connect(oDestination, &QLineEdit::textChanged, pause, qOverload<>(&QTimer::start));
    connect(pause, &QTimer::timeout, this, &TFileManagerWizForm::RecomputeDestinations);
    connect(oRule, &QButtonGroup::idClicked, this, &TFileManagerWizForm::RecomputeDestinations);
    // Only the first dropped path is looked at. For an empty list value(0) gives an empty path,
    // which is no folder, so first() is reached only when there is one.
    AcceptDroppedFiles(*this, [this](const QStringList& fPaths) {
        if (QFileInfo(fPaths.value(0)).isDir())
            SetLastCopyConvertPath(fPaths.first());
    });
    resize(900, 680);
}

QString TFileManagerWizForm::LastCopyConvertPath() const
{
    return oDestination->text();
}

// The new text starts the typing pause through textChanged, so the destinations follow by
// themselves. The page's index is looked up on each call because exec() may have removed the base
// page: the target page is then at 1 instead of 2.
void TFileManagerWizForm::SetLastCopyConvertPath(const QString& fFolder)
{
    oDestination->setText(fFolder);
    // A folder that is dropped on a later page must not redirect the files unseen.
    if (const int page = PageControl->indexOf(oDestination->parentWidget()); PageControl->currentIndex() > page)
        ShowPage(page);
}

int TFileManagerWizForm::exec()
{
    // Removing a page takes it out of the stack but does not delete it, so oBase and its parent
    // remain valid for the comparisons in CanGoNext.
    if (aFM.IsInputRelative())
        ShowPaths(*oRawInputs, aFM.InputList);
    else
        PageControl->removeWidget(oBase->parentWidget());
    const QString files = aFM.FilesCount() == 1 ? TDMTrans::strgsFile() : TDMTrans::strgsFiles();
    SetTitle(QString("%1 (%2 %3)").arg(windowTitle(), QString::number(aFM.FilesCount()), files.toLower()));
    return TWizRootForm::exec();
}

// The base class goes first; then the lists of the page that now shows are computed afresh, so
// that going back and changing the base folder also reaches the inputs.
void TFileManagerWizForm::UpdateNavigation()
{
    TWizRootForm::UpdateNavigation();
    if (PageControl->currentWidget() == oInputs->parentWidget()) {
        aFM.InputBaseDirectory = oBase->text();
        aFM.ConvertToAbsolute();
        ShowPaths(*oInputs, aFM.InputListConvertedToAbsolute);
    } else if (PageControl->currentWidget() == oOutputs->parentWidget()) {
        RecomputeDestinations();
        oDestination->setFocus();
    }
}

bool TFileManagerWizForm::CanGoNext()
{
    if (PageControl->currentWidget() == oBase->parentWidget())
        return CheckFolder(*oBase);
    if (PageControl->currentWidget() != oDestination->parentWidget())
        return true;
    // The typing pause may still be running, so the destinations are computed here once more.
    // Otherwise the next page could act on those of an earlier text.
    RecomputeDestinations();
    return CheckFolder(*oDestination);
}

// Looks at the first character only, not at whether the folder exists. Spaces alone count as
// blank, and "music/new" is refused as not being a full path.
bool TFileManagerWizForm::CheckFolder(const QLineEdit& fEdit)
{
    if (fEdit.text().startsWith('/'))
        return true;
    const bool isBlank = fEdit.text().trimmed().isEmpty();
    ShowErrorBox(fEdit.accessibleName() + ' ' + (isBlank ? TDMTrans::strgsisblank() : tr("must be a full path")));
    return false;
}

void TFileManagerWizForm::RecomputeDestinations()
{
    aFM.DestinationPath = oDestination->text();
    aFM.DestinationMode = static_cast<TenumDestinationMode>(oRule->checkedId());
    aFM.ComputeDestinations();
    ShowPaths(*oOutputs, aFM.OutputList);
}

QBoxLayout& TFileManagerWizForm::AddPage()
{
    // The stack takes ownership of the page. Whatever goes into its layout, even through a nested
    // row, becomes a child of the page, and the tests on parentWidget() rely on that.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins({});
    PageControl->addWidget(page);
    return *layout;
}

QLineEdit* TFileManagerWizForm::AddFolderEdit(QBoxLayout& fLayout, const QString& fName, const QString& fCaption)
{
    auto* edit = new QLineEdit;
    edit->setPlaceholderText(tr("Type or pick a folder"));
    edit->setAcceptDrops(false); // the window takes them
    auto* button = new QToolButton;
    button->setObjectName(fName + "Button");
    button->setIcon(ThemeIcon("document-open-folder"));
    button->setToolTip(tr("Pick a Directory"));
    button->setAccessibleName(button->toolTip());
    connect(button, &QToolButton::clicked, this, [this, edit] {
        // A cancelled pick comes back empty and leaves the text as it was.
        if (const QString folder = TShellPickForm::PickDirectory(this, edit->text()); !folder.isEmpty())
            edit->setText(folder);
    });

    AddLabelled(fLayout, edit, fName, fCaption);
    auto* row = new QHBoxLayout;
    fLayout.addLayout(row);
    row->addWidget(edit);
    row->addWidget(button);
    return edit;
}

QListWidget* TFileManagerWizForm::AddPathList(QBoxLayout& fLayout, const QString& fName, const QString& fCaption)
{
    auto* list = new QListWidget;
    // Lets the view measure one item instead of all, which matters for long lists.
    list->setUniformItemSizes(true);
    list->setAlternatingRowColors(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Cutting out the middle keeps the start of the path and the file name readable.
    list->setTextElideMode(Qt::ElideMiddle);
    AddLabelled(fLayout, list, fName, fCaption);
    fLayout.addWidget(list, 1);
    return list;
}

QButtonGroup* TFileManagerWizForm::AddRadioGroup(QBoxLayout& fLayout, const QString& fName, const QString& fCaption,
                                                 const QStringList& fItems, int fChecked)
{
    auto* box = new QGroupBox(fCaption);
    auto* column = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    box->setObjectName(fName);
    // The index becomes the button's identifier. If fChecked matches no index, no button starts
    // checked and checkedId() gives -1.
    for (int index = 0; index < fItems.size(); ++index) {
        auto* button = new QRadioButton(fItems[index]);
        button->setObjectName(fName + QString::number(index));
        button->setChecked(index == fChecked);
        group->addButton(button, index);
        column->addWidget(button);
    }
    fLayout.addWidget(box);
    return group;
}

} // namespace quorlin
