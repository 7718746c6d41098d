/*
 * Builds the modal forms that ask which tags to overwrite, show and save a report, describe a box
 * set and edit proposed file names. The constructors put the widgets into Body(), and accessors
 * such as RootPath, Numbering and Moves read the answers back from those widgets. Input is checked
 * in the Proceed overrides, where false means the answers are not accepted yet. The two box set
 * forms share a base that checks folder and formats first and calls a virtual method to refresh
 * the example line whenever an input changes.
 */
#include "tagger/ui/UTaggerDialogs.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "foundation/ui/UCheckListForm.h"
#include "foundation/ui/UDroppedFiles.h"
#include "foundation/ui/UShellPickForm.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "platform/widgets/USkins.h"
#include "tagger/UFileOperationsClass.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>

namespace quorlin {

// Tag from files name and folders

TAutoTagForm::TAutoTagForm(QWidget* fOwner)
    : TDialogForm(fOwner, tr("Tag from files name and folders")), CBArtist(new QCheckBox(TagCaption(etArtist))),
      CBAlbum(new QCheckBox(TagCaption(etAlbum))), CBTitle(new QCheckBox(TagCaption(etTitle)))
{
    auto* form = new QFormLayout;
    // The angle brackets and slashes are literal text around the translated captions; the line
    // shows the expected layout and is not parsed here.
    auto* pattern = new QLineEdit('<' + TagCaption(etArtist) + "> / <" + TagCaption(etAlbum) + "> / (" +
                                  TagCaption(etTrackNumber) + ") <" + TagCaption(etTitle) + '>');
    pattern->setObjectName("EDTemplate");
    pattern->setReadOnly(true);
    // Measured from the text set above, so that a long translation is still visible in full; the
    // 24 pixels leave room for the frame.
    pattern->setMinimumWidth(pattern->fontMetrics().horizontalAdvance(pattern->text()) + 24);
    form->addRow(tr("Folder template"), pattern);
    auto* boxes = new QVBoxLayout;
    // The first element spells out std::pair so that the type of the list can be deduced; the bare
    // braces after it convert to that pair.
    for (auto [box, name] : {std::pair{CBArtist, "CBArtist"}, {CBAlbum, "CBAlbum"}, {CBTitle, "CBTitle"}}) {
        box->setObjectName(name);
        box->setChecked(true);
        boxes->addWidget(box);
    }
    form->addRow(tr("If the following tags have data, do overwrite"), boxes);
    Body().addLayout(form);
    AddProceedAndCancel();
}

// Callers must tell two answers apart: no value means the dialog was not confirmed, while an empty
// set means it was confirmed with the three boxes unticked.
std::optional<TSetEnumTags> TAutoTagForm::ChooseTags(QWidget* fOwner)
{
    TAutoTagForm form(fOwner);
    if (form.ShowModal() != mrYes)
        return std::nullopt;
    TSetEnumTags tags;
    for (auto [box, tag] : {std::pair{form.CBArtist, etArtist}, {form.CBAlbum, etAlbum}, {form.CBTitle, etTitle}}) {
        if (box->isChecked())
            tags.Include(tag);
    }
    return tags;
}

// Memo

TMemoForm::TMemoForm(QWidget* fOwner) : TDialogForm(fOwner, tr("Report")), ZMemo(new QPlainTextEdit)
{
    ZMemo->setObjectName("ZMemo");
    ZMemo->setMinimumSize(560, 360);
    Body().addWidget(ZMemo);
    // ShowMessage compares the modal result with this mrYes, so the two must stay the same.
    AddButton("ButtSave", tr("Save"), mrYes);
    AddButton("ButtCancel", TDMTrans::strgsCancel(), mrCancel);
}

// With an empty fFileName the path stays open until the user saves, and Proceed then asks for it.
bool TMemoForm::ShowMessage(QWidget* fOwner, const QString& fText, const QString& fFileName)
{
    TMemoForm form(fOwner);
    form.FileName = fFileName;
    form.ZMemo->setPlainText(fText);
    return form.ShowModal() == mrYes;
}

// A file that cannot be read leaves the shown text as it was. An empty but readable file counts as
// loaded and clears the text.
bool TMemoForm::LoadFromFile(const QString& fFile)
{
    const auto bytes = ReadWholeFile(fFile);
    if (bytes)
        ZMemo->setPlainText(QString::fromUtf8(*bytes));
    return bytes.has_value();
}

bool TMemoForm::SaveToFile(const QString& fFile)
{
    return WriteWholeFile(fFile, ZMemo->toPlainText().toUtf8());
}

// Saves before the form may close with "Save". A FileName given beforehand is written to without
// asking.
bool TMemoForm::Proceed()
{
    if (FileName.isEmpty())
        FileName = QFileDialog::getSaveFileName(this, tr("Save"), QDir::homePath());
    // Still empty here means that the user backed out of the file dialog; the next "Save" asks
    // again.
    if (FileName.isEmpty())
        return false;
    if (SaveToFile(FileName))
        return true;
    ShowErrorBox(FileName + '\n' + tr("The file cannot be written"));
    return false;
}

// Box sets

TBoxSetRootForm::TBoxSetRootForm(QWidget* fOwner, const QString& fCaption, const QString& fNumberingLabel)
    : TDialogForm(fOwner, fCaption), EDRootPath(new QLineEdit), EdFormats(new TCheckListBox),
      EdAlbumCDNumbering(new QComboBox), EDExample(new QLabel), oForm(new QFormLayout)
{
    setAcceptDrops(true);
    EDRootPath->setObjectName("EDRootPath");
    EDRootPath->setMinimumWidth(420);
    EDRootPath->setPlaceholderText(tr("Drop the folder of the box set here"));
    auto* browse = new QToolButton;
    browse->setObjectName("ButtBrowse");
    browse->setIcon(ThemeIcon("document-open-folder"));
    browse->setToolTip(tr("Choose the folder"));
    // An empty result leaves the path entered so far in place.
    connect(browse, &QToolButton::clicked, this, [this] {
        if (const QString folder = TShellPickForm::PickDirectory(this, EDRootPath->text()); !folder.isEmpty())
            EDRootPath->setText(folder);
    });
    auto* root = new QHBoxLayout;
    root->addWidget(EDRootPath, 1);
    root->addWidget(browse);
    EdFormats->setObjectName("EdFormats");
    EdFormats->setMaximumHeight(130);
    EdAlbumCDNumbering->setObjectName("EdAlbumCDNumbering");
    // A prefix outside the list can be typed too, which is why currentTextChanged is used below:
    // it reports typing as well as choosing.
    EdAlbumCDNumbering->setEditable(true);
    EdAlbumCDNumbering->addItems({"CD", "Disc", "Vol."});
    EDExample->setObjectName("EDExample");
    EDExample->setTextFormat(Qt::PlainText); // a folder and an album name
    EDExample->setTextInteractionFlags(Qt::TextSelectableByMouse);
    oForm->addRow(tr("Box set folder"), root);
    oForm->addRow(tr("Audio formats"), EdFormats);
    oForm->addRow(fNumberingLabel, EdAlbumCDNumbering);
    Body().addLayout(oForm);
    AddProceedAndCancel();
    // These lambdas end in a pure virtual method, so no text may change between here and the end
    // of the constructor. The connections come after addItems for that reason as well; showEvent
    // makes the first call.
    connect(EDRootPath, &QLineEdit::textChanged, this, [this] { EdAlbumNamePropertiesChange(); });
    connect(EdAlbumCDNumbering, &QComboBox::currentTextChanged, this, [this] { EdAlbumNamePropertiesChange(); });
}

// The row count is the index just past the last row, so rows appear in the order of the calls. A
// descendant also has to place EDExample this way, since the base creates the label without adding
// it to the layout.
void TBoxSetRootForm::AddRow(const QString& fLabel, QWidget* fField)
{
    oForm->insertRow(oForm->rowCount(), fLabel, fField);
}

// Replaces the earlier list and its ticks: given "mp3" and "flac", the form starts with "mp3"
// ticked and "flac" not.
void TBoxSetRootForm::SetAudioFormats(const QStringList& fFormats)
{
    EdFormats->clear();
    for (qsizetype index = 0; index < fFormats.size(); ++index)
        EdFormats->AddLine(fFormats[index], index == 0);
}

QStringList TBoxSetRootForm::GetAudioformats() const
{
    return EdFormats->ListChecked();
}

QString TBoxSetRootForm::RootPath() const
{
    // A folder's name may end in a blank; only a typed one loses its stray blanks.
    const QString text = EDRootPath->text();
    // If the folder "/music/Box " exists, its last blank is kept; if it does not, the same text
    // gives "/music/Box". The disk is asked at each call.
    return QFileInfo(text).isDir() ? text : text.trimmed();
}

QString TBoxSetRootForm::Numbering() const
{
    return EdAlbumCDNumbering->currentText().trimmed();
}

// Stops at the first problem, so the user gets one message at a time. The numbering is not checked
// here, because TBoxSetForm allows it to be blank.
bool TBoxSetRootForm::CanProceed()
{
    if (RootPath().isEmpty()) {
        ShowInformationBox(tr("The folder name cannot be blank"));
        return false;
    }
    // A path that leads to a file fails here too, with the same message.
    if (!QFileInfo(RootPath()).isDir()) {
        ShowInformationBox(tr("Folder %1 does not exist").arg(RootPath()));
        return false;
    }
    if (GetAudioformats().isEmpty()) {
        ShowInformationBox(tr("Please tick at least one audio format"));
        return false;
    }
    return true;
}

// Fills the example for the initial values. The constructor of the base could not do this, as the
// override of the descendant is not reachable from there.
void TBoxSetRootForm::showEvent(QShowEvent* fEvent)
{
    TDialogForm::showEvent(fEvent);
    EdAlbumNamePropertiesChange();
}

// Files are let in as well as folders; dropEvent looks at the kind and explains a refusal.
void TBoxSetRootForm::dragEnterEvent(QDragEnterEvent* fEvent)
{
    if (fEvent->mimeData()->hasUrls())
        fEvent->acceptProposedAction();
}

// Takes the first path and ignores the others. Setting the text also refreshes the example through
// textChanged.
void TBoxSetRootForm::dropEvent(QDropEvent* fEvent)
{
    const QStringList paths = DroppedPaths(*fEvent->mimeData());
    if (paths.isEmpty())
        return;
    if (QFileInfo(paths.first()).isDir())
        EDRootPath->setText(paths.first());
    else
        ShowInformationBox(tr("Please drag only a folder, not a file"));
}

TBoxSetForm::TBoxSetForm(QWidget* fOwner)
    : TBoxSetRootForm(fOwner, tr("Box Set: number CDs and album"),
                      tr("Numbering prefix, if none is required leave blank")),
      EdAlbumName(new QLineEdit)
{
    EdAlbumName->setObjectName("EdAlbumName");
    AddRow(tr("Box set name"), EdAlbumName);
    AddRow(tr("Album of the first CD"), EDExample);
    // The base already listens to the folder and the numbering; the name is the one input it does
    // not know.
    connect(EdAlbumName, &QLineEdit::textChanged, this, [this] { EdAlbumNamePropertiesChange(); });
}

QString TBoxSetForm::AlbumName() const
{
    return EdAlbumName->text().trimmed();
}

// The base goes first, so a missing folder or format is reported before a missing name.
bool TBoxSetForm::CanProceed()
{
    if (!TBoxSetRootForm::CanProceed())
        return false;
    if (!AlbumName().isEmpty())
        return true;
    ShowInformationBox(tr("The album name cannot be blank"));
    return false;
}

// The name "Ring" with the prefix "CD" shows "Ring CD1", and with a blank prefix just "Ring".
// Without a name the example is empty, whatever the prefix.
void TBoxSetForm::EdAlbumNamePropertiesChange()
{
    EDExample->setText(Numbering().isEmpty() || AlbumName().isEmpty() ? AlbumName()
                                                                      : AlbumName() + ' ' + Numbering() + '1');
}

TBoxSetFoldersForm::TBoxSetFoldersForm(QWidget* fOwner)
    : TBoxSetRootForm(fOwner, tr("Box set: group files per CD"), tr("Sub folders initial name")),
      EDCDNumberStart(new QSpinBox), EDLength(new QSpinBox)
{
    EDCDNumberStart->setObjectName("EDCDNumberStart");
    // A new spin box holds 0, so this range also moves its initial value to 1.
    EDCDNumberStart->setRange(1, 200);
    EDLength->setObjectName("EDLength");
    EDLength->setRange(1, 3);
    EDLength->setValue(2);
    AddRow(tr("CD number starts at character"), EDCDNumberStart);
    AddRow(tr("Length in characters of the number"), EDLength);
    AddRow(tr("Folder of the first CD"), EDExample);
}

bool TBoxSetFoldersForm::CanProceed()
{
    if (!TBoxSetRootForm::CanProceed())
        return false;
    // Filled just for its own check and dropped afterwards; an empty error text means that the
    // input is accepted.
    TBoxSetGrouping grouping;
    grouping.Root = RootPath();
    grouping.FolderName = Numbering();
    grouping.NumberStart = EDCDNumberStart->value();
    grouping.NumberLength = EDLength->value();
    if (const QString error = grouping.CheckInput(); !error.isEmpty()) {
        ShowInformationBox(error);
        return false;
    }
    return true;
}

// The root "/music/Ring" with the prefix "CD" shows "/music/Ring/CD1"; the example stays empty
// while either is missing.
void TBoxSetFoldersForm::EdAlbumNamePropertiesChange()
{
    EDExample->setText(RootPath().isEmpty() || Numbering().isEmpty() ? QString()
                                                                     : RootPath() + '/' + Numbering() + '1');
}

// Renaming

TChangeFileNameForm::TChangeFileNameForm(QWidget* fOwner, const TAudioDataList& fTracks)
    : TDialogForm(fOwner, tr("Renaming files")), TB(new QTreeWidget)
{
    TB->setObjectName("TB");
    TB->setAccessibleName(tr("Proposed file names"));
    TB->setColumnCount(2);
    TB->setHeaderLabels({tr("File"), tr("Proposed file name")});
    TB->setAlternatingRowColors(true);
    TB->setMinimumSize(760, 420);
    TB->header()->setSectionResizeMode(QHeaderView::Stretch);
    // One group row for each folder, in the order in which the folders first occur. Tracks of one
    // folder share a group even when others lie between them.
    QHash<QString, QTreeWidgetItem*> folders;
    for (const TAudioDataWrite& track : fTracks) {
        const auto [folder, name] = SplitFolderAndName(track.FilePath);
        // A reference into the hash: an unknown folder yields a null pointer, and the assignment
        // below stores the new group for later tracks.
        QTreeWidgetItem*& group = folders[folder];
        if (!group) {
            group = new QTreeWidgetItem(TB, {folder});
            // Works on an item that is already in a tree, which the TB parent above ensures.
            group->setFirstColumnSpanned(true);
            QFont bold = group->font(0);
            bold.setBold(true);
            group->setFont(0, bold);
        }
        auto* item = new QTreeWidgetItem(
            group, {name, ProposeFileName(track[etTrackNumber], track[etTitle], ExtractFileExt(track.FilePath))});
        // The flag applies to the whole row, but Moves reads column 1 alone and takes the source
        // from oPaths.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setToolTip(1, tr("Double-click to change the name"));
        // Both lists must grow together, since Moves pairs them by index.
        oItems.append(item);
        oPaths.append(track.FilePath);
    }
    TB->expandAll();
    if (!oItems.isEmpty())
        TB->setCurrentItem(oItems.first(), 1);
    Body().addWidget(TB);
    AddProceedAndCancel();
}

// For "/m/a.mp3" and the edited text " 01 Song.mp3 " the pair is "/m/a.mp3" and "/m/01 Song.mp3".
// A file stays in its folder, and one whose name does not change is listed too, with equal source
// and target.
QList<std::pair<QString, QString>> TChangeFileNameForm::Moves() const
{
    QList<std::pair<QString, QString>> moves;
    for (qsizetype index = 0; index < oItems.size(); ++index)
        moves.append({oPaths[index], ExtractFilePath(oPaths[index]) + oItems[index]->text(1).trimmed()});
    return moves;
}

bool TChangeFileNameForm::Proceed()
{
    for (QTreeWidgetItem* item : oItems) {
        // Trimmed as in Moves, so the name checked is the name handed out.
        if (!IsUsableFileName(item->text(1).trimmed())) {
            // Selects the offending row, so that the user finds it after the message.
            TB->setCurrentItem(item, 1);
            ShowInformationBox(item->text(1) + '\n' +
                               tr("A file name cannot be empty, hold a \"/\", or be longer than 255 bytes."));
            return false;
        }
    }
    return true;
}

} // namespace quorlin
