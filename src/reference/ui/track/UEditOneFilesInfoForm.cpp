/*
 * Makes the track window editable and adds what helps to fill it: pick buttons, cover import,
 * paste and double-click shortcuts. The constructor builds all this once; PrepareToShow drops what
 * the last showing left, and Proceed checks the entries before it works out the search statuses.
 * Fill sets a value and ticks its box in one step. A cover from a file, a drop or a web address
 * passes through LoadCoverFile to SetCoverFile, which updates field, picture and change flag
 * together.
 */
#include "reference/ui/track/UEditOneFilesInfoForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMyDates.h"
#include "foundation/UMyNetLib.h"
#include "foundation/UMySysutils.h"
#include "foundation/ui/UDroppedFiles.h"
#include "foundation/ui/ULockWindowSaverClass.h"
#include "reference/ui/track/UFieldEditClass.h"

#include <QClipboard>
#include <QFileDialog>
#include <QRegularExpressionValidator>
#include <QTabWidget>

namespace quorlin {

namespace {

bool IsEnter(const QKeyEvent& fEvent)
{
    return fEvent.key() == Qt::Key_Return || fEvent.key() == Qt::Key_Enter;
}

} // namespace

TEditOneFilesInfoForm::TEditOneFilesInfoForm(QWidget* fOwner, TEditorKind fKind)
    : TFilesInfoForm(fOwner, tr("Edit Multiple Files"), true), oKind(fKind)
{
    for (const TEnumTags tag : AllTags) {
        Field(tag).SetReadOnly(false);
        // Shift+Enter has to be caught at each editor, because a memo handles the key itself and
        // the window's keyPressEvent would not see it.
        Field(tag).Editor()->installEventFilter(this);
    }
    AddPickButtons();
    AddCoverControls();
    AddBottomButtons();
    ArrangeTabOrder();

    if (oKind == TEditorKind::Player) {
        auto* year = static_cast<QLineEdit*>(Field(etYear).Editor());
        // The pattern accepts either nothing or exactly four digits. "19" can be typed on the way
        // to "1984" but is not acceptable input, which Proceed tests.
        year->setValidator(new QRegularExpressionValidator(QRegularExpression(R"((\d{4})?)"), year));
        year->setToolTip(tr("Write with 4 digits like 1984"));
    }
    OnDoubleClick(LabelOf(etCDNumber), tr("Double-click for 1 of 1"), [this] { SetDiscOneOfOne(true); });
    // In the player's window this label sets both disc fields without ticking them; in the
    // tagger's it ticks them too.
    OnDoubleClick(LabelOf(etCDCount),
                  oKind == TEditorKind::Player ? tr("Double-Click to set to CD 1 of 1") : tr("Double-click for 1 of 1"),
                  [this] { SetDiscOneOfOne(oKind != TEditorKind::Player); });
}

void TEditOneFilesInfoForm::AddPickButtons()
{
    const QString fromReference = tr("Look up in the reference database (Quorlin Clean)");
    Field(etComposer).AddPickButton("edit-find", fromReference, [this] { PickComposer(); });
    Field(etComposition).AddPickButton("edit-find", fromReference, [this] { PickComposition(); });
    Field(etAlbumArtists).AddPickButton("edit-find", tr("Album Artists: Quorlin Clean"), [this] { PickAlbumArtist(); });
    for (const TEnumTags tag : {etEpoque, etGenre, etInstruments})
        Field(tag).AddPickButton("view-list-tree", tr("Choose from the flavor's list"),
                                 [=, this] { PickFromTree(tag); });
    for (const TEnumTags tag : CustomTags | TSetEnumTags{etArtist, etGrouping, etPublisher, ettech})
        Field(tag).AddPickButton("view-list-details", tr("Choose among the library's values"),
                                 [=, this] { PickFromLibrary(tag); });
}

void TEditOneFilesInfoForm::AddCoverControls()
{
    const auto addButton = [this](const QString& fName, const QString& fCaption, const QString& fHint, auto fHandler) {
        auto* button = new QPushButton(fCaption);
        button->setObjectName(fName);
        button->setToolTip(fHint);
        // Inserted before the layout's last item, so the buttons keep the order in which they are
        // added and that item stays at the end.
        oCoverButtons->insertWidget(oCoverButtons->count() - 1, button);
        connect(button, &QPushButton::clicked, this, fHandler);
    };
    const QString importHint = tr("Import album cover from a graphic file ");
    addButton("ButtImportCover", tr("Import Cover"), importHint, [this] { PickCoverPicture(); });
    Field(etPictureFileName).AddPickButton("document-open", importHint, [this] { PickCoverPicture(); });
    if (oKind == TEditorKind::Player) {
        // A deletion is a cover with no path and no bytes. It takes the same way as a new one, so
        // it also ticks the field and counts as a change.
        addButton("ButDelCov", tr("Delete Cover"), {}, [this] { SetCoverFile({}, {}); });
        OnDoubleClick(*Image1, importHint, [this] { PickCoverPicture(); });
    } else {
        addButton("ButURLPic", tr("Copy Cover"), tr("Copy from URL location"), [this] { DownloadCover(); });
        OnDoubleClick(*Image1, tr("Double-click to paste cover from URL"), [this] { DownloadCover(); });
    }

    auto* advice = new QLabel(
        tr("To delete an embedded album cover (if any), edit the \"Picture file path\" field and leave it blank"));
    advice->setWordWrap(true);
    advice->setForegroundRole(QPalette::PlaceholderText);
    oCoverColumn->addWidget(advice);

    // Edited is silent when SetText fills the field, so code that sets a path must raise this flag
    // itself, as SetCoverFile does.
    connect(&Field(etPictureFileName), &TFieldEdit::Edited, this, [this] { PickWasChanged = true; });
    Field(etPictureFileName).Editor()->setAcceptDrops(false); // so that the window takes the picture
    AcceptDroppedFiles(*this, [this](QStringList fPaths) {
        // Folders are removed first, then only the first remaining file counts. With none left,
        // value(0) gives an empty string and nothing is loaded.
        fPaths.removeIf([](const QString& fPath) { return !QFileInfo(fPath).isFile(); });
        if (QStringList{"png", "jpg", "jpeg"}.contains(FileExtension(fPaths.value(0))))
            LoadCoverFile(fPaths.first());
    });
}

void TEditOneFilesInfoForm::AddBottomButtons()
{
    const auto addButton = [this](const QString& fName, const QString& fCaption, auto fHandler) {
        connect(AddButton(fName, fCaption, mrNone), &QPushButton::clicked, this, fHandler);
    };
    addButton("ButtPaste", tr("&Paste"), [this] {
        const TSetEnumTags filled = ReadDataFromClipboard();
        for (const TEnumTags tag : filled)
            Field(tag).SetTicked(true);
        if (filled.Contains(etPictureFileName)) { // show the picture that "Save" would put in the old one's place
            PickWasChanged = true;
            // Cleared first, so that the former cover does not stay on view when no new one is
            // loaded.
            Image1->Clear();
            LoadCoverPicture();
        }
    });
    addButton("ButtQclean", "Quorlin Clean", [this] {
        if (CB_ChangeQuorlinClean_Setting)
            CB_ChangeQuorlinClean_Setting(this);
    });
    addButton("ButtCustom", tr("Custom tags"), [this] {
        if (CB_EditCustomLabels)
            CB_EditCustomLabels(this);
        ShowCustomLabels();
    });
    AddButton("ButtYes", tr("&Save"), mrYes)->setToolTip(tr("Shift+Enter"));
    AddButton("ButtCancel", tr("C&ancel"), mrCancel);
}

void TEditOneFilesInfoForm::PrepareToShow()
{
    // The picks belong to one showing. If they were kept, a text typed for the next track could
    // pass for a reference pick.
    oQCleanCompare = {};
    oStatuses = {};
    for (const TEnumTags tag : NumberTags) {
        if (Field(tag).Text().isEmpty())
            Field(tag).SetText("0");
    }
    TFilesInfoForm::PrepareToShow();
}

bool TEditOneFilesInfoForm::Proceed()
{
    // Only a year that the user has edited is tested, so an unusual one that came with the track
    // does not block saving. Without a validator, as in the tagger's window, any input is
    // acceptable.
    if (auto* year = static_cast<QLineEdit*>(Field(etYear).Editor());
        year->isModified() && !year->hasAcceptableInput()) {
        ShowWarningBox(TagCaption(etYear) + '\n' + year->toolTip());
        return false;
    }
    // The chain stops at the first field that was corrected. Giving false lets the user see the
    // new text first; the next attempt then checks the remaining fields.
    if (CorrectCodedLabels(etGenre) || CorrectCodedLabels(etEpoque) || CorrectCodedLabels(etInstruments)) {
        oPages->setCurrentIndex(0);
        return false;
    }
    // This comes last, when the texts are final. It weighs them against the initial values and the
    // last reference picks.
    oStatuses = StatusesAfterEdit(oInitialValue, oQCleanCompare, CleanTexts());
    return true;
}

void TEditOneFilesInfoForm::Fill(TEnumTags fTag, const QString& fValue)
{
    Field(fTag).SetText(fValue);
    // SetText emits no Edited, so the box would otherwise stay unticked.
    Field(fTag).SetTicked(true);
}

void TEditOneFilesInfoForm::SetDiscOneOfOne(bool fTick)
{
    for (const TEnumTags tag : {etCDNumber, etCDCount})
        fTick ? Fill(tag, "1") : Field(tag).SetText("1");
}

// Keys and clicks

void TEditOneFilesInfoForm::OnDoubleClick(QWidget& fWidget, const QString& fHint, std::function<void()> fHandler)
{
    fWidget.setToolTip(fHint);
    fWidget.installEventFilter(this);
    // A widget has one handler: a second call for the same widget replaces the first.
    oDoubleClicks[&fWidget] = std::move(fHandler);
}

bool TEditOneFilesInfoForm::eventFilter(QObject* fWatched, QEvent* fEvent)
{
    // The event is not consumed here, so the widget still gets its double-click.
    if (fEvent->type() == QEvent::MouseButtonDblClick && oDoubleClicks.contains(fWatched))
        oDoubleClicks[fWatched]();
    if (fEvent->type() == QEvent::KeyPress) { // before a memo takes it for a line break
        if (auto* key = static_cast<QKeyEvent*>(fEvent);
            IsEnter(*key) && key->modifiers().testFlag(Qt::ShiftModifier)) {
            accept();
            return true;
        }
    }
    return TFilesInfoForm::eventFilter(fWatched, fEvent);
}

void TEditOneFilesInfoForm::keyPressEvent(QKeyEvent* fEvent)
{
    // Enter without Shift is dropped on purpose: passed on, it could press the dialog's default
    // button.
    if (!IsEnter(*fEvent))
        TFilesInfoForm::keyPressEvent(fEvent);
    else if (fEvent->modifiers().testFlag(Qt::ShiftModifier))
        accept();
}

// Covers

QString TEditOneFilesInfoForm::CoverStartFolder() const
{
    return QFileInfo(TrackFolder()).isDir() ? TrackFolder() : AlbumDirectory;
}

void TEditOneFilesInfoForm::PickCoverPicture()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Import Cover"), CoverStartFolder(),
                                                      TCoverView::tr("Pictures (*.jpg *.jpeg *.png *.bmp)"));
    if (!path.isEmpty())
        LoadCoverFile(path);
}

