/*
 * Shows the rows of a titles query in a grid whose column numbers follow from one field list: the
 * key, the tags, then the facts of the file. SetTitles hands over the dataset, and with it the
 * paths that turn stored folders into real ones. Codes and ratings are dressed up in the model for
 * display, so sorting, copying and summing still work on the raw values. Sorting runs the query
 * again with a new order. The column layout travels as one byte array between the grid and whoever
 * keeps it.
 */
#include "browser/ui/UTitlesGridPanelFrame.h"

#include "browser/ui/UGridColumnsCheckListForm.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMyDates.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "foundation/UQuorlinConst.h"
#include "foundation/ui/UHTMLMessageForm.h"
#include "library/tables/UTitlesDBClass.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/UProgramMessages.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "platform/widgets/UBusyGuard.h"
#include "platform/widgets/UDatasetModelClass.h"
#include "platform/widgets/grid/UGroupingGridClass.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QRegularExpression>
#include <QToolButton>

namespace quorlin {

namespace {

// The order must be that of TFileAttribute, because FileColumn and SetCaptions turn an attribute
// into a column by its number alone: BITRATE, at index 1, stands in column 1 + TagCount + 1.
constexpr const char* FileFields[] = {"FILETYPE", "BITRATE",    "FILENAME",   "FILEDIR",
                                      "DURATION", "SAMPLERATE", "DATECREATED"};
constexpr int FileColumnCount = std::size(FileFields);

/// The seconds of a title's "minutes:seconds", for the engine to sum; 0 for a text that is no such time, as when the
/// titles are summed one by one. Nothing here can fail on a text, and it costs far less than a pattern.
const QString DurationSecondsSql = [] {
    // Blanks go first, so "4 :35" counts as "4:35"; colon is then the place of the first colon,
    // counted from 1, which is 2 here.
    const QString text = "REPLACE(DURATION, ' ', '')", colon = "POSITION(':' IN " + text + ')';
    QString others = text;
    // Taking the digits out leaves exactly ":" only when the text is one colon and digits:
    // "1:02:03" leaves "::" and "4:3x" leaves ":x", so both count as 0.
    for (char digit = '0'; digit <= '9'; ++digit)
        others = QString("REPLACE(%1, '%2', '')").arg(others).arg(digit);
    const QString seconds = "CAST(SUBSTRING(" + text + " FROM " + colon + " + 1) AS INTEGER)";
    // The bounds allow one to nine digits of minutes and one or two of seconds, and the casts
    // stand behind them so that they meet digits only. "4:35" has length 4 and its colon at 2,
    // which gives 4 * 60 + 35 = 275; "4:75" gives 0. BIGINT is needed because nine digits times 60
    // pass the range of 32 bits.
    return "IIF(" + others + " = ':' AND " + colon + " BETWEEN 2 AND 10 AND CHAR_LENGTH(" + text + ") - " + colon +
           " BETWEEN 1 AND 2, IIF(" + seconds + " < 60, CAST(SUBSTRING(" + text + " FROM 1 FOR " + colon +
           " - 1) AS BIGINT) * 60 + " + seconds + ", 0), 0)";
}();

// A position in this list is a column number of the grid, so it has to keep step with
// KeyColumnIndex, TagColumn and FileColumn.
QStringList TitleFields()
{
    QStringList fields{"NDX"};
    for (int tag = 0; tag < TagCount; ++tag)
        fields << TitleColumn(TEnumTags(tag));
    for (const char* field : FileFields)
        fields << field;
    return fields;
}

/// A parenthesised numbering of one level or more: "(02.01)".
const QRegularExpression& Numbering()
{
    // Static, so the pattern is not built anew for each cell. It wants digits on both sides of a
    // point: "(02.01)" and "(3)" match, "(2a)" and "(02.)" do not.
    static const QRegularExpression numbering(R"(\(\d+(\.\d+)*\))");
    return numbering;
}

/// The titles as they are shown: codes without their numbering, lines joined, ratings as stars.
class TTitlesModel : public TDatasetModel
{
public:
    TTitlesModel() : TDatasetModel(TitleFields()) {}

