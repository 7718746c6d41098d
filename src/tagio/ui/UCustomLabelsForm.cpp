/*
 * Runs the dialogs that edit the custom fields' captions, tag names and composition maps. The form
 * works on its own copy of the tables, oTables: the widgets write into it as the user types, and
 * TablesChanged makes them read it again after any other change. Proceed checks that copy, swaps
 * it into the process's tables and stores them, and swaps the old ones back if storing fails. The
 * derived form adds the choice of a library and stores that choice as well.
 */
#include "tagio/ui/UCustomLabelsForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UIniFileClass.h"
#include "foundation/UMessageService.h"
#include "foundation/UQuorlinSettingsClass.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/UMyInputBoxForm.h"
#include "tagio/UTagMaps.h"
#include "tagio/UTrackFields.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QToolButton>

namespace quorlin {

namespace {

// The values are the grid's column numbers, and the headings list in the constructor follows the
// same order from CaptionColumn on. A new column has to be added in both places.
enum TColumn {
    ButtonColumn,
    CaptionColumn,
    PluralColumn,
    ID3v2Column,
    WmaColumn,
    MultiColumn,
    VorbisColumn,
    MapColumn
};

// Ties references, so the tables must outlive the result; comparing two results compares the
// contents. Captions and composition maps are left out, because TagChanged reports only tag names
// and multi-value flags.
auto KeysOf(const TCustomTables& fTables)
{
    return std::tie(fTables.ID3v2CustomNames, fTables.WmaCustomNames, fTables.VorbisCustomNames,
                    fTables.FlacMultiCustom);
}

QToolButton* IconButton(QWidget* fOwner, const QString& fName, const QString& fIcon, const QString& fHint,
                        std::function<void()> fHandler)
{
    return CommandButton(AddCommand(fOwner, {fName, fHint, fIcon, fHint}, std::move(fHandler)), Qt::ToolButtonIconOnly);
}

} // namespace

TLabelsEdit TCustomLabelsForm::EditLabels(QWidget* fOwner, const QString& fLibraryPath,
                                          const TCompositionMapEditor& fMaps)
{
    return TCustomLabelsForm(fOwner, fLibraryPath, fMaps).Run();
}

TCustomLabelsForm::TCustomLabelsForm(QWidget* fOwner, const QString& fLibrary, TCompositionMapEditor fMaps)
    : TDialogForm(fOwner, tr("Edit custom tags (captions and identifiers)")), oLibrary(new QLineEdit),
      oLibraryRow(new QHBoxLayout), oMaps(std::move(fMaps))
{
    oLibrary->setObjectName("EDLibrary");
    oLibrary->setAccessibleName(TDMTrans::strgsLibrary());
    oLibrary->setPlaceholderText(TDMTrans::strGsNone());
    oLibrary->setReadOnly(true);
    oLibraryRow->addWidget(new QLabel(TDMTrans::strgsLibrary()));
    oLibraryRow->addWidget(oLibrary, 1);
    Body().addLayout(oLibraryRow);

    auto* group = new QGroupBox(tr("Field mapping"));
    auto* grid = new QGridLayout(group);
    const QStringList headings{tr("Caption"),        tr("Plural"), "*.mp3, *.aiff, *.wav (id3v2)",
                               "*.wma (asf)",        tr("Multi"),  "*.flac & *.ape (vorbis)",
                               tr("Composition map")};
    // The headings must be in row 0 before the rows are added: AddRow reads them back to name its
    // edits.
    for (int column = CaptionColumn; column <= MapColumn; ++column)
        grid->addWidget(new QLabel(headings[column - CaptionColumn]), 0, column);
    for (int index = 0; index < CustomFieldCount; ++index)
        AddRow(*grid, index);
    grid->setColumnStretch(MapColumn, 1);
    // Row 0 holds the headings and the fields follow from row 1, so this is an empty row below
    // them that takes up the spare height.
    grid->setRowStretch(CustomFieldCount + 1, 1);
    Body().addWidget(group, 1);

    AddButton("ButtYes", tr("&Save"), mrYes);
    AddButton("ButtCancel", tr("C&ancel"), mrCancel);
    // Comes after the widgets are built and connected, since they get their first contents through
    // the signal that this sends.
    ShowLibrary(fLibrary);
    // Found by the name that AddRow puts together from "EDCustomSing" and the field's number; the
    // two must stay in step, or this is a null pointer.
    findChild<QLineEdit*>("EDCustomSing1")->setFocus();
    resize(1120, sizeHint().height());
}

void TCustomLabelsForm::AddRow(QGridLayout& fGrid, int fIndex)
{
    const QString number = QString::number(fIndex + 1);
    const int row = fIndex + 1;
    const auto addEdit = [&](TColumn fColumn, const QString& fName, QString& fText) {
        // Gives a screen reader names such as "Caption 1". The cast relies on row 0 holding
        // nothing but labels in these columns.
        const QString heading = static_cast<QLabel*>(fGrid.itemAtPosition(0, fColumn)->widget())->text();
        const bool isLabel = fColumn == CaptionColumn || fColumn == PluralColumn;
        QLineEdit* edit = BoundEdit(fName + number, heading + ' ' + number, fText, isLabel ? fIndex + 1 : 0);
        fGrid.addWidget(edit, row, fColumn);
        return edit;
    };

    auto* button = new QPushButton(DefaultCustomCaption(fIndex + 1));
    button->setObjectName("ButtTagChange" + number);
    button->setToolTip(tr("Change all 3 values at once"));
    // Otherwise Enter in one of the edits could press this button, as Qt dialogs do with
    // auto-default ones.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [=, this] { AskForOneKey(fIndex); });
    fGrid.addWidget(button, row, ButtonColumn);

    QLineEdit* caption = addEdit(CaptionColumn, "EDCustomSing", oTables.CustomLabels[fIndex]);
    // Fields from CustomCategoryCount on have no plural, so that cell stays empty in their rows.
    if (fIndex < CustomCategoryCount) {
        QLineEdit* plural = addEdit(PluralColumn, "EdCustomPlur", oTables.CustomPluralLabels[fIndex]);
        // textEdited fires for typing but not for setText. Loading a library therefore keeps its
        // stored plurals, while typing a caption replaces the plural with the same text.
        connect(caption, &QLineEdit::textEdited, plural, &QLineEdit::setText);
    }
    addEdit(ID3v2Column, "EdID3V2", oTables.ID3v2CustomNames[fIndex]);
    addEdit(WmaColumn, "EDWma", oTables.WmaCustomNames[fIndex]);

    auto* multi = new QCheckBox;
    multi->setObjectName("ChkMulti" + number);
    multi->setToolTip(tr("In FLAC files, store each value as a tag of its own"));
    multi->setAccessibleName(multi->toolTip());
    connect(multi, &QCheckBox::toggled, this, [=, this](bool fOn) { oTables.FlacMultiCustom[fIndex] = fOn; });
    // The way back from table to box. setChecked sends toggled only on a change, and the handler
    // above then stores the value that is already there, so the two do not chase each other.
    connect(this, &TCustomLabelsForm::TablesChanged, multi,
            [=, this] { multi->setChecked(oTables.FlacMultiCustom[fIndex]); });
    fGrid.addWidget(multi, row, MultiColumn, Qt::AlignHCenter);

    addEdit(VorbisColumn, "EdVorbis", oTables.VorbisCustomNames[fIndex]);
    fGrid.addWidget(MapField(fIndex), row, MapColumn);
}

// The handlers keep a reference to fText, so it must be a text that lives as long as the form. The
// elements of oTables do, because the tables are assigned to in place.
QLineEdit* TCustomLabelsForm::BoundEdit(const QString& fName, const QString& fAccessibleName, QString& fText,
                                        int fDefaultOf)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(fName);
    edit->setAccessibleName(fAccessibleName);
    // textChanged also fires for setText, so a plural copied from its caption reaches the table
    // too. For a label, typing the default caption in the active language stores the
    // language-neutral default label instead.
    connect(edit, &QLineEdit::textChanged, this, [&fText, fDefaultOf](const QString& fTyped) {
        fText = fTyped.trimmed();
        if (fDefaultOf > 0 && fText == DefaultCustomCaption(fDefaultOf))
            fText = DefaultCustomLabel(fDefaultOf);
    });
    connect(this, &TCustomLabelsForm::TablesChanged, edit, [edit, &fText, fDefaultOf] {
        edit->setText(fDefaultOf > 0 ? CustomLabelCaption(fText, fDefaultOf) : QString(fText));
    });
    return edit;
}

