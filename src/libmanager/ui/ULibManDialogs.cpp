/*
 * Asks the user for library files, drives, path replacements, the language and the kind of update,
 * in small modal dialogs. The dialogs gather input and hand it back through getters or static
 * functions that build, show and read the form; the work itself is left to the caller. Where input
 * can be wrong, Proceed names the first problem and returns false. New library files chosen with a
 * button go through AskNewLibraryFile, so that extension and prefix are applied in one place, and
 * the fields that show them undo typed changes for the same reason.
 */
#include "libmanager/ui/ULibManDialogs.h"

#include "foundation/UDMTrans.h"
#include "foundation/UIniFileClass.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UQuorlinSettingsClass.h"
#include "foundation/UQuorlinUtils.h"
#include "foundation/ui/UListForm.h"
#include "platform/widgets/URichLabelClass.h"
#include "platform/widgets/USkins.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStorageInfo>
#include <QToolButton>

namespace quorlin {

namespace {

// Gives the free functions below a tr() with a translation context of their own, as they belong to
// no QObject class.
struct TLibManDialogs
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TLibManDialogs)
};

/// A field that is filled by its button only, with the button at its right end.
QToolButton* BrowseButton(QLineEdit& fField, const QString& fHint)
{
    auto* button = new QToolButton;
    button->setIcon(ThemeIcon("document-open-folder"));
    button->setToolTip(fHint);
    button->setAccessibleName(fHint);
    fField.setPlaceholderText(fHint);
    return button;
}

// The field has the stretch factor, so it takes the extra width and the button keeps its size.
QHBoxLayout* Row(QWidget* fField, QWidget* fButton)
{
    auto* row = new QHBoxLayout;
    row->addWidget(fField, 1);
    row->addWidget(fButton);
    return row;
}

// The message comes first. Once it is closed, the field has the focus with its text selected, so
// that typing replaces the refused value.
void RefuseField(QLineEdit& fField, const QString& fMessage)
{
    ShowErrorBox(fMessage);
    fField.setFocus();
    fField.selectAll();
}

} // namespace

// Three filters separated by ";;", the narrowest first. The patterns are given in both cases for
// file systems and dialogs that tell them apart.
QString LibraryDialogFilter()
{
    return ProductName + ' ' + TLibManDialogs::tr("Libraries") + " (QUORLIN*.FDB QUORLIN*.fdb);;Firebird " +
           TLibManDialogs::tr("Databases") + " (*.fdb *.FDB);;" + TLibManDialogs::tr("All files") + " (*)";
}

QString AskNewLibraryFile(QWidget* fOwner, const QString& fCaption, const QString& fFolder)
{
    // The overwrite question is turned off because the name can still change below: the file that
    // the dialog would ask about need not be the one returned. The result can therefore name a
    // file that exists.
    QString file = QFileDialog::getSaveFileName(PopupParent(fOwner), fCaption, fFolder, LibraryDialogFilter(), nullptr,
                                                QFileDialog::DontConfirmOverwrite);
    if (file.isEmpty())
        return {};
    // "Jazz" becomes "Jazz.fdb", while "Jazz.FDB" stays as it is. The prefix rule is applied after
    // this, to the complete file name.
    if (!file.endsWith(".fdb", Qt::CaseInsensitive))
        file += ".fdb";
    return LibraryFileNameWithPrefix(file);
}

QStringList PortableDrives()
{
    QStringList drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // Judged by the mount point alone. The closing slash in each prefix means that a volume
        // mounted at "/mnt" itself does not count, but one at "/mnt/stick" does.
        const bool removable = root.startsWith("/media/") || root.startsWith("/run/media/") || root.startsWith("/mnt/");
        if (!volume.isValid() || !volume.isReady() || volume.isReadOnly() || !removable)
            continue;
        // Qt gives the root path as display name when a volume has no label, and the path is then
        // not repeated. Otherwise the item reads like "/media/usb  (STICK)". GetDrive splits at
        // the two blanks and the bracket, so the two must change together.
        drives << (volume.displayName() == root ? root : root + "  (" + volume.displayName() + ')');
    }
    drives.sort();
    return drives;
}

