/*
 * Implements the panels of a browser, each with a header, a count line and either a grid or a tree
 * of one category's rows. Rows go from the dataset to the list through ShowRows. A click, Enter or
 * a search by key or value reads the current row into the panel's key and value, announces it
 * through ExecuteOnSelect and then redraws the count line. The same line shows the picked value
 * or, without one, the number of rows, and a click on it clears the pick. Headers shrink and elide
 * to fit, and can be dragged onto another panel, which reports both tags to its callback.
 */
#include "browser/ui/URootPanelFrame.h"

#include "browser/UCategoryKinds.h"
#include "foundation/UDMTrans.h"
#include "library/tables/ULookupDBClass.h"
#include "platform/desktop/ULanguage.h"
#include "platform/desktop/UPlainText.h"

#include "platform/widgets/UDatasetModelClass.h"
#include "platform/widgets/USkins.h"
#include "platform/widgets/grid/UGroupingGridClass.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDrag>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>

namespace quorlin {

namespace {

/// A header that is dragged onto another panel carries its panel's tag.
const QString PanelMimeType = QStringLiteral("application/x-quorlin-panel");

// These roles are used by the tree. KeyRole holds the code that links parents and children;
// RecordKeyRole holds the record's NDX, by which the row without a value is known.
constexpr int KeyRole = Qt::UserRole + 1;
constexpr int RecordKeyRole = Qt::UserRole + 2;
/// The value as the library holds it, where the panel shows another text.
constexpr int StoredValueRole = Qt::UserRole + 3;

/// What a panel shows for the row of key 0, which gathers the titles without a value. The library keeps that label in
/// the language of the program that made it; the panel shows it in the active one.
QString MissingValueLabel()
{
    return TDBLookup::LabelText(TDMTrans::strgsUnAssigned());
}

/// A tree's rows as high as those of the lists beside it.
class TPanelRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Raises the height to the font's height plus the grid's row padding when the style asks for
    // less; a taller hint from the style is kept.
    QSize sizeHint(const QStyleOptionViewItem& fOption, const QModelIndex& fIndex) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(fOption, fIndex);
        size.setHeight(std::max(size.height(), fOption.fontMetrics.height() + TGroupingGrid::RowPadding));
        return size;
    }
};

/// The rows of a plain panel: its key and its value.
class TPanelModel : public TDatasetModel
{
public:
    explicit TPanelModel(const QString& fField, QObject* fParent = nullptr) : TDatasetModel({"NDX", fField}, fParent)
    {
        // The label for key 0 is worked out each time it is displayed, so a new language needs
        // only a repaint of column 1. The test for rows avoids building an index for row -1.
        OnLanguageChange(this, [this] {
            if (rowCount() > 0)
                emit dataChanged(index(0, 1), index(rowCount() - 1, 1), {Qt::DisplayRole});
        });
    }

    // Only the displayed text changes. Other roles still give the stored value.
    QVariant data(const QModelIndex& fIndex, int fRole) const override
    {
        const QVariant value = TDatasetModel::data(fIndex, fRole);
        if (fRole != Qt::DisplayRole || fIndex.column() != 1 || value.isNull())
            return value;
        // A null key also converts to 0, so it is ruled out first. A row with key 0 shows the
        // missing-value label; one with key 12 shows its own value.
        const QVariant key = TDatasetModel::data(index(fIndex.row(), 0), Qt::EditRole);
        return !key.isNull() && key.toInt() == 0 ? MissingValueLabel() : value;
    }
};

