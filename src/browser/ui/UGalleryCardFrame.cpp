/*
 * Turns the titles left by the browser's picks into a wall of cover cards, and shows single covers
 * in a small window that hides itself. OnShow translates the saved sort captions into columns,
 * BuildCardSQL derives the card statement from the query of TileDataset, and OpenCards runs it and
 * sorts the rows in memory. The model then serves those rows to the list view straight from the
 * open dataset, so it has to be detached before that dataset is reopened or closed. Clicks and
 * play commands go back out through callbacks that the owner sets. The sort dialog works on the
 * same "+"-joined captions as the saved sort.
 */
#include "browser/ui/UGalleryCardFrame.h"

#include "browser/UCategoryKinds.h"
#include "browser/ui/URootPanelFrame.h"
#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "library/database/UDBFirebirdClass.h"
#include "library/database/UGenSQL.h"
#include "library/tables/UCoversDBClass.h"
#include "library/tables/ULookupDBClass.h"
#include "library/tables/UTitleColumns.h"
#include "platform/dataset/USqlText.h"
#include "platform/desktop/UPlainText.h"
#include "platform/widgets/USkins.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <compare>
#include <cstring>

namespace quorlin {

namespace {

// The role under which GetSortFieldsSQL looks up the column name of a list item. An item that has
// nothing there is left out of the sort.
constexpr int FieldRole = Qt::UserRole + 1;

// Stands in for a missing cover both on the cards and in the pop-up. The icon may come back
// smaller than asked for, which is why Picture still scales and centres it.
QImage NoCoverPicture(int fSide)
{
    return ThemeIcon("media-optical-audio").pixmap(fSide, fSide).toImage();
}

/// A value as the library orders it: NULL first, texts by their UTF-8 bytes as if the shorter one went on in blanks,
/// the rest by value. The library's texts have no collation of their own.
struct TEngineOrder
{
    // The text is turned into UTF-8 once here, so that the many comparisons of a sort need no
    // conversion. Only one of Text and Value is filled, depending on IsText.
    explicit TEngineOrder(const QVariant& fValue)
        : IsNull(fValue.isNull()), IsText(fValue.typeId() == QMetaType::QString),
          Text(IsText ? fValue.toString().toUtf8() : QByteArray()), Value(IsText ? QVariant() : fValue)
    {}

    // The order is weak, not strong: "Rock" and "Rock" followed by blanks are different texts but
    // count as equivalent.
    std::weak_ordering operator<=>(const TEngineOrder& fOther) const
    {
        // False sorts before true, so swapping the operands puts NULL first: for NULL against a
        // value this is false <=> true, which is less. Two NULLs are equivalent.
        if (IsNull || fOther.IsNull)
            return fOther.IsNull <=> IsNull;
        if (!IsText || !fOther.IsText) {
            // Values that QVariant cannot put in an order come back as Unordered, and fall to
            // equivalent below.
            const QPartialOrdering order = QVariant::compare(Value, fOther.Value);
            return order == QPartialOrdering::Less      ? std::weak_ordering::less
                   : order == QPartialOrdering::Greater ? std::weak_ordering::greater
                                                        : std::weak_ordering::equivalent;
        }
        const qsizetype common = std::min(Text.size(), fOther.Text.size());
        // memcmp compares bytes as unsigned, so accented letters, whose UTF-8 bytes are 128 and
        // up, come after all of ASCII.
        if (const int order = std::memcmp(Text.constData(), fOther.Text.constData(), size_t(common)); order != 0)
            return order <=> 0;
        // The shorter text goes on in blanks: a byte below a blank puts the longer one first, any other after.
        const bool isLonger = Text.size() > common;
        const QByteArray& longer = isLonger ? Text : fOther.Text;
        // For "Rock" against "Rock 2" the common part is 4 bytes; the blank is skipped and '2' is
        // above a blank, so "Rock" comes first. With a tab in place of " 2" the longer text would
        // come first. With texts of the same length the loop does not run.
        for (qsizetype at = common; at < longer.size(); ++at) {
            if (const uchar byte = uchar(longer[at]); byte != ' ')
                return (byte < ' ') == isLonger ? std::weak_ordering::less : std::weak_ordering::greater;
        }
        return std::weak_ordering::equivalent;
    }

