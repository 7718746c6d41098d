// The editors of the six custom fields' captions and tag names.
#pragma once

#include "foundation/ui/UDialogFormClass.h"
#include "tagio/UCustomLabels.h"

class QGridLayout;
class QLineEdit;

namespace quorlin {

/// How a composition map is shown and edited. It belongs to the reference data: see CompositionMapEditor.
struct TCompositionMapEditor
{
    std::function<QString(const QString& fCode)> CB_Caption;
    /// Gives the new code; nothing when it was cancelled.
    std::function<std::optional<QString>(QWidget* fOwner, const QString& fTitle, const QString& fCode)> CB_Edit;
};

struct TLabelsEdit
{
    bool Saved = false;
    /// A tag name or a multi-value flag changed too, so that files may now read differently.
    bool TagChanged = false;

    explicit operator bool() const { return Saved; }
};

/// For one given library. The process's tables change only when the user saves.
class TCustomLabelsForm : public TDialogForm
{
    Q_OBJECT

public:
    static TLabelsEdit EditLabels(QWidget* fOwner, const QString& fLibraryPath, const TCompositionMapEditor& fMaps);

protected:
    TCustomLabelsForm(QWidget* fOwner, const QString& fLibrary, TCompositionMapEditor fMaps);

    TLabelsEdit Run() { return {ShowModal() == mrYes, oTagChanged}; }
    void ShowLibrary(const QString& fLibrary);
    bool Proceed() override;
    virtual bool Store(const QString& fSection) { return SaveCustomLabels(fSection); }

    QLineEdit* const oLibrary;
    QBoxLayout* const oLibraryRow;

private:
    void AddRow(QGridLayout& fGrid, int fIndex);
    /// An edit that shows one text of oTables, and writes it as the user types.
    /// With a field's number, the edit shows the field's default label in the active language, and keeps it as the
    /// default, which stands for it in any language.
    QLineEdit* BoundEdit(const QString& fName, const QString& fAccessibleName, QString& fText, int fDefaultOf = 0);
    QWidget* MapField(int fIndex);
    void AskForOneKey(int fIndex);
    void EditMap(int fIndex);

signals:
    void TablesChanged();

private:
    TCompositionMapEditor oMaps;
    TCustomTables oTables;
    bool oTagChanged = false;
};

/// For the library that the program takes its labels from, which the user can choose here too.
class TCustomLabelsLibForm : public TCustomLabelsForm
{
    Q_OBJECT

public:
    static TLabelsEdit EditLabels(QWidget* fOwner, TLabelsProgram fProgram, const TCompositionMapEditor& fMaps);

private:
    TCustomLabelsLibForm(QWidget* fOwner, TLabelsProgram fProgram, const TCompositionMapEditor& fMaps);

    bool Store(const QString& fSection) override { return SaveProgramLibraryAndLabels(oProgram, fSection); }
    void PickLibrary();

    TLabelsProgram oProgram;
};

} // namespace quorlin