// Return is the main key and Enter the one on the number pad; both count.
bool IsEnter(const QEvent* fEvent)
{
    if (fEvent->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(fEvent)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

/// One row for each wheel event, however far the wheel turned.
void ScrollOneRow(QAbstractScrollArea& fView, const QWheelEvent& fEvent)
{
    QScrollBar* bar = fView.verticalScrollBar();
    // A purely sideways turn has a vertical delta of 0 and leaves the list where it is. A negative
    // delta moves down.
    const int delta = fEvent.angleDelta().y();
    if (delta != 0)
        bar->setValue(bar->value() + (delta < 0 ? bar->singleStep() : -bar->singleStep()));
}

/// The count line. A count too long for a narrow panel, as many are in French, gives its number alone; a count or a
/// picked value that is still too long ends in an ellipsis rather than being cut off. Neither makes the panel wider,
/// and the tip then shows the whole line.
class TCountLabel : public QLabel
{
public:
    // With no minimum width, the layout may make the label narrower than its text, and Shown then
    // picks a shorter form.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

    /// The line, and the shorter form that stands in for it where it does not fit; none for a picked value.
    void SetLine(const QString& fWhole, const QString& fShort = {})
    {
        // The short form is replaced at each call, so a picked value, which passes none, cannot
        // inherit the one of an earlier count. The explicit update repaints even when the whole
        // text is the same and only the short form changed.
        oShort = fShort;
        setText(fWhole);
        update();
    }

    /// What the line shows at its present width.
    QString Shown() const
    {
        // Tries the whole line, then the short form, and at last elides the whole line. "All (1234
        // composers)" may thus become "All (1234)", and in a still narrower panel "All (1…".
        const QFontMetrics metrics = fontMetrics();
        const int width = contentsRect().width();
        // Fitting is judged as the elision judges it.
        const auto fits = [&](const QString& fText) {
            return metrics.elidedText(fText, Qt::ElideRight, width) == fText;
        };
        if (fits(text()))
            return text();
        return !oShort.isEmpty() && fits(oShort) ? oShort : metrics.elidedText(text(), Qt::ElideRight, width);
    }

protected:
    bool event(QEvent* fEvent) override
    {
        // Only a tip over a shortened line is handled here. It puts the full line first and the
        // label's usual hint below it; otherwise the label shows its own tip.
        if (fEvent->type() != QEvent::ToolTip || Shown() == text())
            return QLabel::event(fEvent);
        // A picked value is the library's text, which Qt would read as markup.
        QToolTip::showText(static_cast<QHelpEvent*>(fEvent)->globalPos(), PlainToolTip(text() + '\n' + toolTip()),
                           this);
        return true;
    }

    void paintEvent(QPaintEvent*) override
    {
        // The label keeps the whole line as its text and only the painting is shortened, so the
        // choice is made afresh for the width at each paint.
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(contentsRect(), int(alignment()), Shown());
    }

private:
    QString oShort;
};

/// The player's orange, a shade darker on a light skin, on which the bright one is hard to read.
QColor PickedValueColor()
{
    const QColor orange(0xF7, 0x8A, 0x09);
    // A factor of 155 divides the colour's brightness by 1.55: 247 becomes about 159.
    return IsDarkSkin() ? orange : orange.darker(155);
}

} // namespace

// The button has no parent yet; it gets one when the caller puts it into a widget's layout. The
// hint doubles as the accessible name because the button shows only an icon.
QToolButton* NewToolButton(const char* fName, const QString& fIcon, const QString& fHint)
{
    auto* button = new QToolButton;
    button->setObjectName(fName);
    button->setIcon(ThemeIcon(fIcon));
    button->setAutoRaise(true);
    button->setToolTip(fHint);
    button->setAccessibleName(fHint);
    return button;
}

// ---------------------------------------------------------------------------------------------------------------------

TRootPanelFrame::TRootPanelFrame(QWidget* fParent, TPanelLook fLook)
    : QFrame(fParent), oLook(fLook), TopPanel(new QWidget), LbTotal(new TCountLabel), UberPanel(new QWidget),
      LBHeader(new QLabel), Buttselect(new QToolButton)
{
    setFrameShape(QFrame::StyledPanel);
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    UberPanel->setObjectName("UberPanel");
    oHeaderRow = new QHBoxLayout(UberPanel);
    oHeaderRow->setContentsMargins(6, 3, 3, 3);
    LBHeader->setObjectName("LBHeader");
    LBHeader->setTextFormat(Qt::PlainText); // a custom label's caption is the user's text
    LBHeader->setToolTip(tr("You can rearrange the columns by dragging them"));
    // The filter brings the label's presses, moves and resizes to eventFilter, which handles the
    // menu, the dragging and the fitting of the caption.
    LBHeader->installEventFilter(this);
    QFont headerFont = LBHeader->font();
    headerFont.setBold(true);
    LBHeader->setFont(headerFont);
    // Keeps the full size apart from the label's font, which ElideHeader may shrink; without it
    // each fit would start from an already reduced size.
    oHeaderPoints = headerFont.pointSize();
    // The label's own text must not ask for width, since it is set again at each resize.
    // FitWidthToHeader sets the panel's least width instead.
    LBHeader->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    oHeaderRow->addWidget(LBHeader, 1);
    Buttselect->setObjectName("Buttselect");
    Buttselect->setIcon(ThemeIcon("edit-find"));
    Buttselect->setAutoRaise(true);
    Buttselect->setToolTip(tr("Click to select an item in this column by typing"));
    Buttselect->setAccessibleName(tr("Select by typing"));
    oHeaderRow->addWidget(Buttselect);
    layout->addWidget(UberPanel);

    TopPanel->setObjectName("TopPanel");
    auto* countRow = new QHBoxLayout(TopPanel);
    countRow->setContentsMargins(6, 2, 6, 2);
    LbTotal->setObjectName("LbTotal");
    LbTotal->setToolTip(tr("Click here to clear the selection for this column"));
    LbTotal->setCursor(Qt::PointingHandCursor);
    LbTotal->setTextFormat(Qt::PlainText);
    LbTotal->installEventFilter(this);
    countRow->addWidget(LbTotal, 1);
    layout->addWidget(TopPanel);

    // Stays empty here; a derived panel puts its list in through AddBody.
    oBody = new QVBoxLayout;
    oBody->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(oBody, 1);

    connect(Buttselect, &QToolButton::clicked, this, [this] {
        oFirstShow = false;
        FocusList();
    });
    OnLanguageChange(this, [this] { ElideHeader(); });
    Reset();
}

// Inserts before the last entry, so Buttselect stays at the right end. With the caption and
// Buttselect in the row the count is 2, and the new widget goes in at 1. The least width is then
// worked out again to include it.
void TRootPanelFrame::AddHeaderWidget(QWidget* fWidget)
{
    oHeaderRow->insertWidget(oHeaderRow->count() - 1, fWidget);
    FitWidthToHeader();
}

void TRootPanelFrame::AddBody(QWidget* fWidget)
{
    oBody->addWidget(fWidget);
}

// Shows the rows of the new dataset but leaves the picked key and value as they were; a caller who
// wants them gone calls Reset or Deselect. A null dataset is allowed and tested for by the methods
// that use it.
void TRootPanelFrame::SetDataset(TDataset* fDataset)
{
    oDataset = fDataset;
    ShowRows();
}

// The panel keeps a pointer to the category, and the test handed to the dataset refers to it as
// well, so the category must outlive both uses.
void TRootPanelFrame::SetCategory(TDBLookup& fCategory)
{
    oCategory = &fCategory;
    // All the rows of a flat table come in the order of its index, the first ones at once, and are counted without
    // sorting them; the rows that picks leave are sorted, once, and read whole rather than sorted again to be counted.
    fCategory.MasterDataset().ReadWholeOnOpen([&fCategory](const QString& fSql) {
        // True asks for a whole read. The answer is false only for a kind listed in
        // DictionaryIndexedKinds whose query is still the one that selects everything.
        return !DictionaryIndexedKinds.Contains(fCategory.Tag) || fSql != fCategory.SelectAllSQL();
    });
    SetDataset(&fCategory.MasterDataset());
}

void TRootPanelFrame::SetTagStyle(TEnumTags fTag)
{
    oTagStyle = fTag;
    setObjectName(EnumTagName(fTag));
    SetHeader(TagCaption(fTag));
}

// Sets the tag first, then the field that its kind shows, and last the words for counting.
void TRootPanelFrame::ShowCategory(TEnumTags fTag)
{
    SetTagStyle(fTag);
    SetVisibleField(CategoryKind(fTag).VisibleField);
    SetCountLabels();
}

// Only stores the words; the line itself changes when ShowSelection or UpdateCaptionsxx next
// writes it.
void TRootPanelFrame::SetCountWords(const TCountWords& fWords)
{
    oCountLabelSingular = fWords.Singular;
    oCountLabelPlural = fWords.Plural;
}

// The accessible name holds the whole caption, while the label's text may be an elided form of it.
// Code that needs the caption must read the accessible name.
void TRootPanelFrame::SetHeader(const QString& fText)
{
    LBHeader->setAccessibleName(fText);
    ElideHeader();
}

// With a full size of 12 it tests 12 and 11 and otherwise answers 10 without testing it; any end
// that still does not fit is then elided by ElideHeader.
int TRootPanelFrame::HeaderPointsThatFit() const
{
    // A caption that is a little too wide for a narrow panel, as many are in French, is set two points smaller
    // before it loses its end.
    const QString& caption = LBHeader->accessibleName();
    const int width = LBHeader->contentsRect().width();
    QFont font = LBHeader->font();
    int points = oHeaderPoints;
    // Fitting is judged as the elision judges it: a rounded advance can fit where the exact width is elided.
    for (; points > 1 && points > oHeaderPoints - 2; --points) {
        font.setPointSize(points);
        if (QFontMetrics(font).elidedText(caption, Qt::ElideRight, width) == caption)
            break;
    }
    return std::max(1, points);
}

// Caps the header's size, so that a row of panels can share the smallest one that fits; 0 or less
// means no cap. Returning early on an unchanged value matters because ElideHeader calls
// CB_HeaderFitted: a handler that sets the size again would otherwise go round without end.
void TRootPanelFrame::SetRowHeaderPoints(int fPoints)
{
    if (oRowPoints == fPoints)
        return;
    oRowPoints = fPoints;
    ElideHeader();
}

// The font is chosen before the text is elided, as the cut depends on it. If 11 points fit and the
// row's cap is 10, the header gets 10. The callback comes last, when the font, text and least
// width are settled.
void TRootPanelFrame::ElideHeader()
{
    const int fit = HeaderPointsThatFit();
    QFont font = LBHeader->font();
    font.setPointSize(oRowPoints > 0 ? std::min(fit, oRowPoints) : fit);
    if (font != LBHeader->font())
        LBHeader->setFont(font);
    LBHeader->setText(
        QFontMetrics(font).elidedText(LBHeader->accessibleName(), Qt::ElideRight, LBHeader->contentsRect().width()));
    FitWidthToHeader();
    if (CB_HeaderFitted)
        CB_HeaderFitted();
}

// This is a floor; a caption or buttons that need more room still win.
void TRootPanelFrame::SetLeastWidth(int fWidth)
{
    oLeastWidth = fWidth;
    FitWidthToHeader();
}

void TRootPanelFrame::FitWidthToHeader()
{
    // The panel is never so narrow that its caption loses its end: "Period or style" tells more than "Period o…".
    QFont smallest = LBHeader->font();
    // Measured at two points below the full size, the smallest that HeaderPointsThatFit gives, so
    // the caption is certain of room at that size but may be shrunk to it.
    smallest.setPointSize(std::max(1, oHeaderPoints - 2));
    const QMargins margins = oHeaderRow->contentsMargins();
    int width = margins.left() + margins.right() +
                QFontMetrics(smallest).horizontalAdvance(LBHeader->accessibleName()) + 2 * frameWidth() + 2;
    for (int item = 0; item < oHeaderRow->count(); ++item) {
        const QWidget* widget = oHeaderRow->itemAt(item)->widget();
        // Asks isHidden rather than isVisible, because a button that was not hidden counts even
        // before the panel itself is on the screen.
        if (widget && widget != LBHeader && !widget->isHidden())
            width += widget->sizeHint().width() + oHeaderRow->spacing();
    }
    width = std::max(oLeastWidth, width);
    // Setting the width can cause a resize, which leads through ElideHeader back to this method;
    // skipping an unchanged value ends that round.
    if (minimumWidth() != width)
        setMinimumWidth(width);
}

// The header is two points larger than the list: 10 for the list gives 12 for the header, which
// may then shrink to 10 where space is short.
void TRootPanelFrame::SetFontSize(int fPoints)
{
    oHeaderPoints = fPoints + 2;
    QFont full = LBHeader->font();
    full.setPointSize(oHeaderPoints);
    // The headers of all panels stay as high as the whole size makes them.
    const int side = QFontMetrics(full).height();
    LBHeader->setMinimumHeight(side);
    QFont count = LbTotal->font();
    count.setPointSize(fPoints);
    LbTotal->setFont(count);
    // Finds every tool button below the header bar, including those added through AddHeaderWidget.
    for (QToolButton* button : UberPanel->findChildren<QToolButton*>())
        button->setIconSize({side, side});
    // The least width counts the header's buttons at their new size.
    ElideHeader();
}

// Forgets the previous selection too, unlike Deselect, which keeps it. Nobody is notified.
void TRootPanelFrame::Reset()
{
    oKeyValue = oValue = oPrevKeyValue = oPrevValue = QVariant();
}

// Closes the dataset and drops the selection without calling ExecuteOnSelect.
void TRootPanelFrame::Clear()
{
    if (!oDataset)
        return;
    oDataset->Close();
    Reset();
    ShowSelection();
}

void TRootPanelFrame::Deselect()
{
    // With nothing picked there is nothing to clear, so neither the list nor the count line is
    // touched.
    if (!HasSelection())
        return;
    oKeyValue = oValue = QVariant();
    // Nor does any row look picked.
    if (const QAbstractItemView* list = ListView(); list && list->selectionModel())
        list->selectionModel()->clearSelection();
    ShowSelection();
}

// Notifies even when nothing was selected, so a click on the count line always reaches
// ExecuteOnSelect.
void TRootPanelFrame::DeselectAndAct()
{
    Deselect();
    NotifySelection();
}

// The value and key are read through the derived panel's overrides before the callback runs.
// ShowSelection comes last, so the line shows the state that the callback left behind.
void TRootPanelFrame::SetValuesAndAct()
{
    ReadCurrentValue();
    ReadCurrentKey();
    NotifySelection();
    ShowSelection();
}

// Ends the first show before selecting, so that a player panel colours the picked value at once.
void TRootPanelFrame::SetValuesAndActNotFirst()
{
    oFirstShow = false;
    SetValuesAndAct();
}

// Writes the count whether or not a value is picked, and leaves the font and colour alone.
void TRootPanelFrame::UpdateCaptionsxx()
{
    ShowCountLine(CountText(), ShortCountText());
}

void TRootPanelFrame::NotifySelection()
{
    // While the callback runs, the previous key and value still hold the last selection announced;
    // they catch up only afterwards.
    if (ExecuteOnSelect)
        ExecuteOnSelect(true, oTagStyle);
    oPrevKeyValue = oKeyValue;
    oPrevValue = oValue;
}

int TRootPanelFrame::PanelRecordCount() const
{
    return oDataset && oDataset->IsOpen() ? oDataset->RecordCount() : 0;
}

// An open dataset is not opened again, only shown again. The rows are shown after opening, as a
// closed dataset has none to give.
void TRootPanelFrame::LoadData()
{
    if (!oDataset)
        return;
    if (!oDataset->IsOpen())
        oDataset->Open();
    ShowRows();
    ShowSelection();
}

void TRootPanelFrame::ButtAllClick()
{
    // The query is changed before the data is loaded. A panel without a category just shows its
    // dataset again; in both cases the selection is dropped and announced.
    if (oCategory)
        oCategory->SelectAll(CategoryKind(oTagStyle).ListAllAlias);
    LoadData();
    DeselectAndAct();
}

// With the words "composer" and "composers", 12 rows give "All (12 composers)", 1 row gives "All
// (1 composer)" and none gives "No composer". Without a dataset the line is empty.
QString TRootPanelFrame::CountText() const
{
    if (!oDataset)
        return {};
    if (!IsCounted())
        return tr("All"); // the number follows
    const int count = PanelRecordCount();
    if (count > 0)
        return tr("All") + QString(" (%1 %2)").arg(count).arg(count == 1 ? oCountLabelSingular : oCountLabelPlural);
    return tr("No") + ' ' + oCountLabelSingular;
}

// Empty when there is no positive count to shorten, so "No composer" is elided instead of being
// replaced by a bare number.
QString TRootPanelFrame::ShortCountText() const
{
    if (!oDataset || !IsCounted() || PanelRecordCount() <= 0)
        return {};
    return tr("All") + QString(" (%1)").arg(PanelRecordCount());
}

void TRootPanelFrame::ShowCountLine(const QString& fWhole, const QString& fShort)
{
    // The cast holds because the constructor makes LbTotal as a TCountLabel.
    static_cast<TCountLabel*>(LbTotal)->SetLine(fWhole, fShort);
}

QString TRootPanelFrame::ShownCountLine() const
{
    return static_cast<const TCountLabel*>(LbTotal)->Shown();
}

void TRootPanelFrame::ShowSelection()
{
    QFont font = LbTotal->font();
    QPalette palette; // the count line's colour alone is its own; the rest follows the skin of the moment
    // A library manager panel is coloured from the start; a player panel keeps the inherited
    // colour until its first show is over.
    const bool colour = oLook == TPanelLook::LibraryManager || !oFirstShow;
    if (HasSelection()) {
        ShowCountLine(oValue.toString());
        font.setBold(oLook == TPanelLook::Player);
        if (colour)
            palette.setColor(QPalette::WindowText,
                             oLook == TPanelLook::Player ? PickedValueColor() : QColor(0x2E, 0x9B, 0x3E));
    } else {
        // Reached without a selection, so the boldness and colour of an earlier pick are reset
        // along with the text.
        ShowCountLine(CountText(), ShortCountText());
        font.setBold(false);
        if (colour)
            palette.setColor(QPalette::WindowText,
                             oLook == TPanelLook::Player || IsDarkSkin() ? SkinTextColor() : QColor(0x0D, 0x49, 0x93));
    }
    LbTotal->setFont(font);
    LbTotal->setPalette(palette);
}

// Turning this off only stops the panel's own header from being dragged; the panel still takes the
// drop of another one.
void TRootPanelFrame::SetDrag(bool fOn)
{
    oDrag = fOn;
    LBHeader->setCursor(fOn ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void TRootPanelFrame::StartHeaderDrag()
{
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    // The tag travels by name, and dropEvent on the receiving panel turns the name back into a
    // tag.
    data->setData(PanelMimeType, EnumTagName(oTagStyle).toUtf8());
    drag->setMimeData(data);
    drag->setPixmap(LBHeader->grab());
    // The press point is in the label's coordinates and the picture is of the whole label, so the
    // picture stays under the pointer where it was seized.
    drag->setHotSpot(oPressPoint);
    drag->exec(Qt::MoveAction);
}

void TRootPanelFrame::dragEnterEvent(QDragEnterEvent* fEvent)
{
    // Only headers are moved; rows dragged from a list go elsewhere.
    if (fEvent->mimeData()->hasFormat(PanelMimeType))
        fEvent->acceptProposedAction();
}

void TRootPanelFrame::dropEvent(QDropEvent* fEvent)
{
    const auto source = EnumTagFromName(QString::fromUtf8(fEvent->mimeData()->data(PanelMimeType)));
    // Data that names no known tag, or a panel without a handler, ends the drop without any
    // action. A header dropped on its own panel is not filtered out, so the handler can receive
    // the same tag twice.
    if (!source || !CB_HeaderDropped)
        return;
    fEvent->acceptProposedAction();
    CB_HeaderDropped(*source, oTagStyle);
}

void TRootPanelFrame::changeEvent(QEvent* fEvent)
{
    QFrame::changeEvent(fEvent);
    // The count words are renewed before ShowSelection uses them. A panel with no caption yet
    // stays without one, and a custom tag keeps its caption because that is the user's text.
    if (fEvent->type() == QEvent::LanguageChange) {
        SetCountLabels();
        if (!LBHeader->accessibleName().isEmpty() && !IsCustomTag(oTagStyle))
            SetHeader(TagCaption(oTagStyle));
        ShowSelection();
    }
    // The colours depend on the skin, so they are chosen again. ShowSelection changes only the
    // label's palette, which does not come back as a change of this frame.
    if (fEvent->type() == QEvent::PaletteChange)
        ShowSelection();
}

bool TRootPanelFrame::eventFilter(QObject* fWatched, QEvent* fEvent)
{
    // Releasing any mouse button on the count line clears the selection.
    if (fWatched == LbTotal && fEvent->type() == QEvent::MouseButtonRelease) {
        DeselectAndAct();
        return true;
    }
    // Falls through to the end, so the label still handles its own resize.
    if (fWatched == LBHeader && fEvent->type() == QEvent::Resize)
        ElideHeader();
    if (fWatched == LBHeader && (fEvent->type() == QEvent::MouseButtonPress || fEvent->type() == QEvent::MouseMove)) {
        const auto* mouse = static_cast<const QMouseEvent*>(fEvent);
        switch (fEvent->type()) {
        case QEvent::MouseButtonPress:
            // Without a menu handler, a right press is treated like any other and just records its
            // position.
            if (mouse->button() == Qt::RightButton && CB_HeaderMenu) {
                CB_HeaderMenu(mouse->globalPosition().toPoint());
                return true;
            }
            oPressPoint = mouse->position().toPoint();
            break;
        case QEvent::MouseMove:
            // A move event names no single button, so the held ones are tested. The drag waits for
            // the platform's distance: with a distance of 10, moving from (5, 5) to (9, 12) makes
            // 4 + 7 = 11 and starts it.
            if (oDrag && (mouse->buttons() & Qt::LeftButton) &&
                (mouse->position().toPoint() - oPressPoint).manhattanLength() >= QApplication::startDragDistance()) {
                StartHeaderDrag();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(fWatched, fEvent);
}

// ---------------------------------------------------------------------------------------------------------------------

TGridPanelFrame::TGridPanelFrame(QWidget* fParent, TPanelLook fLook)
    : TGridPanelFrame(fParent, fLook, new TPanelModel(QString()))
{}

// The panel becomes the model's parent and so deletes it. The model may have more columns than the
// plain two, for panels derived from this one.
TGridPanelFrame::TGridPanelFrame(QWidget* fParent, TPanelLook fLook, TDatasetModel* fModel)
    : TRootPanelFrame(fParent, fLook), Grid(new TGroupingGrid), oModel(fModel)
{
    oModel->setParent(this);
    Grid->setObjectName("Grid");
    oModel->ShowIn(*Grid);
    Grid->installEventFilter(this);
    // Item views receive mouse and wheel events on their viewport but keys on themselves, so both
    // are watched.
    Grid->viewport()->installEventFilter(this);
    Grid->SetEmptyHint(tr("<No data to display>"));
    // Names that share their start, as the spellings of one composer do, keep the end that tells them apart.
    Grid->setTextElideMode(Qt::ElideMiddle);
    AddBody(Grid);
    connect(Grid, &TGroupingGrid::RowActivated, this, [this] {
        if (CB_PlayFirst)
            CB_PlayFirst();
    });
}

void TGridPanelFrame::SetVisibleField(const QString& fField)
{
    TRootPanelFrame::SetVisibleField(fField);
    // Two columns mark a plain panel. A model with another number of columns keeps its fields, and
    // only the stored field name changes.
    if (oModel->columnCount() == 2) {
        // The value column of a plain panel is the shown field; its key column stays out of sight.
        auto* model = new TPanelModel(fField, this);
        // The new model has its rows before the grid shows it, and the old one is deleted only
        // later, once the grid and any event still running have let go of it. The column and
        // header settings follow, as they apply to the model now shown.
        model->SetDataset(oDataset);
        model->ShowIn(*Grid);
        std::exchange(oModel, model)->deleteLater();
        Grid->SetColumnVisible(0, false);
        Grid->horizontalHeader()->setStretchLastSection(true);
        Grid->horizontalHeader()->hide();
    }
}

void TGridPanelFrame::SetFontSize(int fPoints)
{
    TRootPanelFrame::SetFontSize(fPoints);
    QFont font = Grid->font();
    font.setPointSize(fPoints);
    Grid->setFont(font);
}

void TGridPanelFrame::ShowRows()
{
    oModel->SetDataset(oDataset);
}

// While the count is pending, CountText says just "All", so that the panel need not wait for the
// number.
bool TGridPanelFrame::IsCounted() const
{
    return !oModel->IsCountPending();
}

void TGridPanelFrame::LoadData()
{
    // Painting is held back until rows and selection are both set, which avoids drawing the states
    // in between.
    Grid->setUpdatesEnabled(false);
    TRootPanelFrame::LoadData();
    Grid->setUpdatesEnabled(true);
}

void TGridPanelFrame::FocusList()
{
    Grid->setFocus();
    // An empty search string makes the view forget letters typed earlier, so the next key starts a
    // new search.
    Grid->keyboardSearch({});
}

void TGridPanelFrame::ReadCurrentKey()
{
    // Cleared first, so that without a dataset or a current row the key ends up null rather than
    // keeping the last one.
    oKeyValue = QVariant();
    const int row = Grid->CurrentRow();
    if (oDataset && row >= 0)
        oKeyValue = oDataset->ValueAt(row, oModel->FieldName(KeyColumn()));
}

void TGridPanelFrame::ReadCurrentValue()
{
    oValue = QVariant();
    const int row = Grid->CurrentRow();
    if (oDataset && row >= 0)
        oValue = oDataset->ValueAt(row, oModel->FieldName(ValueColumn()));
    // Shows the picked value at once, before SetValuesAndAct runs its callback; the font and
    // colour follow in ShowSelection.
    if (!oValue.isNull())
        ShowCountLine(oValue.toString());
}

// Gives -1 when no row is current or the key is not a number. Key 0 is a real answer: the row that
// gathers the titles without a value.
int TGridPanelFrame::SelectedKey() const
{
    const int row = Grid->CurrentRow();
    if (!oDataset || row < 0)
        return -1;
    bool isNumber = false;
    const int key = oDataset->ValueAt(row, oModel->FieldName(KeyColumn())).toInt(&isNumber);
    return isNumber ? key : -1;
}

QList<int> TGridPanelFrame::SelectedRows() const
{
    return Grid->SelectedRows();
}

TGridPanelFrame::TSelected TGridPanelFrame::Selecteds() const
{
    TSelected selected;
    if (!oDataset)
        return selected;
    for (const int row : Grid->SelectedRows()) {
        const QVariant key = oDataset->ValueAt(row, oModel->FieldName(KeyColumn()));
        // A row without a key is left out of both lists, so entry n of Keys and entry n of Display
        // stay the same row.
        if (key.isNull())
            continue;
        selected.Keys << key.toString();
        selected.Display << oDataset->ValueAt(row, oModel->FieldName(ValueColumn())).toString();
    }
    return selected;
}

QStringList TGridPanelFrame::GetSelectedKeys() const
{
    if (!oDataset || !oDataset->IsOpen() || oDataset->IsEmpty())
        return {};
    return Selecteds().Keys;
}

// Moves the grid and the dataset to the same row before announcing it. A key that is not found
// returns false and leaves the current selection alone. Unlike LocateValue, this does not end the
// first show.
bool TGridPanelFrame::GoToKey(const QVariant& fKey)
{
    if (!oDataset)
        return false;
    const std::optional<int> row = oDataset->FindRow(oModel->FieldName(KeyColumn()), fKey);
    if (!row)
        return false;
    Grid->SetCurrentRow(*row);
    oDataset->MoveTo(*row);
    SetValuesAndAct();
    return true;
}

bool TGridPanelFrame::LocateValue(const QVariant& fValue)
{
    if (!oDataset)
        return false;
    // Searches the dataset's own values, not the texts displayed, so the row of key 0 is found by
    // its stored label.
    const std::optional<int> row = oDataset->FindRow(oModel->FieldName(ValueColumn()), fValue);
    if (!row)
        return false;
    Grid->SetCurrentRow(*row);
    oDataset->MoveTo(*row);
    SetValuesAndActNotFirst();
    return true;
}

QAbstractItemView* TGridPanelFrame::ListView() const
{
    return Grid;
}

bool TGridPanelFrame::eventFilter(QObject* fWatched, QEvent* fEvent)
{
    // Returning true keeps the key from the grid, so here Enter selects the row and the grid does
    // nothing further with it.
    if (fWatched == Grid && IsEnter(fEvent) && Grid->CurrentRow() >= 0) {
        SetFirstShowDone();
        SetValuesAndAct();
        return true;
    }
    if (fWatched == Grid->viewport()) {
        if (fEvent->type() == QEvent::Wheel) {
            ScrollOneRow(*Grid, *static_cast<QWheelEvent*>(fEvent));
            return true;
        }
        // The press has already made the row current, so reading it on release is enough. The
        // event is passed on, as the grid must still finish its own handling. A release over empty
        // space selects nothing.
        if (fEvent->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(fEvent)->button() == Qt::LeftButton &&
            Grid->indexAt(static_cast<QMouseEvent*>(fEvent)->position().toPoint()).isValid()) {
            SetFirstShowDone();
            SetValuesAndAct();
        }
    }
    return TRootPanelFrame::eventFilter(fWatched, fEvent);
}

// ---------------------------------------------------------------------------------------------------------------------

TTreePanelFrame::TTreePanelFrame(QWidget* fParent, TPanelLook fLook)
    : TRootPanelFrame(fParent, fLook), Tree(new QTreeView), oTreeModel(new QStandardItemModel(this))
{
    Tree->setObjectName("Grid");
    Tree->setModel(oTreeModel);
    Tree->setHeaderHidden(true);
    Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Tree->setUniformRowHeights(true);
    // The tree does not take ownership of a delegate, so it is made the delegate's parent to have
    // it deleted.
    Tree->setItemDelegate(new TPanelRowDelegate(Tree));
    Tree->installEventFilter(this);
    // Clicks and wheel turns arrive at the viewport, keys at the tree itself.
    Tree->viewport()->installEventFilter(this);
    AddBody(Tree);
    connect(Tree, &QTreeView::doubleClicked, this, [this] {
        if (CB_PlayFirst)
            CB_PlayFirst();
    });
    OnLanguageChange(this, [this] { ShowMissingValueLabel(); });
}

// Looks at the top-level rows and changes only their text. The library's value stays in
// StoredValueRole, so searches and selections are unaffected. A null key is excluded because it
// too would convert to 0.
void TTreePanelFrame::ShowMissingValueLabel()
{
    const QStandardItem* root = oTreeModel->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        QStandardItem* item = root->child(row);
        if (const QVariant key = item->data(RecordKeyRole); !key.isNull() && key.toInt() == 0)
            item->setText(MissingValueLabel());
    }
}

void TTreePanelFrame::SetFontSize(int fPoints)
{
    TRootPanelFrame::SetFontSize(fPoints);
    QFont font = Tree->font();
    font.setPointSize(fPoints);
    Tree->setFont(font);
}

int TTreePanelFrame::PanelRecordCount() const
{
    return TRootPanelFrame::PanelRecordCount();
}

void TTreePanelFrame::ShowRows()
{
    // Deletes all earlier items, so any index or item pointer kept from before is no longer valid.
    oTreeModel->clear();
    if (!oDataset || !oDataset->IsOpen())
        return;
    // The rows come in the order of their codes, so a parent usually precedes its children; those that come first
    // wait for it.
    QHash<QString, QStandardItem*> byCode;
    QList<std::pair<QString, QStandardItem*>> orphans;
    QStandardItem* root = oTreeModel->invisibleRootItem();
    for (int row = 0; oDataset->HasRow(row); ++row) {
        const QVariant stored = oDataset->ValueAt(row, oVisibleField);
        auto* item = new QStandardItem(stored.toString());
        item->setData(stored, StoredValueRole);
        const QString code = oDataset->ValueAt(row, oKeyField).toString();
        item->setData(code, KeyRole);
        item->setData(oDataset->ValueAt(row, u"NDX"), RecordKeyRole);
        item->setEditable(false);
        if (oLook == TPanelLook::LibraryManager) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        const QString parent = oDataset->ValueAt(row, oParentField).toString();
        // A row that names itself as its parent must wait with the orphans, since it cannot be
        // placed below itself. For codes A, A1, B2, B, where A1 belongs to A and B2 to B, only A1
        // is attached here; A, B2 and B wait.
        if (QStandardItem* parentItem = byCode.value(parent); parentItem && parent != code)
            parentItem->appendRow(item);
        else
            orphans.append({parent, item});
        byCode.insert(code, item);
    }
    // By now every code is known, so B2 finds B. Rows whose parent does not exist, such as A and
    // B, become top-level rows in their original order.
    for (const auto& [parent, item] : orphans) {
        QStandardItem* parentItem = byCode.value(parent);
        bool isOwnAncestor = false;
        // Guards against loops. If X names Y and Y names X, Y was already put below X; climbing
        // from Y reaches X, so X goes to the top level with Y still under it.
        for (QStandardItem* up = parentItem; up; up = up->parent())
            isOwnAncestor = isOwnAncestor || up == item;
        (parentItem && !isOwnAncestor ? parentItem : root)->appendRow(item);
    }
    // Done only after the orphans are placed, because a row's level is not known before. Rows were
    // made bold on creation, and the children of top-level rows are set back to normal here.
    if (oLook == TPanelLook::LibraryManager)
        for (int row = 0; row < root->rowCount(); ++row)
            for (int child = 0; child < root->child(row)->rowCount(); ++child) {
                QFont font = root->child(row)->child(child)->font();
                font.setBold(false);
                root->child(row)->child(child)->setFont(font);
            }
    // The items were filled with the stored text, so the label for key 0 has to be put in after
    // each rebuild.
    ShowMissingValueLabel();
    // Without a branch, the rows start where those of the lists do.
    bool hasBranches = false;
    for (int row = 0; row < root->rowCount() && !hasBranches; ++row)
        hasBranches = root->child(row)->hasChildren();
    Tree->setRootIsDecorated(hasBranches);
    ExpandAll();
}

void TTreePanelFrame::ExpandAll()
{
    Tree->expandAll();
}

void TTreePanelFrame::FocusList()
{
    Tree->setFocus();
}

void TTreePanelFrame::ReadCurrentKey()
{
    const QModelIndex current = Tree->currentIndex();
    // The tree's key is the code, not the NDX that a plain grid panel uses.
    oKeyValue = current.isValid() ? current.data(KeyRole) : QVariant();
}

void TTreePanelFrame::ReadCurrentValue()
{
    const QModelIndex current = Tree->currentIndex();
    // Takes the stored value rather than the displayed text, which differs for the row of key 0.
    oValue = current.isValid() ? current.data(StoredValueRole) : QVariant();
}

QStringList TTreePanelFrame::SelectedCodes() const
{
    QStringList codes;
    for (const QModelIndex& index : Tree->selectionModel()->selectedRows())
        codes << index.data(KeyRole).toString();
    return codes;
}

bool TTreePanelFrame::GoToKey(const QVariant& fKey)
{
    // The search goes down into the branches and stops at the first match.
    const QModelIndexList found =
        oTreeModel->match(oTreeModel->index(0, 0), KeyRole, fKey, 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return false;
    Tree->setCurrentIndex(found.first());
    // The tree can select the row even when the dataset does not find it; the dataset then stays
    // where it was and the result is still true.
    if (oDataset)
        if (const std::optional<int> row = oDataset->FindRow(oKeyField, fKey))
            oDataset->MoveTo(*row);
    SetValuesAndAct();
    return true;
}

// Compares stored values at all levels, and ends the first show so that a player panel shows the
// pick in colour.
bool TTreePanelFrame::LocateValue(const QVariant& fValue)
{
    const QModelIndexList found =
        oTreeModel->match(oTreeModel->index(0, 0), StoredValueRole, fValue, 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return false;
    Tree->setCurrentIndex(found.first());
    SetValuesAndActNotFirst();
    return true;
}

QAbstractItemView* TTreePanelFrame::ListView() const
{
    return Tree;
}

bool TTreePanelFrame::eventFilter(QObject* fWatched, QEvent* fEvent)
{
    // Consumes the key when a node is current; otherwise the tree handles it as usual.
    if (fWatched == Tree && IsEnter(fEvent) && Tree->currentIndex().isValid()) {
        SetFirstShowDone();
        SetValuesAndAct();
        return true;
    }
    if (fWatched == Tree->viewport()) {
        if (fEvent->type() == QEvent::Wheel) {
            ScrollOneRow(*Tree, *static_cast<QWheelEvent*>(fEvent));
            return true;
        }
        if (fEvent->type() == QEvent::MouseButtonRelease) {
            // Only a click on a node's text selects; empty space and the expand buttons do not.
            auto* mouse = static_cast<QMouseEvent*>(fEvent);
            const QPoint point = mouse->position().toPoint();
            const QModelIndex index = Tree->indexAt(point);
            // A node's rectangle begins after its indentation, so a click on the expand button
            // lies in the row but outside the rectangle.
            if (mouse->button() == Qt::LeftButton && index.isValid() && Tree->visualRect(index).contains(point)) {
                SetFirstShowDone();
                SetValuesAndAct();
            }
        }
    }
    return TRootPanelFrame::eventFilter(fWatched, fEvent);
}

} // namespace quorlin