    bool IsNull, IsText;
    QByteArray Text;
    QVariant Value;
};

/// The rows of a dataset in the order of those fields; rows that sort equal keep theirs.
std::vector<int> RowsInOrder(const TDataset& fRows, const QStringList& fFields)
{
    // Each value is read from the dataset once, before the sort, and not again at each comparison.
    // The keys stay where they are and only the row numbers move.
    std::vector<std::vector<TEngineOrder>> keys(size_t(fRows.FetchedCount()));
    std::vector<int> rows(keys.size());
    for (int row = 0; row < fRows.FetchedCount(); ++row) {
        rows[size_t(row)] = row;
        for (const QString& field : fFields)
            keys[size_t(row)].emplace_back(fRows.ValueAt(row, field));
    }
    // Vectors compare element by element, so the first field decides and each later one only
    // breaks ties. With no fields all keys are equal and the rows stay as they were read.
    std::ranges::stable_sort(rows,
                             [&](int fFirst, int fSecond) { return keys[size_t(fFirst)] < keys[size_t(fSecond)]; });
    return rows;
}

} // namespace

QList<TCoverSortField> CoverSortFields()
{
    // Nothing is cached: the captions are asked for at each call, so the list and its order follow
    // the language that is active then.
    QList<TCoverSortField> fields;
    for (const TEnumTags tag :
         {etYear, etArtist, etAlbum, etAlbumArtists, etGenre, etComposer, etComposition, etInstruments, etEpoque,
          etRating, etGrouping, etPublisher, ettech, etcust1, etcust2, etcust3, etcust4, etcust5, etcust6})
        fields.append({TagCaption(tag), TitleColumn(tag)});
    // These columns describe the file and not its tags, so they are named here rather than found
    // through TitleColumn.
    const std::pair<TFileAttribute, const char*> facts[] = {{efaFileType, "FILETYPE"},
                                                            {efaSampleRate, "SAMPLERATE"},
                                                            {efaCreated, "DATECREATED"},
                                                            {efaModified, "DATEMODIFIED"},
                                                            {efaBitRate, "BITRATE"}};
    for (const auto& [attribute, field] : facts)
        fields.append({FileAttributeCaption(attribute), field});
    // A stable sort keeps fields with the same caption in the order they were added.
    // CoverSortToFields takes the first match, so that order decides which one such a caption
    // stands for.
    std::ranges::stable_sort(fields, [](const TCoverSortField& fFirst, const TCoverSortField& fSecond) {
        return fFirst.Caption.localeAwareCompare(fSecond.Caption) < 0;
    });
    return fields;
}

QStringList PredefinedCoverSorts()
{
    // The captions come from the same calls as in CoverSortFields, so each part of a ready sort
    // can be found there again. BarPredefClick picks a sort by its position in this list.
    const auto join = [](std::initializer_list<QString> fCaptions) { return QStringList(fCaptions).join('+'); };
    const QString created = FileAttributeCaption(efaCreated);
    return {join({created, TagCaption(ettech)}),
            join({TagCaption(etGenre), TagCaption(etInstruments)}),
            join({TagCaption(etGenre), TagCaption(etArtist)}),
            join({TagCaption(etGenre), TagCaption(etAlbumArtists)}),
            join({TagCaption(etEpoque), TagCaption(etComposer), TagCaption(etGenre), TagCaption(etInstruments)}),
            join({TagCaption(etEpoque), TagCaption(etGenre), TagCaption(etComposer), TagCaption(etInstruments)}),
            join({TagCaption(etComposer), TagCaption(etGenre), TagCaption(etInstruments)}),
            join({TagCaption(etArtist), TagCaption(etGenre)}),
            join({TagCaption(etComposer), TagCaption(etComposition), TagCaption(etAlbumArtists)})};
}

QStringList CoverSortToFields(const QString& fSort, QString& fKept)
{
    // A caption that matches no field is dropped, for example one saved in another language.
    // "Genre+Foo+Artist" gives T.GENRE and T.ARTIST, with "Genre+Artist" in fKept, if Foo is no
    // known caption.
    const QList<TCoverSortField> known = CoverSortFields();
    QStringList fields, kept;
    for (const QString& caption : fSort.split('+')) {
        // The first field with the caption wins, and blanks around the caption are ignored. A
        // caption given twice is kept twice.
        for (const TCoverSortField& field : known)
            if (field.Caption == caption.trimmed()) {
                fields << "T." + field.Field;
                kept << field.Caption;
                break;
            }
    }
    fKept = kept.join('+');
    return fields;
}

// ---------------------------------------------------------------------------------------------------------------------

TCoverSortChoicesForm::TCoverSortChoicesForm(QWidget* fOwner)
    : TLisBoxChoicesForm(fOwner, tr("Sorting album covers")), BarPredef(new QComboBox)
{
    setObjectName("CoverSortChoicesForm");
    LBRight->setText(tr("Sort order"));
    BarPredef->setObjectName("BarPredef");
    BarPredef->setAccessibleName(tr("Predefined sorts"));
    // Entry 0 is only a heading, so the ready sorts start at index 1 and the handler below takes 1
    // off.
    BarPredef->addItem(tr("Predefined sorts"));
    BarPredef->addItems(PredefinedCoverSorts());
    Presets->addWidget(BarPredef);
    // Every field starts on the unused side; SetSortFields moves the ones of the current sort
    // over.
    for (const TCoverSortField& field : CoverSortFields())
        LCold->addItem(NewItem(field.Caption, field.Field));
    // The activated signal comes from the user's choice only, not from filling the box, and also
    // when the same entry is chosen again.
    connect(BarPredef, &QComboBox::activated, this, [this](int fIndex) {
        if (fIndex > 0)
            BarPredefClick(fIndex - 1);
    });
}

void TCoverSortChoicesForm::SetSortFields(const QString& fSort)
{
    // The captions are moved one by one, so their order in the text becomes the sort order. Fields
    // already moved stay, so a caller that wants to replace a sort has to empty the list first. An
    // empty sort moves nothing.
    for (const QString& caption : fSort.split('+', Qt::SkipEmptyParts))
        MoveToHot(caption);
}

// Reads the chosen side from top to bottom, so the first entry is the main sort field. The "T."
// prefix is the alias that BuildCardSQL expects and later rewrites.
QStringList TCoverSortChoicesForm::GetSortFieldsSQL() const
{
    QStringList fields;
    for (int row = 0; row < LHot->count(); ++row)
        if (const QString field = LHot->item(row)->data(FieldRole).toString(); !field.isEmpty())
            fields << "T." + field;
    return fields;
}

void TCoverSortChoicesForm::BarPredefClick(int fIndex)
{
    // Without this the ready sort would be added behind the fields already chosen.
    MoveAllToCold();
    SetSortFields(PredefinedCoverSorts().value(fIndex));
    // Accepts the dialog at once, so a ready sort needs no further confirmation.
    accept();
}

// ---------------------------------------------------------------------------------------------------------------------

/// The cards of a dataset of keys, checksums and captions. A card's picture is read when the view first asks for it,
/// and kept.
class TCardModel : public QAbstractListModel
{
public:
    // The covers are held by reference and must live as long as the model reads pictures.
    TCardModel(TDBCovers& fCovers, QObject* fParent) : QAbstractListModel(fParent), oCovers(fCovers) {}

