/*
 * Supplies the browser's category panels and picks the right kind for a tag. CreateCategoryPanel
 * builds the panel, and BindCategoryPanel then connects it to the library's table and, for albums
 * and compositions, to the covers. The cover panel redraws its picture as the current row changes,
 * from an image file or else from the stored covers. The album artists' panel matches names
 * against the chosen instruments itself and hands the grid the values of the rows that pass.
 */
#include "browser/ui/UCategoryPanels.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/ui/UCheckListForm.h"
#include "library/ULibManagerCoreClass.h"
#include "platform/widgets/UDatasetModelClass.h"
#include "platform/widgets/USkins.h"
#include "platform/widgets/grid/UGroupingGridClass.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QToolButton>

namespace quorlin {

namespace {

QImage NoArtImage()
{
    return ThemeIcon("media-optical-audio").pixmap(128, 128).toImage();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------------

TCategoryGridPanelFrame::TCategoryGridPanelFrame(TEnumTags fTag, QWidget* fParent, TPanelLook fLook)
    : TGridPanelFrame(fParent, fLook)
{
    ShowCategory(fTag);
}

void TCategoryGridPanelFrame::SetCountLabels()
{
    SetCountWords(CategoryCountWords(oTagStyle));
}

// The tag stays the same while its caption may have changed, so each text made from it is set
// again.
void TCategoryGridPanelFrame::UpdateLabels()
{
    SetCountLabels();
    SetHeader(TagCaption(oTagStyle));
    ShowSelection();
}

TCategoryTreePanelFrame::TCategoryTreePanelFrame(TEnumTags fTag, QWidget* fParent, TPanelLook fLook)
    : TTreePanelFrame(fParent, fLook)
{
    ShowCategory(fTag);
}

void TCategoryTreePanelFrame::SetCountLabels()
{
    SetCountWords(CategoryCountWords(oTagStyle));
}

// ---------------------------------------------------------------------------------------------------------------------

TCoverGridPanelFrame::TCoverGridPanelFrame(TEnumTags fTag, QWidget* fParent, TPanelLook fLook)
    : TCategoryGridPanelFrame(fTag, fParent, fLook),
      ButtCol(
          NewToolButton("ButtCol", "view-list-details", fTag == etAlbum ? tr("Show Compositions") : tr("Show Albums"))),
      ButtCover(NewToolButton("ButtCover", "view-preview", tr("Artwork view (On/Off)"))), ImCover(new QLabel)
{
    AddHeaderWidget(ButtCol);
    AddHeaderWidget(ButtCover);
    ImCover->setObjectName("ImCover");
    ImCover->setAlignment(Qt::AlignCenter);
    ImCover->setMinimumHeight(160);
    ImCover->setToolTip(tr("Double-click to hide the cover"));
    // A label has no double-click signal, so the clicks on the cover and on the header are caught
    // in eventFilter.
    ImCover->installEventFilter(this);
    ImCover->hide();
    AddBody(ImCover);
    LBHeader->installEventFilter(this);
    connect(ButtCover, &QToolButton::clicked, this, [this] { ButtAllClick(); });
    // The connection stays in place while following is off; the flag is read at each row change
    // instead.
    connect(Grid, &TGroupingGrid::CurrentRowChanged, this, [this] {
        if (oFollowsRows)
            ShowCurrentCover();
    });
}

void TCoverGridPanelFrame::SetShowCover(bool fOn)
{
    oDoShowCover = fOn;
    ImCover->setVisible(fOn);
    if (fOn)
        ShowCurrentCover();
}

// Switching it on again draws nothing by itself: the picture catches up at the next row change.
void TCoverGridPanelFrame::DSDataEvent(bool fOn)
{
    oFollowsRows = fOn;
}

void TCoverGridPanelFrame::ShowNoArtImage()
{
    const QImage image = NoArtImage();
    ImCover->setPixmap(QPixmap::fromImage(image));
}

void TCoverGridPanelFrame::ShowCurrentCover()
{
    // Covers switched off, an unbound panel and a grid without a current row all end in the
    // placeholder, so SelectedKey is asked only when there is a row.
    if (!oDoShowCover || !oCategory || !oDataset || Grid->CurrentRow() < 0) {
        ShowNoArtImage();
        return;
    }
    const std::optional<TTitleCover> cover = oCategory->FindCoverForAnAlbum(SelectedKey());
    if (!cover) {
        ShowNoArtImage();
        return;
    }
    QImage image;
    // The picture file goes first. If it is missing or does not load, the image stays null and the
    // cover stored under the MD5 is tried, provided SetCovers was called.
    if (!cover->PictureFile.isEmpty() && QFileInfo(cover->PictureFile).isFile())
        image.load(cover->PictureFile);
    if (image.isNull() && oCovers)
        image = oCovers->AssignCoverToPicture(cover->MD5);
    if (image.isNull()) {
        ShowNoArtImage();
        return;
    }
    // The side follows the label's width within 64 to 240: a width of 500 gives 240, and one of 40
    // gives 64. The aspect ratio is kept, so an oblong picture fills only one side.
    const int side = std::max(64, std::min(ImCover->width(), 240));
    ImCover->setPixmap(QPixmap::fromImage(image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TCoverGridPanelFrame::ResetFromLibrary()
{
    // The class name is needed: the override in this class would switch the cover instead of
    // resetting the list.
    TCategoryGridPanelFrame::ButtAllClick();
}

void TCoverGridPanelFrame::ButtAllClick()
{
    SetShowCover(!oDoShowCover);
    Grid->setFocus();
}

void TCoverGridPanelFrame::SetDrag(bool fOn)
{
    TCategoryGridPanelFrame::SetDrag(fOn);
    // Comes after the inherited call, so that rows can be dragged from this grid whatever fOn
    // says.
    Grid->setDragEnabled(true);
}

bool TCoverGridPanelFrame::eventFilter(QObject* fWatched, QEvent* fEvent)
{
    // The header reacts too, since a hidden cover cannot be clicked to bring it back. Returning
    // true ends the event here, so neither widget handles the double-click itself.
    if ((fWatched == ImCover || fWatched == LBHeader) && fEvent->type() == QEvent::MouseButtonDblClick) {
        SetShowCover(!oDoShowCover);
        return true;
    }
    return TCategoryGridPanelFrame::eventFilter(fWatched, fEvent);
}

// ---------------------------------------------------------------------------------------------------------------------

TAlbumArtistsGridPanelFrame::TAlbumArtistsGridPanelFrame(QWidget* fParent, TPanelLook fLook)
    : TCategoryGridPanelFrame(etAlbumArtists, fParent, fLook),
      ButtFilter(NewToolButton("ButtFilter", "view-filter", tr("Filter instruments or orchestras")))
{
    AddHeaderWidget(ButtFilter);
    connect(ButtFilter, &QToolButton::clicked, this, &TAlbumArtistsGridPanelFrame::ButtFilterClick);
}

QString TAlbumArtistsGridPanelFrame::EnsembleItem()
{
    return tr("Ensemble/Orchestra");
}

QStringList TAlbumArtistsGridPanelFrame::InstrumentItems(const QStringList& fNames)
{
    // The match is greedy and runs from the first "[" to the last "]", so "Name [violin][piano]"
    // gives "[violin][piano]" as one item.
    static const QRegularExpression brackets(R"(\[.+\])");
    QStringList items;
    for (const QString& name : fNames) {
        const QRegularExpressionMatch match = brackets.match(name);
        if (!match.hasMatch())
            continue;
        QString item = match.captured();
        // The inner "][" has to be replaced before the single brackets go, or the instruments
        // would run together: "[violin][piano]" becomes "violin & piano".
        item.replace("][", " & ").remove('[').remove(']');
        items << item;
    }
    items.sort(Qt::CaseInsensitive);
    items.removeDuplicates();
    // Added after the sorting, so that it stays on top of the list.
    items.prepend(EnsembleItem());
    return items;
}

// One matching item is enough, and no items let nothing pass. An instrument item is turned back
// into its bracketed form, so "violin & piano" looks for "[violin][piano]", while "violin" alone
// also finds that name through "[violin]".
bool TAlbumArtistsGridPanelFrame::PassesFilter(const QString& fName, const QStringList& fItems)
{
    for (const QString& item : fItems) {
        if (item == EnsembleItem()) {
            if (!fName.contains('['))
                return true;
        } else if (fName.contains('[' + QString(item).replace(" & ", "][") + ']', Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

void TAlbumArtistsGridPanelFrame::ButtFilterClick()
{
    if (!oDataset || !oDataset->IsOpen())
        return;
    QStringList names;
    // Reads the dataset and not the filtered grid, so instruments that the present filter hides
    // are offered as well.
    for (int row = 0; oDataset->HasRow(row); ++row)
        names << oDataset->ValueAt(row, oVisibleField).toString();
    TCheckListForm dialog(this, TDMTransQuorlin::strgsInstruments());
    dialog.setObjectName("FilterInstrumentsForm");
    dialog.Chk->AddFromList(InstrumentItems(names), false);
    // Ticks the items of the filter in force, so that the user changes it rather than starting
    // anew.
    for (int index = 0; index < dialog.Chk->count(); ++index)
        dialog.Chk->SetChecked(index, oFilterInstruments.contains(dialog.Chk->item(index)->text()));
    dialog.resize(360, 520);
    // Any other answer leaves the present filter alone. Yes with nothing ticked gives an empty
    // list, which removes it.
    if (dialog.ShowModal() != mrYes)
        return;
    SetFilterInstruments(dialog.Chk->ListChecked());
}

void TAlbumArtistsGridPanelFrame::SetFilterInstruments(const QStringList& fItems)
{
    oFilterInstruments = fItems;
    ApplyFilter();
}

void TAlbumArtistsGridPanelFrame::LoadData()
{
    TCategoryGridPanelFrame::LoadData();
    // The filter is a list of values taken from the rows, so it has to be worked out again for the
    // newly loaded ones.
    ApplyFilter();
}

void TAlbumArtistsGridPanelFrame::ApplyFilter()
{
    // No items means no narrowing here, so this case must not reach PassesFilter, which would
    // reject each name.
    if (oFilterInstruments.isEmpty() || !oDataset || !oDataset->IsOpen()) {
        Grid->ClearFilters();
        return;
    }
    // The names are matched here, as plain text: brackets, "%" or "_" in them mean nothing more.
    QStringList passing;
    for (int row = 0; oDataset->HasRow(row); ++row) {
        const QString name = oDataset->ValueAt(row, oVisibleField).toString();
        // The name decides, but the text of the model's value column is collected, because that is
        // the column the grid filters on.
        if (PassesFilter(name, oFilterInstruments))
            passing << oModel->data(oModel->index(row, ValueColumn())).toString();
    }
    // A filter of no values lets everything through: an impossible value lets nothing through.
    Grid->SetFilter(ValueColumn(), {.Values = passing.isEmpty() ? QStringList{QString(QChar(0xFFFF))} : passing});
}

// ---------------------------------------------------------------------------------------------------------------------

TRootPanelFrame* CreateCategoryPanel(TEnumTags fTag, QWidget* fParent, TPanelLook fLook)
{
    // The tags with a class of their own are tested first; the others get a tree or a flat grid by
    // their kind. The panel is created with new and belongs to fParent, or to the caller when that
    // is null.
    if (fTag == etAlbum || fTag == etComposition)
        return new TCoverGridPanelFrame(fTag, fParent, fLook);
    if (fTag == etAlbumArtists)
        return new TAlbumArtistsGridPanelFrame(fParent, fLook);
    if (CategoryKind(fTag).IsTree)
        return new TCategoryTreePanelFrame(fTag, fParent, fLook);
    return new TCategoryGridPanelFrame(fTag, fParent, fLook);
}

void BindCategoryPanel(TRootPanelFrame& fPanel, TLibCoreManager& fLibrary)
{
    // A tag without a table leaves the panel unbound.
    if (TDBLookup* table = fLibrary.TableForTag(fPanel.TagStyle()))
        fPanel.SetCategory(*table);
    // The cast gives null for the other kinds of panel, which have no covers to set.
    if (auto* covers = qobject_cast<TCoverGridPanelFrame*>(&fPanel))
        covers->SetCovers(fLibrary.Covers());
}

} // namespace quorlin
