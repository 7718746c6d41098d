// The panels that the library is browsed by: a header, a count line, and a list or a tree of one category's values.
#pragma once

#include "library/tables/ULookupDBClass.h"

#include <QFrame>

#include <functional>

class QAbstractItemView;
class QBoxLayout;
class QLabel;
class QStandardItemModel;
class QToolButton;
class QTreeView;

namespace quorlin {

class TDatasetModel;
class TGroupingGrid;

/// A tool button with its icon, and its hint as tool tip and accessible name.
QToolButton* NewToolButton(const char* fName, const QString& fIcon, const QString& fHint);

/// Where a panel is shown: the two programs colour and size it apart.
enum class TPanelLook { Player, LibraryManager };

/// The base of every panel. It keeps the pick (key and shown value), shows it in its count line and reports it to its
/// owner through ExecuteOnSelect, with True both for a pick and for clearing one: the owner tells them apart by Value.
class TRootPanelFrame : public QFrame
{
    Q_OBJECT

public:
    explicit TRootPanelFrame(QWidget* fParent = nullptr, TPanelLook fLook = TPanelLook::Player);

    /// The owner's selection handler: (True, the panel's tag).
    std::function<void(bool, TEnumTags)> ExecuteOnSelect;
    /// A double click in the list.
    std::function<void()> CB_PlayFirst;
    /// A right click on the header, at that global position.
    std::function<void(const QPoint&)> CB_HeaderMenu;
    /// A header of one panel was dropped on another: (dragged tag, tag of the panel dropped on).
    std::function<void(TEnumTags, TEnumTags)> CB_HeaderDropped;
    /// The caption was fitted anew, to a new width, text or font size of the panel.
    std::function<void()> CB_HeaderFitted;

    // What it shows

    /// The dataset is not owned. The panel shows whatever query it holds when LoadData runs.
    void SetDataset(TDataset* fDataset);
    TDataset* Dataset() const { return oDataset; }
    /// The table of the category, when the panel shows one; its master dataset becomes the panel's.
    void SetCategory(TDBLookup& fCategory);
    /// Also sets the header to the tag's caption.
    void SetTagStyle(TEnumTags fTag);
    TEnumTags TagStyle() const { return oTagStyle; }
    virtual void SetVisibleField(const QString& fField) { oVisibleField = fField; }
    const QString& VisibleField() const { return oVisibleField; }
    void SetHeader(const QString& fText);
    /// In points: the header is two points larger.
    virtual void SetFontSize(int fPoints);
    /// The least width that the owner allows; the panel is wider where its caption needs it.
    void SetLeastWidth(int fWidth);
    /// The largest size, at most two points under the full one, at which the caption shows whole at the present width.
    int HeaderPointsThatFit() const;
    /// The size that the captions of a row of panels share, so that none stands out smaller; the caption is smaller
    /// still where it would not show whole at it. 0 lets the caption take its own size.
    void SetRowHeaderPoints(int fPoints);

    // The selection

    /// Both null without a selection.
    const QVariant& KeyValue() const { return oKeyValue; }
    const QVariant& Value() const { return oValue; }
    bool HasSelection() const { return !oKeyValue.isNull() || !oValue.isNull(); }

    /// Forgets the selection, the previous one too, without a display change or a notice.
    void Reset();
    /// Closes the dataset and forgets the selection.
    void Clear();
    /// Forgets the current selection and shows it; the previous one stays.
    void Deselect();
    void DeselectAndAct();
    /// The current row becomes the selection, and the owner is told.
    void SetValuesAndAct();
    void SetValuesAndActNotFirst();
    void UpdateCaptionsxx();
    /// Goes to that key, and selects it; False when there is none.
    virtual bool GoToKey(const QVariant& fKey) = 0;
    /// Goes to the first row that shows that value, and selects it; False when there is none.
    virtual bool LocateValue(const QVariant& fValue) = 0;
    /// The list or tree of the values.
    virtual QAbstractItemView* ListView() const = 0;

    // Loading

    virtual int PanelRecordCount() const;
    /// False while the rows are shown but not yet counted.
    virtual bool IsCounted() const { return true; }
    /// Opens the dataset, when it is not open yet, and shows its rows.
    virtual void LoadData();
    /// Lists the category's whole table and clears the selection.
    virtual void ButtAllClick();
    /// "All (12 composers)", "No composer", or empty without a dataset.
    QString CountText() const;
    /// What the count line shows at its present width: the whole line, "All (12)" where that does not fit, or the
    /// start of the line.
    QString ShownCountLine() const;