    /// The cards in the order of their rows.
    void SetCards(TDataset* fCards, std::vector<int> fOrder = {})
    {
        // The reset tells the view to forget its indexes, so dataset, order and count change
        // together between the two calls. The pictures stay, as they are kept by checksum and not
        // by row.
        beginResetModel();
        oCards = fCards;
        oOrder = std::move(fOrder);
        // A dataset that is null or not open gives no cards, whatever order came with it.
        oCount = fCards && fCards->IsOpen() ? int(oOrder.size()) : 0;
        endResetModel();
    }
    void SetSide(int fSide)
    {
        oSide = fSide;
        // The kept pictures were drawn for the former side. Dropping them and announcing the
        // change makes the view ask again for those it shows.
        oPictures.clear();
        if (oCount > 0)
            emit dataChanged(index(0), index(oCount - 1));
    }
    // Counts distinct checksums, so two cards with the same cover count once. SetSide starts the
    // count again from 0.
    int CoversRead() const { return int(oPictures.size()); }
    /// NULL for the titles that have no key yet.
    QVariant Key(int fRow) const { return Value(fRow, u"NDX"); }
    QString MD5(int fRow) const { return Value(fRow, u"MD5").toString(); }
    /// The titles without an album or a composition make a card too, named as the panels name them.
    QString Caption(int fRow) const
    {
        const QString caption = Value(fRow, u"CAPTION").toString();
        return caption.trimmed().isEmpty() ? TDBLookup::LabelText(TDMTrans::strgsUnAssigned()) : caption;
    }

