/*
 * Shows the cover and details of one album, read-only. The constructor asks the look of the
 * service which boxes to build, and stores each box with a pointer to the TCDRecord member it
 * displays. ShowAlbum can therefore fill the boxes in one loop, whichever exist. A double-click on
 * the cover only leaves as a signal, and the receiver decides what to do with it.
 */
#include "albums/ui/UAlbumPanelClass.h"

#include "albums/ui/UServiceLooks.h"
#include "foundation/UMyText.h"

#include <QFormLayout>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace quorlin {

namespace {

// Width and height of the cover in logical pixels.
constexpr int CoverSide = 128;

} // namespace

TAlbumPanel::TAlbumPanel(TenumServices fKind)
    : oCover(new QLabel), oArtists(new QPlainTextEdit), oCreators(new QTreeWidget)
{
    const TServiceLook& look = LookOf(fKind);
    oCover->setObjectName("EDCover");
    oCover->setAccessibleName(tr("Cover"));
    oCover->setToolTip(tr("Double-click to save medium cover"));
    oCover->setStatusTip(tr("Double-click to save medium cover to selected tracks"));
    oCover->setFixedSize(CoverSide, CoverSide);
    oCover->setAlignment(Qt::AlignCenter);
    oCover->setFrameShape(QFrame::StyledPanel);
    oCover->setForegroundRole(QPalette::PlaceholderText);
    oCover->setWordWrap(true);
    oArtists->setObjectName("EDArtist");
    oArtists->setReadOnly(true);
    oArtists->setFixedHeight(2 * fontMetrics().height() + 12);
    oCreators->setObjectName("Creators");
    oCreators->setAccessibleName(tr("Creators"));
    oCreators->setHeaderLabels({tr("Role"), tr("Name")});
    oCreators->setRootIsDecorated(false);
    oCreators->setFixedHeight(5 * fontMetrics().height() + 8);

    // One row for each item, so that French captions and four-digit years keep their room in a narrow panel.
    auto* details = new QGridLayout;
    details->setVerticalSpacing(3);
    int row = 0;
    // Adds a caption and its box as the next row. The row advances only here, so a box that addBox
    // skips leaves no gap. A box that is not wide is aligned left and keeps its own width, where
    // the others fill the column.
    const auto place = [&](const QString& fCaption, QWidget* fBox, bool fWide) {
        auto* label = new QLabel(fCaption);
        label->setBuddy(fBox);
        fBox->setAccessibleName(fCaption);
        details->addWidget(label, row, 0);
        details->addWidget(fBox, row++, 1, fWide ? Qt::Alignment() : Qt::AlignLeft);
    };
    const auto addBox = [&](bool fShown, const char* fName, const QString& fCaption, QString TCDRecord::*fField) {
        if (!fShown)
            return;
        auto* box = new QLineEdit;
        box->setObjectName(fName);
        box->setReadOnly(true);
        // The numeric fields get a box of six digits, which leaves room around a four-digit year.
        const bool isNumber = fField == &TCDRecord::ReleaseYear || fField == &TCDRecord::OriginalYear ||
                              fField == &TCDRecord::CDNumber || fField == &TCDRecord::CDCount;
        if (isNumber)
            box->setFixedWidth(box->fontMetrics().horizontalAdvance("000000") + 12);
        place(fCaption, box, !isNumber);
        oBoxes.emplace_back(box, fField);
    };
    addBox(true, "EDAlbum", tr("Album"), &TCDRecord::Album);
    place(tr("Artist(s)"), oArtists, true);
    addBox(true, "EDPublisher", tr("Publisher"), &TCDRecord::Publisher);
    addBox(true, "EDASIN", IdCaption(look), &TCDRecord::ASIN);
    // Genre and Original Year exclude each other: this flag is the reverse of the one two lines
    // below.
    addBox(!look.OriginalYear, "EDGenre", tr("Genre"), &TCDRecord::Genre);
    addBox(true, "EDReleaseYear", tr("Release Year"), &TCDRecord::ReleaseYear);
    addBox(look.OriginalYear, "EDOriginalYear", tr("Original Year"), &TCDRecord::OriginalYear);
    addBox(look.DiscNumbers, "EDCDNumber", tr("CD #"), &TCDRecord::CDNumber);
    addBox(look.DiscNumbers, "EDCDCount", tr("Out of"), &TCDRecord::CDCount);
    details->setColumnStretch(1, 1);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(oCover, 0, 0, Qt::AlignTop);
    layout->addLayout(details, 0, 1);
    layout->addWidget(oCreators, 1, 0, 1, 2);
    // Hidden rather than left out, because ShowAlbum writes to both widgets for each service.
    oCover->setHidden(!look.Cover);
    oCreators->setHidden(!look.Creators);
    // Last, because it needs the finished boxes. The null image gives "No cover" from the start.
    ShowAlbum({}, {});
}

void TAlbumPanel::ShowAlbum(const TCD& fAlbum, const QImage& fCover)
{
    // A copy, so that a missing disc count can be filled in without changing the caller's album.
    TCDRecord shown = fAlbum;
    if (shown.CDCount.isEmpty())
        shown.CDCount = fAlbum.DiscCount();
    for (const auto& [box, field] : std::as_const(oBoxes)) {
        box->setText(shown.*field);
        // Setting the text leaves the cursor at the end, where a long title would show only its
        // tail.
        box->setCursorPosition(0);
    }
    oArtists->setPlainText(ToEditorLineBreaks(fAlbum.Artist).trimmed());
    oCreators->clear();
    for (const QString& creator : fAlbum.Creators) {
        const auto [role, name] = SplitAtFirst(creator, "=", true);
        oCreators->addTopLevelItem(new QTreeWidgetItem({role, name}));
    }
    // The text replaces the pixmap of the label, so the cover of the album before does not stay.
    if (fCover.isNull())
        return oCover->setText(tr("No cover"));
    // Scaled in device pixels and then marked with the ratio, which keeps the cover sharp on a
    // dense display. At a ratio of 1.5 the side is 128 * 1.5 = 192 pixels, drawn as 128 logical
    // ones.
    QPixmap cover =
        QPixmap::fromImage(StretchGraphic(fCover, FitSize(fCover.size(), qRound(CoverSide * devicePixelRatio()))));
    cover.setDevicePixelRatio(devicePixelRatio());
    oCover->setPixmap(cover);
}

void TAlbumPanel::mouseDoubleClickEvent(QMouseEvent* fEvent)
{
    // The label does not handle the double-click, so the event comes up to this widget with its
    // position mapped. Double-clicks elsewhere on the panel emit nothing.
    if (childAt(fEvent->pos()) == oCover)
        emit CoverDoubleClicked();
}

} // namespace quorlin