    /// Whether the header can be dragged onto another panel, to move this one there.
    virtual void SetDrag(bool fOn);

protected:
    virtual void ReadCurrentValue() = 0;
    virtual void ReadCurrentKey() = 0;
    virtual void SetCountLabels() = 0;
    /// Shows the rows of the dataset anew.
    virtual void ShowRows() = 0;
    /// Makes the list take the keys and typing.
    virtual void FocusList() = 0;
    /// For a panel's own controls, such as buttons, which go beside the header.
    void AddHeaderWidget(QWidget* fWidget);
    void AddBody(QWidget* fWidget);
    void SetFirstShowDone() { oFirstShow = false; }
    /// Tag, shown field and count words of a category.
    void ShowCategory(TEnumTags fTag);
    void SetCountWords(const struct TCountWords& fWords);
    void ShowSelection();
    /// Sets the count line, with the shorter form that it shows where the whole one does not fit.
    void ShowCountLine(const QString& fWhole, const QString& fShort = {});
    /// "All (12)", or empty where the count line has no shorter form.
    QString ShortCountText() const;

    void changeEvent(QEvent* fEvent) override;
    bool eventFilter(QObject* fWatched, QEvent* fEvent) override;
    void dragEnterEvent(QDragEnterEvent* fEvent) override;
    void dropEvent(QDropEvent* fEvent) override;

    TPanelLook oLook;
    TDataset* oDataset = nullptr;
    TDBLookup* oCategory = nullptr;
    TEnumTags oTagStyle = etArtist;
    QString oVisibleField;
    QVariant oKeyValue, oValue;
    QVariant oPrevKeyValue, oPrevValue;
    QString oCountLabelSingular, oCountLabelPlural;

    QWidget* TopPanel;
    QLabel* LbTotal;
    QWidget* UberPanel;
    QLabel* LBHeader;
    QToolButton* Buttselect;

private:
    void NotifySelection();
    void StartHeaderDrag();
    /// A caption wider than the panel ends in an ellipsis instead of being cut.
    void ElideHeader();
    void FitWidthToHeader();

    bool oFirstShow = true;
    int oLeastWidth = 0;
    bool oDrag = false;
    int oHeaderPoints = 0;
    int oRowPoints = 0;
    QPoint oPressPoint;
    QBoxLayout* oHeaderRow;
    QBoxLayout* oBody;
};

/// A panel whose values are rows of a grid: a key column "NDX" and the shown field.
class TGridPanelFrame : public TRootPanelFrame
{
    Q_OBJECT

public:
    explicit TGridPanelFrame(QWidget* fParent = nullptr, TPanelLook fLook = TPanelLook::Player);

    TGroupingGrid* const Grid;

    void SetVisibleField(const QString& fField) override;
    void SetFontSize(int fPoints) override;
    bool GoToKey(const QVariant& fKey) override;
    bool LocateValue(const QVariant& fValue) override;
    QAbstractItemView* ListView() const override;
    void LoadData() override;
    bool IsCounted() const override;

    /// The key of the current row; -1 without one.
    int SelectedKey() const;
    /// The keys and shown texts of the selected rows, in the order they were picked.
    struct TSelected
    {
        QStringList Keys;
        QStringList Display;
    };
    TSelected Selecteds() const;
    /// The keys of the selected rows as text; empty when the dataset is closed or empty.
    QStringList GetSelectedKeys() const;
    /// Rows of the dataset, in the order they were picked.
    QList<int> SelectedRows() const;

protected:
    /// For a grid of more columns; it must outlive the panel.
    explicit TGridPanelFrame(QWidget* fParent, TPanelLook fLook, TDatasetModel* fModel);

    void ReadCurrentValue() override;
    void ReadCurrentKey() override;
    void ShowRows() override;
    void FocusList() override;
    bool eventFilter(QObject* fWatched, QEvent* fEvent) override;
    /// The column of the key, and that of the shown value.
    virtual int KeyColumn() const { return 0; }
    virtual int ValueColumn() const { return 1; }

    TDatasetModel* oModel;
};

/// A panel whose values are the nodes of a tree, built from a code and a parent code.
class TTreePanelFrame : public TRootPanelFrame
{
    Q_OBJECT

public:
    explicit TTreePanelFrame(QWidget* fParent = nullptr, TPanelLook fLook = TPanelLook::Player);

    QTreeView* const Tree;

    void SetKeyField(const QString& fField) { oKeyField = fField; }
    void SetParentField(const QString& fField) { oParentField = fField; }
    void SetFontSize(int fPoints) override;
    /// The key is a code.
    bool GoToKey(const QVariant& fKey) override;
    bool LocateValue(const QVariant& fValue) override;
    QAbstractItemView* ListView() const override;
    int PanelRecordCount() const override;
    void ExpandAll();
    /// The codes of the selected nodes.
    QStringList SelectedCodes() const;

protected:
    void ReadCurrentValue() override;
    void ReadCurrentKey() override;
    void ShowRows() override;
    void FocusList() override;
    bool eventFilter(QObject* fWatched, QEvent* fEvent) override;

private:
    void ShowMissingValueLabel();
    QString oKeyField = "CODE";
    QString oParentField = "PARENTCODE";
    QStandardItemModel* oTreeModel;
};

} // namespace quorlin