// Without drives the hint is shown and the button returned by AddProceedAndCancel is disabled.
TSelectDriveForm::TSelectDriveForm(QWidget* fOwner, const QStringList& fDrives)
    : TDialogForm(fOwner, tr("Select a drive")), CBDrives(new QComboBox), oNoDrive(new QLabel)
{
    setObjectName("SelectDriveForm");
    CBDrives->setObjectName("CBDrives");
    CBDrives->setAccessibleName(tr("Select a drive"));
    CBDrives->addItems(fDrives);
    CBDrives->setMinimumWidth(360);
    oNoDrive->setText(tr("No removable drive is mounted. Plug one in, then try again."));
    oNoDrive->setVisible(fDrives.isEmpty());
    oNoDrive->setWordWrap(true);
    Body().addWidget(new QLabel(tr("Removable drive")));
    Body().addWidget(CBDrives);
    Body().addWidget(oNoDrive);
    AddProceedAndCancel()->setEnabled(!fDrives.isEmpty());
}

// Cuts the label off: "/media/usb  (STICK)" gives "/media/usb". An item without a label comes back
// whole, and so does a path such as "/media/Disk (1)", which has a single blank before the
// bracket. An empty list gives an empty string.
QString TSelectDriveForm::GetDrive() const
{
    return CBDrives->currentText().section("  (", 0, 0);
}

QString TSelectDriveForm::PickDrive(QWidget* fOwner)
{
    TSelectDriveForm form(fOwner);
    return form.ShowModal() == mrYes ? form.GetDrive() : QString();
}

// The base class has filled the body already, so the controls for the name are inserted at
// positions 0 and 1 rather than appended.
TSelectDriveQuorlinLibForm::TSelectDriveQuorlinLibForm(QWidget* fOwner, const QStringList& fDrives)
    : TSelectDriveForm(fOwner, fDrives), EDName(new QLineEdit)
{
    setObjectName("SelectDriveQuorlinLibForm");
    setWindowTitle(tr("Select a drive and a library name"));
    EDName->setObjectName("EDName");
    EDName->setPlaceholderText('<' + tr("Enter Library Name") + '>');
    EDName->setAccessibleName(tr("Library name"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(ProductName));
    row->addWidget(EDName, 1);
    row->addWidget(new QLabel(".FDB"));
    // The name comes first, under its own caption, so that the caption of the drive stays above the drives.
    Body().insertWidget(0, new QLabel(tr("Library name")));
    Body().insertLayout(1, row);
}

// Trims before replacing, so that blanks around the name do not turn into "_": " My Jazz "
// contributes "My_Jazz".
QString TSelectDriveQuorlinLibForm::GetLibraryName() const
{
    return ProductName + EDName->text().trimmed().replace(' ', '_') + ".FDB";
}

bool TSelectDriveQuorlinLibForm::Proceed()
{
    static const QRegularExpression forbidden(R"([/:*?"<>|\\])");
    const QString name = GetLibraryName();
    // The typed text is tested for being empty by itself, since the composed name always has its
    // prefix and extension. The forbidden characters include the slash, so the name cannot lead
    // into another folder.
    if (EDName->text().trimmed().isEmpty() || name.contains(forbidden)) {
        ShowInformationBox(name + '\n' + tr("Invalid file name"));
        return false;
    }
    // No message here: without a drive the dialog shows its hint already.
    return !GetDrive().isEmpty();
}

