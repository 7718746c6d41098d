// The pages of the track window.
#include "reference/ui/track/UFilesInfoForm.h"

#include "reference/ui/track/UFieldEditClass.h"

#include <QGroupBox>

namespace quorlin {

namespace {

// A page has two pairs of label and field side by side.
constexpr int Left = 0;
// A label sits in this column and its field in the next one, so the left pair takes columns 0 and
// 1 and the right pair 2 and 3.
constexpr int Right = 2;
// The span of a field that starts in column 1: it covers columns 1 to 3, including the place of
// the right-hand label.
constexpr int WholeRow = 3;

QGridLayout* TwoColumnGrid(QWidget* fPage)
{
    auto* grid = new QGridLayout(fPage);
    grid->setHorizontalSpacing(10);
    // Only the field columns stretch, so the labels keep their natural width and the fields share
    // the rest equally.
    grid->setColumnStretch(Left + 1, 1);
    grid->setColumnStretch(Right + 1, 1);
    return grid;
}

QString DateText(const QDateTime& fDate)
{
    // The order of the parts is fixed, while the month name follows the locale: in English, "05
    // Mar 2021 09:07".
    return QLocale().toString(fDate, u"dd MMM yyyy hh:mm");
}

} // namespace

// Makes the editor and its label and records both by tag, but returns only the label; the caller
// has to place the editor as well. Field and LabelOf dereference these slots unchecked, and
// GetData goes through AllTags, so every one of those tags needs its call while the pages are
// built. The order of the calls becomes the tab order.
QLabel* TFilesInfoForm::MakeField(TEnumTags fTag, const QString& fCaption)
{
    oFields[fTag] = new TFieldEdit(fTag);
    oReadingOrder.append(oFields[fTag]);
    QLabel* label = oLabels[fTag] = new QLabel(fCaption);
    label->setObjectName("LB" + EnumTagsTostring(fTag, false));
    label->setTextFormat(Qt::PlainText);
    // As tall as a one-line editor, so that a label aligned to the top of a high memo stands level
    // with the memo's first line.
    label->setMinimumHeight(QLineEdit().sizeHint().height());
    return label;
}

void TFilesInfoForm::AddField(QGridLayout& fGrid, int fRow, int fColumn, TEnumTags fTag, const QString& fCaption,
                              int fSpan)
{
    fGrid.addWidget(MakeField(fTag, fCaption), fRow, fColumn, Qt::AlignTop);
    // A statement of its own after MakeField, which fills this slot.
    fGrid.addWidget(oFields[fTag], fRow, fColumn + 1, 1, fSpan);
}

// Puts number, "of" and count into the single field cell, so that the pair takes no more columns
// than an ordinary field. The word "of" is the label of the count.
void TFilesInfoForm::AddNumbers(QGridLayout& fGrid, int fRow, int fColumn, TEnumTags fNumber, TEnumTags fCount,
                                const QString& fCaption)
{
    fGrid.addWidget(MakeField(fNumber, fCaption), fRow, fColumn);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(oFields[fNumber], 1);
    row->addWidget(MakeField(fCount, tr("of")));
    row->addWidget(oFields[fCount], 1);
    fGrid.addLayout(row, fRow, fColumn + 1);
}

// Makes a read-only line and stores it with the function that derives its text. GetData calls that
// function for each new record, so a fact needs no other code to stay current.
QLineEdit* TFilesInfoForm::MakeFact(const QString& fName, const QString& fCaption,
                                    std::function<QString(const TAudioFacts&)> fText)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(fName);
    edit->setAccessibleName(fCaption);
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setStyleSheet("background: transparent");
    // Tab passes the facts by, but a click still gives focus, so their text can be selected. The
    // copying of the file path in eventFilter relies on that focus.
    edit->setFocusPolicy(Qt::ClickFocus);
    oFactEdits.append({edit, std::move(fText)});
    return edit;
}

QWidget* TFilesInfoForm::MakeTagsPage()
{
    auto* page = new QWidget;
    QGridLayout& grid = *TwoColumnGrid(page);
    int row = 0;
    // Here "++row" starts a new line of the grid, and a plain "row" fills the right half of the
    // same line. Swapping two calls therefore also changes the rows and the tab order.
    AddField(grid, row, Left, etTitle, tr("Title or Movement"), WholeRow);
    AddField(grid, ++row, Left, etAlbum, TagCaption(etAlbum), WholeRow);
    AddField(grid, ++row, Left, etComposer, TagCaption(etComposer));
    AddField(grid, row, Right, etEpoque, tr("Period or Style"));
    AddField(grid, ++row, Left, etComposition, TagCaption(etComposition), WholeRow);
    AddField(grid, ++row, Left, etArtist, TagCaption(etArtist));
    AddField(grid, row, Right, etGenre, TagCaption(etGenre));
    AddField(grid, ++row, Left, etAlbumArtists, tr("Album Artists / Performers"));
    AddField(grid, row, Right, etInstruments, TagCaption(etInstruments));
    // This row and that of the comments are the only ones that stretch; they share the spare
    // height equally.
    grid.setRowStretch(row, 1);
    AddField(grid, ++row, Left, etGrouping, TagCaption(etGrouping));
    AddField(grid, row, Right, etPublisher, TagCaption(etPublisher));
    AddField(grid, ++row, Left, etYear, TagCaption(etYear));
    AddField(grid, row, Right, etRating, TagCaption(etRating));
    AddNumbers(grid, ++row, Left, etTrackNumber, etTrackCount, TagCaption(etTrackNumber));
    AddNumbers(grid, row, Right, etCDNumber, etCDCount, tr("CD #"));
    AddField(grid, ++row, Left, etISRC, TagCaption(etISRC));
    auto* length = new QLabel(tr("Length"));
    length->setObjectName("LBDuration");
    grid.addWidget(length, row, Right);
    // The length is a fact of the file and not a tag, so it gets a label by hand and no entry
    // among the fields.
    grid.addWidget(MakeFact("EDDuration", tr("Length"), &TAudioFacts::StrDuration), row, Right + 1);
    AddField(grid, ++row, Left, etComments, TagCaption(etComments), WholeRow);
    grid.setRowStretch(row, 1);
    return page;
}