    QVariant data(const QModelIndex& fIndex, int fRole) const override
    {
        const QVariant value = TDatasetModel::data(fIndex, fRole);
        if (fRole != Qt::DisplayRole)
            return value;
        // Column 0 is the key, so a tag's number is one less than its column. The key gives -1 and
        // the facts of the file give TagCount or more, which fall to the default.
        switch (fIndex.column() - 1) {
        case etAlbumArtists:
        case etInstruments:
        case etGenre:
        case etEpoque:
            return TTitlesGridPanelFrame::CodesRemoved(value.toString());
        case etRating: {
            // The clamp keeps both star counts from going negative: 3 gives three full and two
            // hollow stars, 7 gives five full ones. A null rating stays blank, unlike 0, which
            // shows five hollow stars.
            const int stars = std::clamp(value.toInt(), 0, 5);
            return value.isNull() ? QVariant() : QString(stars, QChar(0x2605)) + QString(5 - stars, QChar(0x2606));
        }
        default:
            return value;
        }
    }
};

QString LayoutFile()
{
    return ProgramDataFileName(ProductName, true, "io");
}

class TTitlesTexts
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TTitlesGridPanelFrame)

public:
    static QString CopyingCaption() { return tr("Copying composition data"); }
    static QString CopyingNotice()
    {
        return tr("Please select in the Quorlin <B>Tagger</B> or <B>Ripper</B> multiple tracks, then edit them "
                  "(<I>Ctrl-I</I>).<BR><BR>The text will be pasted directly into the <I>Composition</I> field inside "
                  "the <I>Edit multiple files</I> window.<BR>Nevertheless, the composition data has been copied "
                  "onto the clipboard and can be pasted where you please (<I>Ctrl-V</I> or <I>Shift-Insert</I>).");
    }
};

} // namespace

TTitlesGridPanelFrame::TTitlesGridPanelFrame(QWidget* fParent, TPanelLook fLook)
    : TGridPanelFrame(fParent, fLook, new TTitlesModel)
{
    oTagStyle = etTitle;
    oVisibleField = "TITLE";
    setObjectName("TitlesGrid");
    SetHeader(tr("Name, title or movement"));
    LBHeader->setToolTip(tr("You can re-order the columns by dragging them"));
    LbTotal->setToolTip(tr("When has a selection, click here to unselect and have \"All\" as choice"));
    Buttselect->setToolTip(tr("Select column / Initialize incremental search"));
    Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grid->horizontalHeader()->setSectionsMovable(true);
    Grid->horizontalHeader()->setStretchLastSection(false);
    Grid->CB_Sort = [this](const QList<TGridSortKey>& fKeys) { SortOnServer(fKeys); };
    Grid->CB_ChooseColumns = [this] { SetVisibleColumns(); };
    Grid->SetColumnVisible(TagColumn(etRating), true);
    Grid->setColumnWidth(TagColumn(etRating), 100);
    for (const TEnumTags hidden :
         {etISRC, etComments, etTrackCount, etCDCount, etPictureFileName, etcust4, etcust5, etcust6})
        Grid->SetColumnVisible(TagColumn(hidden), false);
    SetCaptions();
    SetCountLabels();
    // Thousands of titles show their first rows at once; their number comes a moment later.
    oModel->CountAfterShowing(100);
    oModel->CB_Counted = [this] { ShowSelection(); };
}

QString TTitlesGridPanelFrame::ColumnField(int fColumn) const
{
    return oModel->FieldName(fColumn);
}

QString TTitlesGridPanelFrame::CodesRemoved(const QString& fValue)
{
    // The breaks are brought to one form first because the replacement looks for CRLF alone. Only
    // the numbering itself goes, so a blank before it stays: "Jazz (02.01)" becomes "Jazz ".
    return ToStoredLineBreaks(fValue).replace(CRLF, " & ").remove(Numbering());
}

void TTitlesGridPanelFrame::SetTitles(TDBTitles& fTitles)
{
    oTitles = &fTitles;
    SetDataset(&fTitles.MasterDataset());
}

void TTitlesGridPanelFrame::SetCountLabels()
{
    oCountLabelSingular = TagCaption(etTrackNumber).toLower();
    oCountLabelPlural = TDMTransQuorlin::strgsTracks().toLower();
}