TNameFileForm::TNameFileForm(QWidget* fOwner, const QString& fCaption, bool fAllowClone)
    : TDialogForm(fOwner, fCaption.isEmpty() ? tr("Add to favorites a library") : fCaption), EDName(new QLineEdit),
      EDFile(new QLineEdit), EDModel(new QLineEdit(this)),
      ButtFile(new QPushButton(tr("Library location (path) and file name")))
{
    setObjectName("NameFileForm");
    EDName->setObjectName("EDName");
    EDFile->setObjectName("EDFile");
    EDModel->setObjectName("EDModel");
    ButtFile->setObjectName("ButtFile");
    ButtFile->setIcon(ThemeIcon("document-save-as"));
    EDName->setAccessibleName(tr("Library display name (descriptive alias)"));
    EDFile->setAccessibleName(tr("Library location (path) and file name"));
    EDModel->setAccessibleName(tr("Clone tag mappings from another library"));
    EDFile->setMinimumWidth(420);
    EDFile->setClearButtonEnabled(true);
    EDFile->setPlaceholderText(tr("Not chosen yet: click the button above"));
    EDModel->setReadOnly(true);
    EDModel->setPlaceholderText(tr("None: the new library starts with the standard custom tags"));
    // The hint says what happens without a model: it shows whole, also in French, which is longer.
    EDModel->setMinimumWidth(EDModel->fontMetrics().horizontalAdvance(EDModel->placeholderText()) + 16);

    // Owned by the form also while the choice of a model is hidden and they are in no layout.
    auto* cloneButton = new QPushButton(ThemeIcon("edit-copy"), tr("Clone tag mappings from another library"), this);
    cloneButton->setObjectName("ButtModel");
    auto* clear = new QToolButton(this);
    clear->setIcon(ThemeIcon("edit-clear"));
    clear->setToolTip(tr("Clear text"));
    clear->setAccessibleName(tr("Clear text"));
    connect(clear, &QToolButton::clicked, EDModel, &QLineEdit::clear);
    connect(ButtFile, &QPushButton::clicked, this, &TNameFileForm::PickFile);
    connect(cloneButton, &QPushButton::clicked, this, &TNameFileForm::PickModel);
    // The name is made by the button, so that it follows the suite's rule.
    connect(EDFile, &QLineEdit::textEdited, this, [this](const QString& fText) {
        if (fText.isEmpty())
            return PickFile();
        EDFile->undo();
        ShowInformationBox(tr("Click on button <%1> above").arg(ButtFile->text()));
    });

    auto* form = new QFormLayout;
    form->addRow(tr("Library display name (descriptive alias)"), EDName);
    form->addRow(ButtFile);
    form->addRow(EDFile);
    // The rows for the model exist in the dialog only when cloning is allowed. Otherwise the
    // controls are hidden and EDModel stays empty, so UserInput returns an empty Model.
    if (fAllowClone) {
        form->addRow(cloneButton);
        auto* model = new QHBoxLayout;
        model->addWidget(EDModel, 1);
        model->addWidget(clear);
        form->addRow(model);
    } else {
        cloneButton->hide();
        EDModel->hide();
        clear->hide();
    }
    Body().addLayout(form);
    AddProceedAndCancel();
    // The controls made with the form come first in its chain otherwise, and the keyboard would start on the model.
    setTabOrder(EDName, ButtFile);
    setTabOrder(ButtFile, EDFile);
    setTabOrder(EDFile, cloneButton);
    setTabOrder(cloneButton, EDModel);
    setTabOrder(EDModel, clear);
    EDName->setFocus();
}