    // A card has no children, so the answer for a valid parent is 0, as list models must give.
    int rowCount(const QModelIndex& fParent = {}) const override { return fParent.isValid() ? 0 : oCount; }
    QVariant data(const QModelIndex& fIndex, int fRole) const override
    {
        if (!oCards || !fIndex.isValid())
            return {};
        switch (fRole) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return Caption(fIndex.row());
        case Qt::ToolTipRole:
            return PlainToolTip(Caption(fIndex.row()));
        case Qt::DecorationRole:
            return Picture(MD5(fIndex.row()));
        default:
            return {};
        }
    }

private:
    QVariant Value(int fRow, QStringView fField) const
    {
        // The view's row is first mapped through oOrder to the dataset's row: with the order {2,
        // 0, 1}, the first card shows row 2. A row out of range gives an empty value instead of a
        // read past the end.
        return oCards && fRow >= 0 && fRow < oCount ? oCards->ValueAt(oOrder[size_t(fRow)], fField) : QVariant();
    }
    QPixmap Picture(const QString& fMD5) const
    {
        if (const auto found = oPictures.find(fMD5); found != oPictures.end())
            return *found;
        QImage image = oCovers.AssignCoverToPicture(fMD5);
        // The replacement is kept under the checksum as well, so a cover that cannot be read is
        // not asked for again at each repaint.
        if (image.isNull())
            image = NoCoverPicture(oSide);
        // Square, so that every card has the same height.
        QPixmap square(oSide, oSide);
        // A new pixmap has undefined contents, so the strips beside or above the picture have to
        // be cleared.
        square.fill(Qt::transparent);
        QPainter painter(&square);
        const QImage scaled = image.scaled(oSide, oSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Centres the picture: with a side of 128, one of 300 x 200 becomes 128 x 85 and is drawn
        // at (0, 21).
        painter.drawImage((oSide - scaled.width()) / 2, (oSide - scaled.height()) / 2, scaled);
        return *oPictures.insert(fMD5, square);
    }

    TDBCovers& oCovers;
    TDataset* oCards = nullptr;
    std::vector<int> oOrder;
    int oCount = 0;
    int oSide = 128;
    // Mutable because the pictures are added while the view calls data(), which is const.
    mutable QHash<QString, QPixmap> oPictures;
};

TGalleryCardFrame::TGalleryCardFrame(TDBFirebirdIBDAC& fDBobj, TDBCovers& fCovers, QWidget* fParent)
    : QWidget(fParent), CBSort(new QLabel),
      LBsort(NewToolButton("LBsort", "view-sort-ascending", tr("Change sorting order"))), CBAlbumCompo(new QLabel),
      TbSize(new QSlider(Qt::Horizontal)), Grid(new QListView), oDBobj(fDBobj), oCards(fDBobj.CreateDataset()),
      oModel(new TCardModel(fCovers, this))
{
    setObjectName("GalleryCardFrame");
    // The cards are counted as they are read.
    oCards->ReadWholeOnOpen();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(6, 4, 6, 4);
    CBAlbumCompo->setObjectName("CBAlbumCompo");
    QFont bold = CBAlbumCompo->font();
    bold.setBold(true);
    CBAlbumCompo->setFont(bold);
    top->addWidget(CBAlbumCompo);
    top->addSpacing(12);
    auto* sortLabel = new QLabel(tr("Sorted by:"));
    top->addWidget(sortLabel);
    CBSort->setObjectName("CBSort");
    top->addWidget(CBSort);
    LBsort->setText(tr("Change sorting order"));
    LBsort->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    top->addWidget(LBsort);
    top->addStretch();
    auto* sizeLabel = new QLabel(tr("Size"));
    top->addWidget(sizeLabel);
    TbSize->setObjectName("TbSize");
    TbSize->setAccessibleName(tr("Size of the covers"));
    // The same limits as the clamp in SetCoverSize.
    TbSize->setRange(25, 250);
    TbSize->setFixedWidth(160);
    sizeLabel->setBuddy(TbSize);
    top->addWidget(TbSize);
    layout->addLayout(top);

    Grid->setObjectName("Grid");
    Grid->setAccessibleName(tr("Covers"));
    Grid->setViewMode(QListView::IconMode);
    Grid->setResizeMode(QListView::Adjust);
    Grid->setMovement(QListView::Static);
    // Lets the view measure one card for all of them, which fits because the pictures are square
    // and of one size.
    Grid->setUniformItemSizes(true);
    Grid->setWordWrap(true);
    Grid->setSpacing(8);
    Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setModel(oModel);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(Grid, 1);

    auto* menu = new QMenu(this);
    menu->setObjectName("Pop1");
    const auto add = [&](const char* fName, const QString& fCaption, const char* fKeys, auto fHandler) {
        QAction* action = menu->addAction(fCaption, this, fHandler);
        action->setObjectName(fName);
        action->setShortcut(QKeySequence(fKeys));
        // The shortcuts work while the frame or one of its children has the focus. That needs the
        // action to be added to the frame too, as it is below, and not only to the menu.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    };
    add("Playnow1", tr("Play now"), "Ctrl+Y", [this] { Playnow1Click(); });
    add("Playlast1", tr("Play last"), "Ctrl+L", [this] { Playlast1Click(); });
    add("Playfirst1", tr("Play first"), "Ctrl+F", [this] { Playfirst1Click(); });
    add("ClearList1", tr("Clear List"), "Ctrl+K", [this] {
        if (CB_CLEAR)
            CB_CLEAR();
    });
    connect(Grid, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& fPoint) { menu->exec(Grid->viewport()->mapToGlobal(fPoint)); });
    // A double click sends clicked before doubleClicked, so the card is also picked in the browser
    // before it is played.
    connect(Grid, &QListView::clicked, this, [this](const QModelIndex& fIndex) { CardClicked(fIndex.row()); });
    connect(Grid, &QListView::doubleClicked, this, [this] { Playfirst1Click(); });
    connect(LBsort, &QToolButton::clicked, this, &TGalleryCardFrame::LBSortClick);
    connect(TbSize, &QSlider::valueChanged, this, &TGalleryCardFrame::SetCoverSize);
    // Brings slider, grid and model to the same size. It comes last because all three must exist
    // by now.
    SetCoverSize(oCoverSize);
    SetAlbumOrCompo('A');
}

// Defined here because the header only declares TDataset, and deleting oCards needs the complete
// type.
TGalleryCardFrame::~TGalleryCardFrame() = default;

void TGalleryCardFrame::SetAlbumOrCompo(QChar fMode)
{
    // Only 'C' or 'c' means compositions; any other letter means albums. The cards already shown
    // do not change until the statement is built again.
    oKind = fMode.toUpper() == 'C' ? etComposition : etAlbum;
    CBAlbumCompo->setText(TagCaption(oKind));
}

QString TGalleryCardFrame::DefaultCaption() const
{
    return TagCaption(oKind);
}

void TGalleryCardFrame::SetCoverSize(int fWidth)
{
    oCoverSize = std::clamp(fWidth, 25, 250);
    // Without the blocker, setting the slider would call this method again through valueChanged.
    const QSignalBlocker blocker(TbSize);
    TbSize->setValue(oCoverSize);
    // The cover is as high as the card is wide; two lines of caption go below it.
    Grid->setIconSize({oCoverSize, oCoverSize});
    // With a cover of 128 and a font height of 16, a cell is 144 wide and 128 + 32 + 12 = 172
    // high.
    Grid->setGridSize({oCoverSize + 16, oCoverSize + 2 * Grid->fontMetrics().height() + 12});
    oModel->SetSide(oCoverSize);
}

int TGalleryCardFrame::CoversRead() const
{
    return oModel->CoversRead();
}

void TGalleryCardFrame::BuildCardSQL(const QStringList& fOrder)
{
    // Cleared before the check, so that without a titles dataset the statement stays empty and
    // OpenCards shows an empty wall.
    oMainSql.clear();
    oSortFields.clear();
    if (!TileDataset)
        return;
    // The cards are the covers of exactly the titles that the picks leave: the joins and conditions of their query.
    // Only the narrow keys are grouped, read from the twin of TITLES where it holds all that the picks read. A card is
    // named by its album or composition as the lookup keeps it, which is the text of each of its titles, key 0 being
    // that of the titles without one. The first title of each card is read only for a sort by other fields, or for
    // titles with no key yet (a scan under way), which are named by their own text.
    const TSelectParts titles = TSelectParts::Of(TileDataset->ConditionedSQL());
    const QString column = TitleColumn(oKind);
    const QString key = "T." + TitleKeyColumn(oKind);
    const QString picked = titles.From + (titles.Where.isEmpty() ? QString() : " WHERE " + titles.Where);
    // A sort needs the first title anyway, so the library is asked for titles without a key only
    // when there is no sort.
    const bool byFirstTitle =
        !fOrder.isEmpty() ||
        oDBobj.HasRows(TileDataset->Narrowed("SELECT 1 " + titles.From + " WHERE " +
                                             (titles.Where.isEmpty() ? QString() : '(' + titles.Where + ") AND ") +
                                             key + " IS NULL"));
    // The engine groups by sorting every title and then aggregating; it drops duplicates quicker as it sorts.
    const QString cards =
        TileDataset->Narrowed(byFirstTitle ? "SELECT T.MD5, " + key + " AS NDX, MIN(T.NDX) AS FIRSTTITLE " + picked +
                                                 " GROUP BY T.MD5, " + key
                                           : "SELECT DISTINCT T.MD5, " + key + " AS NDX " + picked);
    QStringList sortValues;
    // Each field gets a numbered alias by which RowsInOrder finds it. "T.GENRE" as the first field
    // becomes "F.GENRE AS SORT1", since the outer query reads the first title as F.
    for (const QString& field : fOrder) {
        oSortFields << QString("SORT%1").arg(oSortFields.size() + 1);
        sortValues << QString(field).replace(QRegularExpression(R"(^T\.)"), "F.") + " AS " + oSortFields.last();
    }
    if (oSortFields.isEmpty())
        oSortFields << "CAPTION";
    // The lookup's text comes first and the title's own text fills in when it is NULL. With no
    // sort that text comes from a subquery for the one card; with a sort, F is joined already and
    // can be used directly.
    const QString caption = !byFirstTitle          ? "L." + column
                            : sortValues.isEmpty() ? "COALESCE(L." + column + ", (SELECT F." + column +
                                                         " FROM TITLES F WHERE F.NDX = G.FIRSTTITLE))"
                                                   : "COALESCE(L." + column + ", F." + column + ')';
    // The cards are sorted once read (RowsInOrder): the engine is slow to sort thousands of rows by wide texts.
    oMainSql = "SELECT G.MD5, G.NDX, " + caption + " AS CAPTION" +
               (sortValues.isEmpty() ? QString() : ", " + sortValues.join(", ")) + " FROM (" + cards +
               ") G INNER JOIN COVERS C ON (C.MD5 = G.MD5) LEFT JOIN " + LookupTableName(oKind) +
               " L ON (L.NDX = G.NDX AND G.NDX <> 0)" +
               (sortValues.isEmpty() ? QString() : " INNER JOIN TITLES F ON (F.NDX = G.FIRSTTITLE)");
}

void TGalleryCardFrame::OpenCards()
{
    // Override cursors are stacked, so this one has to be matched by the restore at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The model reads its values live from oCards, so it lets go of the dataset before the
    // statement is replaced.
    oModel->SetCards(nullptr);
    oCards->SetSQL(oMainSql);
    if (!oMainSql.isEmpty())
        oCards->Open();
    // The sorting happens after the read and before the view sees a card, so the wall appears in
    // its final order.
    oModel->SetCards(oCards.get(), RowsInOrder(*oCards, oSortFields));
    QApplication::restoreOverrideCursor();
}

void TGalleryCardFrame::OnShow()
{
    if (CB_DISABLEDATASOURCE)
        CB_DISABLEDATASOURCE(false);
    QString kept;
    const QStringList fields = PSortOrder ? CoverSortToFields(*PSortOrder, kept) : QStringList();
    // The saved sort is rewritten with the captions that were recognised, so unknown ones are gone
    // from it from now on.
    if (PSortOrder)
        *PSortOrder = kept;
    CBSort->setText(kept.isEmpty() ? DefaultCaption() : kept);
    BuildCardSQL(fields);
    OpenCards();
    if (CB_DISABLEDATASOURCE)
        CB_DISABLEDATASOURCE(true);
}

void TGalleryCardFrame::onHide()
{
    hide();
    // The model is detached before the dataset closes. The pictures stay in the model, so covers
    // already read need not be read again at the next show, unless the size changes.
    oModel->SetCards(nullptr);
    oCards->Close();
}

void TGalleryCardFrame::Refresh()
{
    OnShow();
}

void TGalleryCardFrame::LBSortClick()
{
    TCoverSortChoicesForm dialog(this);
    // With no sort the label shows the kind's caption, which is also a valid sort by that one
    // field. Only an empty or absent saved sort tells the two apart, and then the dialog opens
    // with nothing chosen.
    dialog.SetSortFields(CBSort->text() == DefaultCaption() && (!PSortOrder || PSortOrder->isEmpty()) ? QString()
                                                                                                      : CBSort->text());
    dialog.move(LBsort->mapToGlobal(QPoint(30, LBsort->height() + 4)));
    if (dialog.ShowModal() != mrYes)
        return;
    const QString sort = dialog.GetSortFields();
    CBSort->setText(sort.isEmpty() ? DefaultCaption() : sort);
    if (PSortOrder)
        *PSortOrder = sort;
    // The columns come straight from the dialog's items, so the captions need not be translated
    // back as in OnShow.
    BuildCardSQL(dialog.GetSortFieldsSQL());
    OpenCards();
}

void TGalleryCardFrame::CardClicked(int fRow)
{
    if (fRow < 0 || fRow >= oModel->rowCount() || !CB_SelectInBrowser)
        return;
    // A NULL key becomes 0 here. Key and checksum are both copied before the callback runs, so
    // nothing is read from the model after it.
    const int key = oModel->Key(fRow).toInt();
    const QString md5 = oModel->MD5(fRow);
    if (!CB_SelectInBrowser(oKind, key) || !TileDataset)
        return;
    // The titles grid shows the card's own tracks: those of its album with its cover.
    TileDataset->AddWhere("T.MD5 = " + QuotedStr(md5));
    // Reopening applies the added condition. The cards are not built again here, so the wall stays
    // as it is and another card can be clicked.
    TileDataset->Open();
}

QList<int> TGalleryCardFrame::TitlesOfCards() const
{
    QList<int> keys;
    for (const QModelIndex& card : Grid->selectionModel()->selectedIndexes()) {
        // Asks the whole library and not just the picks, so a card is played complete. IS NOT
        // DISTINCT FROM also matches a NULL key with NULL, where "=" would find no titles for
        // cards that have no key yet.
        for (const QVariantList& row :
             oDBobj.SelectRows("SELECT M.NDX FROM TITLES M WHERE M.MD5 = ? AND M." + TitleKeyColumn(oKind) +
                                   " IS NOT DISTINCT FROM ? ORDER BY M.CDNUMBER, M.TRACKNUMBER",
                               {oModel->MD5(card.row()), oModel->Key(card.row())}))
            keys << row.value(0).toInt();
    }
    return keys;
}

void TGalleryCardFrame::Play(const std::function<void(const QList<int>&)>& fPlay)
{
    // All three play commands pass through here, so an empty selection gets the same message from
    // menu, shortcut and double click.
    if (Grid->selectionModel()->selectedIndexes().isEmpty()) {
        ShowErrorBox(tr("Please select one or many covers by clicking"));
        return;
    }
    // Calling an unset std::function throws, and testing it first also spares the queries for the
    // titles.
    if (fPlay)
        fPlay(TitlesOfCards());
}

// ---------------------------------------------------------------------------------------------------------------------

TCoverForm::TCoverForm(QWidget* fParent)
    : QWidget(fParent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), ImCover(new QLabel)
{
    setObjectName("CoverForm");
    setAccessibleName(tr("Cover"));
    auto* layout = new QVBoxLayout(this);
    // Two pixels on each side are the 4 that SetPicture and ShowNoCover take off the window's
    // size.
    layout->setContentsMargins(2, 2, 2, 2);
    ImCover->setObjectName("ImCover");
    ImCover->setAlignment(Qt::AlignCenter);
    layout->addWidget(ImCover);
    resize(157, 150);
    Timer1.setSingleShot(true);
    Timer1.setInterval(1500);
    // The timer only hides the window; the form itself remains and can be shown again.
    connect(&Timer1, &QTimer::timeout, this, &QWidget::hide);
}

void TCoverForm::SetStay(double fSeconds)
{
    // 2.5 seconds become 2500 ms. If the window is showing, the running timer starts over with the
    // new interval.
    Timer1.setInterval(int(std::lround(fSeconds * 1000)));
}

bool TCoverForm::LoadFromFile(const QString& fPath)
{
    const QString path = fPath.trimmed();
    QImage picture;
    // The checks run from left to right, so the picture is loaded only for an existing file; a
    // directory is turned down by isFile.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !picture.load(path)) {
        ShowNoCover();
        return false;
    }
    SetPicture(picture);
    return true;
}