// The map's code is shown as a readable caption and cannot be typed. It changes through the two
// buttons, which write to oTables and then send TablesChanged.
QWidget* TCustomLabelsForm::MapField(int fIndex)
{
    const QString number = QString::number(fIndex + 1);
    auto* field = new QWidget;
    auto* text = new QLineEdit;
    text->setObjectName("EdCompoMap" + number);
    text->setAccessibleName(tr("Composition map"));
    text->setReadOnly(true);
    connect(this, &TCustomLabelsForm::TablesChanged, text, [=, this] {
        text->setText(oMaps.CB_Caption(oTables.CompositionMaps[fIndex]));
        // setText leaves the cursor at the end, which would show the tail of a long map instead of
        // its start.
        text->setCursorPosition(0);
    });

    auto* layout = new QHBoxLayout(field);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(text);
    layout->addWidget(IconButton(this, "acEditMap" + number, "document-edit",
                                 tr("Choose the parts of a composition that fill this field"),
                                 [=, this] { EditMap(fIndex); }));
    layout->addWidget(IconButton(this, "acClearMap" + number, "edit-clear", tr("Clear the composition map"), [=, this] {
        oTables.CompositionMaps[fIndex].clear();
        emit TablesChanged();
    }));
    return field;
}

// Replaces the tables with those stored for the library, so edits not yet saved are lost. The
// library's name must be in the edit by the time of saving, as Proceed takes the section from
// there.
void TCustomLabelsForm::ShowLibrary(const QString& fLibrary)
{
    oLibrary->setText(fLibrary == NoLibrarySection ? QString() : fLibrary);
    oTables = ReadCustomLabelsSection(TIniFile(CustomLabelsFileName()), LabelsSectionOf(fLibrary));
    emit TablesChanged();
}