// Builds the form, fills it with the proposal, shows it and returns the trimmed name with the two
// other texts. A cancelled dialog gives nullopt, which differs from an input with an empty Model.
std::optional<TNameFileForm::TInput> TNameFileForm::UserInput(QWidget* fOwner, const QString& fCaption,
                                                              bool fAllowClone, const TInput& fProposal)
{
    TNameFileForm form(fOwner, fCaption, fAllowClone);
    form.EDName->setText(fProposal.Name);
    form.EDFile->setText(fProposal.File);
    // A proposed file takes the name that is typed, by the suite's rule, until a file is chosen with the button.
    if (!fProposal.File.isEmpty()) {
        const QString folder = ExtractFilePath(fProposal.File);
        // The form is the context object of the connection and outlives it, which is why the
        // lambda may hold a reference to it. The proposal is copied.
        connect(form.EDName, &QLineEdit::textEdited, &form, [&form, folder, fProposal](const QString& fName) {
            if (!form.oFileFollowsName)
                return;
            // A name such as "AC/DC" is used as "AC_DC" in the file, so that its slash does not
            // start a folder. The display name keeps the slash.
            static const QRegularExpression notInAName(R"([/\\:*?"<>|])");
            const QString name = fName.trimmed().replace(notInAName, "_");
            // When the name is emptied, the proposed file comes back instead of one made from
            // nothing.
            form.EDFile->setText(name.isEmpty() ? fProposal.File : LibraryFileNameWithPrefix(folder + name + ".FDB"));
        });
    }
    if (form.ShowModal() != mrYes)
        return std::nullopt;
    return TInput{form.EDModel->text(), form.EDFile->text(), form.EDName->text().trimmed()};
}

// Starts in the folder of the present file, or in the music folder when there is none. A cancelled
// choice changes nothing.
void TNameFileForm::PickFile()
{
    const QString folder = EDFile->text().isEmpty() ? MyMusicFolder() : ExtractFilePath(EDFile->text());
    if (const QString file = AskNewLibraryFile(this, ButtFile->text(), folder); !file.isEmpty()) {
        EDFile->setText(file);
        // From here on the name and the file are independent: typing another name no longer
        // replaces the file that the user chose.
        oFileFollowsName = false;
    }
}

void TNameFileForm::PickModel()
{
    // Picks those sections of the custom labels file whose names contain "QUORLIN" and, later,
    // ".FDB", in either case. The chosen section name itself becomes the model.
    static const QRegularExpression library("QUORLIN.*\\.FDB", QRegularExpression::CaseInsensitiveOption);
    const QStringList libraries = TIniFile(CustomLabelsFileName()).Sections().filter(library);
    if (libraries.isEmpty()) {
        ShowInformationBox(tr("No libraries with custom tags setup"));
        return;
    }
    TListForm list(this, tr("Clone tag mappings from another library"), libraries);
    list.resize(500, 250);
    if (list.ShowModal() == mrYes && !list.PickedItem.isEmpty())
        EDModel->setText(list.PickedItem);
}

// Stops at the first empty field, the name before the file, so that one message is shown at a time
// and the focus goes to the field it is about.
bool TNameFileForm::Proceed()
{
    if (EDName->text().trimmed().isEmpty()) {
        RefuseField(*EDName, tr("Library name cannot be blank"));
        return false;
    }
    if (EDFile->text().trimmed().isEmpty()) {
        RefuseField(*EDFile, tr("Enter a path for the library"));
        return false;
    }
    return true;
}