QWidget* TFilesInfoForm::MakeInfoPage()
{
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setColumnStretch(1, 1);
    for (const TEnumTags tag : CustomTags)
        AddField(*fields, CustomIndex(tag), Left, tag, TagCaption(tag));
    // The custom tags are placed by their CustomIndex. Counted from 0, they end one row above this
    // one.
    AddField(*fields, CustomTags.Count(), Left, ettech, tr("Audio Specs."));
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addSpacing(8);
    left->addWidget(MakeFacts());
    left->addStretch();

    // The text is looked up in the cover view's translation context, not in that of this window.
    auto* exportCover = new QPushButton(TCoverView::tr("Export Cover"));
    exportCover->setObjectName("ButtSAve");
    exportCover->setAutoDefault(false);
    // The folder is asked for at the click, so it belongs to the record shown at that moment.
    connect(exportCover, &QPushButton::clicked, this, [this] { Image1->Export(TrackFolder()); });
    oCoverButtons->addWidget(exportCover);
    oCoverColumn->addWidget(Image1, 1);
    oCoverColumn->addLayout(oCoverButtons);
    oCoverColumn->addWidget(MakeField(etPictureFileName, tr("Picture file path")));
    oCoverColumn->addWidget(oFields[etPictureFileName]);

    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 3);
    layout->addSpacing(10);
    layout->addLayout(oCoverColumn, 2);
    return page;
}

QWidget* TFilesInfoForm::MakeFacts()
{
    auto* group = new QGroupBox(tr("File"));
    group->setObjectName("GBFacts");
    QGridLayout* grid = TwoColumnGrid(group);
    // Counts half rows: an even place is on the left, an odd one on the right. The file path at
    // place 0 fills its whole row and so advances by 2. The audio format gets place 2, row 1 left,
    // the file size place 3, row 1 right, and the last access place 9, row 4 right.
    int place = 0;
    const auto add = [&](const char* fName, const QString& fCaption, std::function<QString(const TAudioFacts&)> fText) {
        const int column = place % 2 == 0 ? Left : Right;
        grid->addWidget(new QLabel(fCaption), place / 2, column);
        grid->addWidget(MakeFact(fName, fCaption, std::move(fText)), place / 2, column + 1, 1,
                        place == 0 ? WholeRow : 1);
        place += place == 0 ? 2 : 1;
    };
    add("EDFilePath", tr("File path"), &TAudioFacts::FilePath);
    add("EDAudioType", tr("Audio format"), &TAudioFacts::AudioType);
    add("EDFileSize", tr("File size (Kb)"),
        [](auto& fFacts) { return QLocale().toString(fFacts.FileSizeInKB, 'f', 2); });
    add("EDSampleRate", tr("Sample rate"), [](auto& fFacts) { return QString::number(fFacts.SampleRate) + " Hz"; });
    add("EDFileDate", tr("File date"), [](auto& fFacts) { return DateText(fFacts.FileDate); });
    add("EDBitRate", tr("Bit rate"), [](auto& fFacts) { return QString::number(fFacts.BitRate) + " kbit/s"; });
    add("EDcreated", tr("Date created"), [](auto& fFacts) { return DateText(fFacts.DateCreated); });
    add("EDChannelMode", tr("Mono/stereo"), &TAudioFacts::ChannelMode);
    add("EDLastAccess", tr("Last accessed"), &TAudioFacts::DateLastAccessed);
    // Replaces the factor 1 from TwoColumnGrid, which gives the right-hand facts twice the share
    // of the left-hand ones.
    grid->setColumnStretch(Right + 1, 2);
    return group;
}

// Links the controls inside each field, such as check box, editor and pick button, and carries the
// last one over to the next field. It sees only what the layouts hold at the time of the call, so
// boxes and buttons have to be added before it.
void TFilesInfoForm::ArrangeTabOrder()
{
    QWidget* previous = nullptr;
    for (const QWidget* field : std::as_const(oReadingOrder)) {
        for (int index = 0; index < field->layout()->count(); ++index) {
            QWidget* control = field->layout()->itemAt(index)->widget();
            if (previous)
                setTabOrder(previous, control);
            previous = control;
        }
    }
}

} // namespace quorlin