void TCoverForm::SetPicture(const QImage& fPicture)
{
    if (fPicture.isNull()) {
        ShowNoCover();
        return;
    }
    oHasCover = true;
    // The picture is fitted to the window's size at this moment, by default 153 x 146, so a square
    // cover becomes 146 x 146. A later resize does not scale it again.
    ImCover->setPixmap(
        QPixmap::fromImage(fPicture.scaled(width() - 4, height() - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TCoverForm::ShowNoCover()
{
    oHasCover = false;
    ImCover->setPixmap(QPixmap::fromImage(NoCoverPicture(std::min(width(), height()) - 4)));
}

void TCoverForm::showEvent(QShowEvent* fEvent)
{
    QWidget::showEvent(fEvent);
    // Hiding clears the label, so a picture has to be set before each show; otherwise the no-cover
    // picture appears.
    if (ImCover->pixmap().isNull())
        ShowNoCover();
    // Each show centres the window again, so a place it was dragged to lasts only until it hides.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Timer1.start();
}

void TCoverForm::hideEvent(QHideEvent* fEvent)
{
    QWidget::hideEvent(fEvent);
    // The window may also be hidden by other means than the timer, which would otherwise keep
    // running towards its timeout.
    Timer1.stop();
    ImCover->clear();
    oHasCover = false;
}

void TCoverForm::mousePressEvent(QMouseEvent* fEvent)
{
    // The window has no title bar, so a press anywhere on it starts the move, which the window
    // system then carries out. There is no window handle before the native window exists.
    if (fEvent->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
}

} // namespace quorlin