// BrowseButton writes to EDTarget while the members are being initialised, so EDTarget must stay
// declared before ButtTarget in the class: that order, not the one of this list, decides which is
// built first.
TChangePathForm::TChangePathForm(QWidget* fOwner, const QStringList& fSources, const QStringList& fTargets)
    : TDialogForm(fOwner, tr("Changing Paths")),
      RBCurrent(new QRadioButton(tr("Apply changes to the current connected library"))),
      RBCopy(new QRadioButton(tr("Copy current connected library to another one, before changing the paths"))),
      EDTarget(new QLineEdit), ButtTarget(BrowseButton(*EDTarget, tr("Library location (path) and file name"))),
      CBSearch(new QComboBox), CBReplace(new QComboBox)
{
    setObjectName("ChangePathForm");
    RBCurrent->setObjectName("RBCurrent");
    RBCopy->setObjectName("RBCopy");
    EDTarget->setObjectName("EDTarget");
    CBSearch->setObjectName("CBSearch");
    CBReplace->setObjectName("CBReplace");
    RBCurrent->setChecked(true);
    EDTarget->setMinimumWidth(420);
    for (QComboBox* list : {CBSearch, CBReplace}) {
        list->setEditable(true);
        // Other texts than the listed ones can be typed, but they are not added to the list.
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setMinimumWidth(420);
    }
    CBSearch->addItems(fSources);
    CBReplace->addItems(fTargets);
    CBSearch->setAccessibleName(tr("Search"));
    CBReplace->setAccessibleName(tr("Replace"));

    const auto enableTarget = [this] {
        EDTarget->setEnabled(RBCopy->isChecked());
        ButtTarget->setEnabled(RBCopy->isChecked());
    };
    connect(RBCopy, &QRadioButton::toggled, this, enableTarget);
    // Called once by hand, as RBCopy has not been toggled yet: the dialog opens with the target
    // field and its button disabled.
    enableTarget();
    connect(ButtTarget, &QToolButton::clicked, this, &TChangePathForm::PickTarget);
    // The target can be set by its button only. PickTarget uses setText, which does not come
    // through here.
    connect(EDTarget, &QLineEdit::textEdited, this, [this] {
        EDTarget->undo();
        ShowInformationBox(tr("Click either the icon at the right-end of this field"));
    });

    auto* choice = new QGroupBox(tr("Library"));
    auto* choices = new QVBoxLayout(choice);
    choices->addWidget(RBCurrent);
    choices->addWidget(RBCopy);
    choices->addLayout(Row(EDTarget, ButtTarget));
    Body().addWidget(choice);
    auto* form = new QFormLayout;
    form->addRow(tr("Search"), CBSearch);
    form->addRow(tr("Replace"), CBReplace);
    Body().addLayout(form);
    auto* example =
        new QLabel(tr("Every stored folder that contains the search text gets the replacement in its place, "
                      "for example /media/old-disk/Music by /media/new-disk/Music."));
    example->setWordWrap(true);
    Body().addWidget(example);
    AddProceedAndCancel();
}

void TChangePathForm::PickTarget()
{
    const QString folder = EDTarget->text().isEmpty() ? MyMusicFolder() : ExtractFilePath(EDTarget->text());
    if (const QString file = AskNewLibraryFile(this, tr("Library location (path) and file name"), folder);
        !file.isEmpty())
        EDTarget->setText(file);
}

// The target stays in its disabled field when the user goes back to the connected library, so the
// radio button decides, not the field.
QString TChangePathForm::CopyDB() const
{
    return RBCopy->isChecked() ? EDTarget->text() : QString();
}

QString TChangePathForm::SearchText() const
{
    return CBSearch->currentText();
}

QString TChangePathForm::ReplaceText() const
{
    return CBReplace->currentText();
}

// Both texts are required, so a stored folder cannot have a part replaced by nothing. The target
// file is required only for a copy, and the focus then goes to the button, since the field refuses
// typing.
bool TChangePathForm::Proceed()
{
    if (SearchText().isEmpty()) {
        ShowErrorBox(tr("Search name cannot be blank"));
        CBSearch->setFocus();
        return false;
    }
    if (ReplaceText().isEmpty()) {
        ShowErrorBox(tr("Target name cannot be blank"));
        CBReplace->setFocus();
        return false;
    }
    if (RBCopy->isChecked() && EDTarget->text().isEmpty()) {
        ShowErrorBox(tr("Indicate a path for the library"));
        ButtTarget->setFocus();
        return false;
    }
    return true;
}