void TEditOneFilesInfoForm::DownloadCover()
{
    const QString address = QGuiApplication::clipboard()->text().trimmed();
    if (!IsWebAddress(address))
        return ShowInformationBox(tr("First copy the web address of a picture to the clipboard."));

    // The path ends up in the picture field, so the file must outlive this method. The time stamp
    // keeps it apart from earlier downloads.
    const QString path = InternetCacheFolder() + NowTimeStamp() + ".jpg";
    // The hourglass lives only inside this lambda and is gone before any message appears. The
    // steps are chained, so a folder that cannot be made or restricted to its owner prevents the
    // download. A folder needs the execute right to be entered.
    const bool arrived = [&] {
        const auto hourglass = ShowHourglass();
        constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        return QDir().mkpath(InternetCacheFolder()) && QFile::setPermissions(InternetCacheFolder(), ownerOnly) &&
               DownloadPictureAsJpeg(address, path);
    }();
    if (arrived)
        LoadCoverFile(path);
    else
        ShowWarningBox(tr("The cover could not be downloaded:") + '\n' + address + "\n\n" +
                       tr("The address must lead to a picture itself, not to a page that shows it. You may also save "
                          "the picture and use \"Import Cover\"."));
}

void TEditOneFilesInfoForm::LoadCoverFile(const QString& fPath)
{
    const TPictureStream picture = LoadPictureFileToStream(fPath);
    // An unreadable file leaves the present cover and its path untouched.
    if (picture.IsEmpty())
        ShowErrorBox(fPath + '\n' + TDMTrans::strgsCanotRead());
    else
        SetCoverFile(fPath, picture.Bytes);
}

void TEditOneFilesInfoForm::SetCoverFile(const QString& fPath, const QByteArray& fPicture)
{
    Fill(etPictureFileName, fPath);
    Image1->SetPicture(fPicture);
    PickWasChanged = true;
    oPages->setCurrentIndex(1);
}

} // namespace quorlin