void TCustomLabelsForm::AskForOneKey(int fIndex)
{
    const QString key =
        InputBoxWithPaste(tr("Define new tag for %1").arg(CustomLabelCaption(oTables.CustomLabels[fIndex], fIndex + 1)),
                          tr("Assign identifier"), {})
            .trimmed();
    // A cancelled or blank input leaves the three names as they were.
    if (key.isEmpty())
        return;
    oTables.ID3v2CustomNames[fIndex] = oTables.WmaCustomNames[fIndex] = oTables.VorbisCustomNames[fIndex] = key;
    emit TablesChanged();
}

void TCustomLabelsForm::EditMap(int fIndex)
{
    const QString title =
        QString("%1: %2 [%3]")
            .arg(DefaultCustomCaption(fIndex + 1), CustomLabelCaption(oTables.CustomLabels[fIndex], fIndex + 1),
                 oTables.VorbisCustomNames[fIndex]);
    QString& code = oTables.CompositionMaps[fIndex];
    // Nothing comes back on cancel, and the old code then stays.
    code = oMaps.CB_Edit(this, title, code).value_or(code);
    emit TablesChanged();
}

bool TCustomLabelsForm::Proceed()
{
    // A custom field under the tag of another field would overwrite it at its next edit.
    TCustomTables probe = oTables;
    if (const QString collisions = CollidingCustomNames(probe); !collisions.isEmpty()) {
        ShowErrorBox(
            tr("These custom fields share a tag with other fields:\n%1\nGive each a tag of its own.").arg(collisions));
        return false;
    }
    // The new tables go in before Store is called, because Store is given only a section and no
    // tables. The old ones are kept for the comparison and for putting back on failure.
    const TCustomTables before = std::exchange(CustomTables(), oTables);
    if (Store(LabelsSectionOf(oLibrary->text()))) {
        // Set only after a successful save: a changed caption alone leaves it false, a changed tag
        // name makes it true.
        oTagChanged = KeysOf(CustomTables()) != KeysOf(before);
        return true;
    }
    CustomTables() = before;
    ShowErrorBox(tr("The custom tags cannot be saved in %1").arg(CustomLabelsFileName()));
    return false;
}

TLabelsEdit TCustomLabelsLibForm::EditLabels(QWidget* fOwner, TLabelsProgram fProgram,
                                             const TCompositionMapEditor& fMaps)
{
    return TCustomLabelsLibForm(fOwner, fProgram, fMaps).Run();
}

TCustomLabelsLibForm::TCustomLabelsLibForm(QWidget* fOwner, TLabelsProgram fProgram, const TCompositionMapEditor& fMaps)
    : TCustomLabelsForm(fOwner, ProgramLibrary(fProgram), fMaps), oProgram(fProgram)
{
    oLibraryRow->addWidget(IconButton(this, "acPickLibrary", "document-open", tr("Use the custom tags of a library"),
                                      [this] { PickLibrary(); }));
    // An empty library name clears the edit and loads the tables that apply without a library.
    oLibraryRow->addWidget(
        IconButton(this, "acNoLibrary", "edit-clear", tr("Use no library"), [this] { ShowLibrary({}); }));
}

void TCustomLabelsLibForm::PickLibrary()
{
    const QString library = QFileDialog::getOpenFileName(this, TDMTrans::strgsLibrary(), MyMusicFolder(),
                                                         "Quorlin (QUORLIN*.FDB QUORLIN*.fdb)");
    // A cancelled file dialog gives an empty name, which ShowLibrary would take as the wish to use
    // no library.
    if (!library.isEmpty())
        ShowLibrary(library);
}

} // namespace quorlin
