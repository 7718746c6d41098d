// The grid of titles: one column for each field of a track and for the facts of its file.
#pragma once

#include "browser/UCategoryKinds.h"
#include "browser/ui/URootPanelFrame.h"

namespace quorlin {

class TDBTitles;

/// The titles that a query of TITLES gives, in a grid of all their columns. The library sorts them, by the first
/// sorted column only, so that 100,000 rows stay quick. The program that shows it keeps its layout.
class TTitlesGridPanelFrame : public TGridPanelFrame
{
    Q_OBJECT

public:
    explicit TTitlesGridPanelFrame(QWidget* fParent = nullptr, TPanelLook fLook = TPanelLook::Player);

    /// The columns: "#" (the key), one for each tag in the order of TEnumTags, then the facts of the file.
    static constexpr int KeyColumnIndex = 0;
    static constexpr int TagColumn(TEnumTags fTag) { return 1 + fTag; }
    static constexpr int FileColumn(TFileAttribute fAttribute) { return 1 + TagCount + fAttribute; }
    /// The field of a column of the grid.
    QString ColumnField(int fColumn) const;

    /// Not owned; its master dataset becomes the grid's.
    void SetTitles(TDBTitles& fTitles);
    TDBTitles* Titles() const { return oTitles; }

    /// The captions of the columns, in the active language; the custom ones are the user's.
    void SetCaptions();
    void CustomCaptions();

    /// Of the current row; empty without one.
    QString CurrentDirectory() const;
    QString Filename() const;
    /// The field's value in each selected row, in the order they were picked.
    QStringList SelectedColumnInfo(const QString& fField) const;
    /// The whole path of each selected row.
    QStringList SelectedFileNames() const;
    /// The length of all rows, in words, to fShow; empty without a dataset. The rows in memory are summed at once;
    /// many more are summed by the engine on a connection of its own while the window goes on, and come later. A
    /// later call, or titles closed or loaded anew meanwhile, drop a length that is still to come.
    void CalculatePlayingTime(const std::function<void(const QString&)>& fShow);
    /// Puts the composition of the current row, before any ";", on the clipboard and into an open edit window of
    /// several tracks; without one, tells where to paste it.
    void CopyCompositionData();

    /// Asks which columns to search in, the last ones ticked when any: True, with their fields, when the user
    /// proceeded. With a search text the dialog asks for the text too.
    bool PickFilterFields(QStringList& fFieldsList, qint64& fChkValue, QString* fSearchText = nullptr);
    /// Asks which columns to show.
    void SetVisibleColumns();

    /// The grid's layout, as the player keeps it with the library.
    QByteArray SaveIOGridSettings() const;
    /// False, with nothing changed, for what is no layout.
    bool LoadIOGridSettings(const QByteArray& fLayout);
    /// The same in the program's ".io" file, as the library manager keeps it. A failure is silent.
    void SaveIOGridSettingsToFile() const;
    void LoadIOGridSettingsFromFile();

    /// Text that shows a value of these tags: the numbering of codes gone, and each line joined by " & ".
    static QString CodesRemoved(const QString& fValue);

protected:
    void SetCountLabels() override;
    int KeyColumn() const override { return KeyColumnIndex; }
    int ValueColumn() const override { return TagColumn(etTitle); }
    void changeEvent(QEvent* fEvent) override;

private:
    void SortOnServer(const QList<struct TGridSortKey>& fKeys);
    void ShowRows() override;

    TDBTitles* oTitles = nullptr;
    qint64 oLastCheck = 0;
    /// Until the grid has shown rows or been given a layout, its columns are fitted to what they show.
    bool oFitColumns = true;
};

} // namespace quorlin