void TTitlesGridPanelFrame::SetCaptions()
{
    oModel->setHeaderData(KeyColumnIndex, Qt::Horizontal, "#");
    for (int tag = 0; tag < TagCount; ++tag)
        oModel->setHeaderData(TagColumn(TEnumTags(tag)), Qt::Horizontal, TagCaption(TEnumTags(tag)));
    for (int attribute = 0; attribute < FileColumnCount; ++attribute)
        oModel->setHeaderData(FileColumn(TFileAttribute(attribute)), Qt::Horizontal,
                              FileAttributeCaption(TFileAttribute(attribute)));
    SetCountLabels();
    ShowSelection();
}

void TTitlesGridPanelFrame::CustomCaptions()
{
    for (const TEnumTags tag : CustomTags)
        oModel->setHeaderData(TagColumn(tag), Qt::Horizontal, TagCaption(tag));
}

void TTitlesGridPanelFrame::changeEvent(QEvent* fEvent)
{
    TGridPanelFrame::changeEvent(fEvent);
    if (fEvent->type() == QEvent::LanguageChange)
        SetCaptions();
}

void TTitlesGridPanelFrame::SortOnServer(const QList<TGridSortKey>& fKeys)
{
    if (!oDataset)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Only the first sorted column counts. The order replaces the query's own, and leaves its conditions.
    QString order;
    // Sorting downwards by bit rate gives "T.BITRATE Desc", so the query must call its titles
    // table T. Without keys the order is handed over empty.
    if (!fKeys.isEmpty()) {
        order = "T." + ColumnField(fKeys.first().Column);
        if (fKeys.first().Order == Qt::DescendingOrder)
            order += " Desc";
    }
    oDataset->SetOrderBy(order);
    oDataset->Open();
    ShowSelection();
    QApplication::restoreOverrideCursor();
}

QString TTitlesGridPanelFrame::CurrentDirectory() const
{
    if (!oDataset || !oDataset->IsOpen() || Grid->CurrentRow() < 0)
        return {};
    const QString folder = oDataset->ValueAt(Grid->CurrentRow(), u"FILEDIR").toString();
    return oTitles ? oTitles->Paths().Resolve(folder) : folder;
}

QString TTitlesGridPanelFrame::Filename() const
{
    if (!oDataset || !oDataset->IsOpen() || Grid->CurrentRow() < 0)
        return {};
    const int row = Grid->CurrentRow();
    const QString folder = oDataset->ValueAt(row, u"FILEDIR").toString();
    const QString name = oDataset->ValueAt(row, u"FILENAME").toString();
    // A row without a file name gives an empty path and not its bare folder, which a caller could
    // take for a file.
    if (name.isEmpty())
        return {};
    return oTitles ? oTitles->Paths().FilePath(folder, name) : WithTrailingSlash(folder) + name;
}

QStringList TTitlesGridPanelFrame::SelectedColumnInfo(const QString& fField) const
{
    QStringList values;
    if (!oDataset || !oDataset->IsOpen())
        return values;
    // A selected row that the dataset does not hold is passed over, so the list can be shorter
    // than the selection.
    for (const int row : Grid->SelectedRows())
        if (oDataset->HasRow(row))
            values << oDataset->ValueAt(row, fField).toString();
    return values;
}

QStringList TTitlesGridPanelFrame::SelectedFileNames() const
{
    QStringList paths;
    if (!oDataset || !oDataset->IsOpen())
        return paths;
    for (const int row : Grid->SelectedRows()) {
        if (!oDataset->HasRow(row))
            continue;
        const QString folder = oDataset->ValueAt(row, u"FILEDIR").toString();
        const QString name = oDataset->ValueAt(row, u"FILENAME").toString();
        paths << (oTitles ? oTitles->Paths().FilePath(folder, name) : WithTrailingSlash(folder) + name);
    }
    return paths;
}

void TTitlesGridPanelFrame::CalculatePlayingTime(const std::function<void(const QString&)>& fShow)
{
    if (!oDataset || !oDataset->IsOpen()) {
        fShow({});
        return;
    }
    // Over 100,000 titles the engine sums far faster than it hands over the rows, but still takes a second or two.
    // The dataset gives the answer, and may outlive the frame.
    TDataset& dataset = *oDataset;
    const TWaitCursor waiting; // while a sum that cannot be asked on another connection is summed here
    // The answer can come after this method has returned, so the frame is held by a QPointer,
    // which turns null when the frame is destroyed; fShow is then not called.
    dataset.EngineSumLater(DurationSecondsSql, [&dataset, frame = QPointer(this), fShow](std::optional<qint64> fSum) {
        if (!frame)
            return;
        // No sum at all differs from a sum of 0: only the former makes the rows be added up here.
        // The loop asks for one row after another until there is none, so it does not depend on a
        // count.
        if (!fSum) {
            fSum = 0;
            for (int row = 0; dataset.HasRow(row); ++row)
                *fSum += MinSecTextToTime(dataset.ValueAt(row, u"DURATION").toString());
        }
        // Titles whose lengths are unknown or under a second add up to nothing, which is said rather than left blank;
        // without titles there is nothing to say.
        fShow(dataset.HasRow(0) ? SumOfDurationsToWords(*fSum) : QString());
    });
}