TPickLangForm::TPickLangForm(QWidget* fOwner)
    : TDialogForm(fOwner, tr("Select a language")), oChoice(new QButtonGroup(this))
{
    setObjectName("PickLangForm");
    auto* english = new QRadioButton("English");
    auto* french = new QRadioButton(QString::fromUtf8("Français"));
    english->setObjectName("RBEnglish");
    french->setObjectName("RBFrench");
    // The ids are the values that PickLanguage returns.
    oChoice->addButton(english, 1);
    oChoice->addButton(french, 2);
    english->setChecked(true);
    // Both languages, for this is asked before there is one.
    auto* prompt = new QLabel(QString::fromUtf8("Choose the language of Quorlin\nChoisissez la langue de Quorlin"));
    Body().addWidget(prompt);
    Body().addWidget(english);
    Body().addWidget(french);
    AddButton("ButtOK", TDMTrans::strgsOK(), mrYes);
}

int TPickLangForm::PickLanguage(QWidget* fOwner)
{
    TPickLangForm form(fOwner);
    // It is asked before the main window shows: in the middle of the screen, not over a window yet unplaced.
    if (!fOwner || !fOwner->isVisible()) {
        // The size must be settled before the centre is computed. On a free area of 1920 x 1080 at
        // the origin, the centre is (959, 539); a form of 400 x 200 has its own at (199, 99) and
        // moves to (760, 440).
        form.adjustSize();
        form.move(form.screen()->availableGeometry().center() - form.rect().center());
    }
    // The result is not looked at: closing the dialog in another way still gives the button that
    // is checked, which is English unless it was changed. The fallback to 1 covers a group with
    // nothing checked.
    form.ShowModal();
    return form.oChoice->checkedId() > 0 ? form.oChoice->checkedId() : 1;
}

// The No and Cancel buttons are made in the initialiser list because they are constant members;
// Yes is added last, in the body.
TYesNoCancelRadioForm::TYesNoCancelRadioForm(QWidget* fOwner, const QString& fTitle)
    : TDialogForm(fOwner, tr("Updating Library")), ButtNo(AddButton("ButtNo", TDMTrans::strgsNo(), mrNo)),
      ButtCancel(AddButton("ButtCancel", TDMTrans::strgsCancel(), mrCancel)),
      RBIncremental(new QRadioButton(tr("Incremental update of the library"))),
      RBFull(new QRadioButton(tr("Full indexing and compacting of the library"))),
      CBClipboard(new QCheckBox(tr("Copy to clipboard?"))), oText(new QLabel)
{
    setObjectName("YesNoCancelRadioForm");
    RBIncremental->setObjectName("RBIncremental");
    RBFull->setObjectName("RBFull");
    CBClipboard->setObjectName("CBClipboard");
    RBIncremental->setChecked(true);
    auto* title = new QLabel(fTitle);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setTextFormat(Qt::PlainText);
    oText->setText(
        tr("Incremental update of the library:") + '\n' + tr("Much faster for a small amount of CDs (less than 15).") +
        "\n\n" + tr("Full indexing and compacting of the library:") + '\n' +
        tr("For a large number of tracks it becomes faster than the previous method.") + '\n' +
        tr("And also performs a good \"housekeeping\" of the database.") + "\n\n" + tr("Do you want to proceed?"));
    oText->setTextFormat(Qt::PlainText);
    Body().addWidget(title);
    Body().addWidget(oText);
    Body().addWidget(RBIncremental);
    Body().addWidget(RBFull);
    Body().addWidget(CBClipboard);
    AddButton("ButtYes", TDMTrans::strgsYes(), mrYes);
    // Runs on finished, so the explanation is copied whichever button closes the dialog. The title
    // is not part of the copied text.
    connect(this, &QDialog::finished, this, [this] {
        if (CBClipboard->isChecked())
            QGuiApplication::clipboard()->setText(oText->text());
    });
}

// The two radio buttons exclude each other, so everything but a checked RBFull means incremental,
// which is also the choice at the start.
QChar TYesNoCancelRadioForm::GetMethod() const
{
    return RBFull->isChecked() ? 'F' : 'I';
}

// The button is hidden, not deleted, so ButtCancel remains a valid pointer.
void TYesNoCancelRadioForm::HideCancel()
{
    ButtCancel->hide();
}

} // namespace quorlin