void TTitlesGridPanelFrame::CopyCompositionData()
{
    if (!oDataset || Grid->CurrentRow() < 0)
        return;
    const QString composition =
        SplitAtFirst(oDataset->ValueAt(Grid->CurrentRow(), u"COMPOSITION").toString(), ";", false).Left;
    // Filled before a window is tried, so the text can be pasted by hand whether or not one takes
    // it.
    QApplication::clipboard()->setText(ToEditorLineBreaks(composition));
    if (SendTextToWindow(TRole::ManyTracksEditor, composition))
        return;
    THTMLMessage notice(this, TTitlesTexts::CopyingCaption());
    notice.setObjectName("CompositionCopyNotice");
    notice.Add(TTitlesTexts::CopyingNotice());
    notice.exec();
}

bool TTitlesGridPanelFrame::PickFilterFields(QStringList& fFieldsList, qint64& fChkValue, QString* fSearchText)
{
    // Cleared at once, so a cancelled dialog leaves no fields, while the ticks and the search text
    // stay as the caller passed them.
    fFieldsList.clear();
    TGridColumnSearchForm dialog(this, *Grid);
    dialog.Exclude = {KeyColumnIndex, TagColumn(etTrackNumber), TagColumn(etRating)};
    dialog.LoadColumns();
    dialog.SetDefaults();
    // 0 stands for no earlier choice and leaves the defaults set just before; any other value
    // replaces them, so the order of the two calls matters.
    if (fChkValue != 0)
        dialog.Chk->SetChkValue(fChkValue);
    dialog.SetInputVisible(fSearchText != nullptr);
    if (fSearchText)
        dialog.SetSearchText(*fSearchText);
    if (dialog.ShowModal() != mrYes)
        return false;
    fFieldsList = dialog.FieldsNames;
    fChkValue = dialog.Chk->ChkValue();
    if (fSearchText)
        *fSearchText = dialog.SearchText().trimmed();
    return true;
}

void TTitlesGridPanelFrame::SetVisibleColumns()
{
    TGridColumnsCheckListForm::SetVisibleColumns(*Grid, {}, 500, this);
}

QByteArray TTitlesGridPanelFrame::SaveIOGridSettings() const
{
    return Grid->SaveLayout();
}

bool TTitlesGridPanelFrame::LoadIOGridSettings(const QByteArray& fLayout)
{
    const bool restored = Grid->RestoreLayout(fLayout);
    // Restored widths must not be overwritten by the first fit, while a layout that was refused
    // leaves that fit still to come.
    oFitColumns = oFitColumns && !restored;
    return restored;
}

void TTitlesGridPanelFrame::ShowRows()
{
    TGridPanelFrame::ShowRows();
    // Widths are fitted to what the cells show, so this waits for the first rows, and an empty
    // result leaves the flag set. Once cleared it stays so, and later reloads keep the widths the
    // user has dragged.
    if (oFitColumns && oDataset && oDataset->IsOpen() && !oDataset->IsEmpty()) {
        oFitColumns = false;
        Grid->FitColumns();
    }
}

void TTitlesGridPanelFrame::SaveIOGridSettingsToFile() const
{
    if (QDir().mkpath(ProgramDataFolder()))
        (void)WriteWholeFile(LayoutFile(), SaveIOGridSettings()); // a lost layout only costs the defaults
}

void TTitlesGridPanelFrame::LoadIOGridSettingsFromFile()
{
    // Without a readable file the constructor's columns stay, and so does the fit to the first
    // rows.
    if (const auto layout = ReadWholeFile(LayoutFile()))
        LoadIOGridSettings(*layout);
}

} // namespace quorlin
