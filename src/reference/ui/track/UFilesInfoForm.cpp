// What the track window does. UFilesInfoLayout.cpp builds its pages.
#include "reference/ui/track/UFilesInfoForm.h"

#include "foundation/UMyNetLib.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "reference/ui/UAudioDataItemsCheckForm.h"
#include "reference/ui/UTextTableClass.h"
#include "reference/ui/track/UFieldEditClass.h"
#include "tagio/UXMLAudioClass.h"

#include <QClipboard>
#include <QTabWidget>
#include <QTimer>

namespace quorlin {

TFilesInfoForm::TFilesInfoForm(QWidget* fOwner, const QString& fCaption, bool fIsEditor)
    : TDialogForm(fOwner, fCaption), Image1(new TCoverView), oPages(new QTabWidget), oCoverButtons(new QHBoxLayout),
      oCoverColumn(new QVBoxLayout), oRawTags(new TTextTable("TbView", tr("All tags"), {tr("Tag"), {}}))
{
    // The layouts and the cover view are made by the initializers, because MakeInfoPage places
    // them. The pages come before everything below that looks up a field.
    oPages->setObjectName("PC");
    oPages->addTab(MakeTagsPage(), tr("Audio Tags"));
    oPages->addTab(MakeInfoPage(),
                   fIsEditor ? tr("Custom Tags && Album Cover") : tr("Custom Tags, File Specifications && Picture"));
    oPages->addTab(oRawTags, tr("All tags"));
    Body().addWidget(oPages, 1);
    HideLowlevel();

    QPushButton* copy = AddButton("ButtCopy", tr("&Copy"), mrNone);
    copy->setAutoDefault(false);
    connect(copy, &QPushButton::clicked, this, &TFilesInfoForm::CopyChosenFields);
    if (!fIsEditor)
        AddButton("ButtYes", tr("&Ok"), mrYes);
    // The path field is found by the object name that MakeFacts gives it, and eventFilter compares
    // the same name. All three places must change together.
    findChild<QWidget*>("EDFilePath")->installEventFilter(this);
    Field(etPictureFileName).Editor()->installEventFilter(this);
    resize(960, 620);
}

void TFilesInfoForm::GetData(const TAudioDataRead& fAudioData)
{
    oFacts = fAudioData;
    // Without a path there is no file behind the record, so the facts are blanked rather than
    // formatted from unset numbers.
    for (const auto& [edit, text] : std::as_const(oFactEdits))
        edit->setText(oFacts.FilePath.isEmpty() ? QString() : text(oFacts));
    for (const TEnumTags tag : AllTags)
        Field(tag).SetText(fAudioData[tag]);
    // Taken from the editors and not from the record, so it must follow the loop that fills them.
    oInitialValue = CleanTexts();
}

void TFilesInfoForm::SetData(TAudioDataWrite& fAudioData) const
{
    // Copies only the facts that GetData kept; the tags come from the editors below.
    static_cast<TAudioFacts&>(fAudioData) = oFacts;
    for (const TEnumTags tag : AllTags) {
        const QString text = Field(tag).Text();
        // A lone 0 in a number field means no number: "0" is given back as blank, while "10" stays
        // "10".
        fAudioData[tag] = NumberTags.Contains(tag) && text == u"0" ? QString() : text;
    }
    fAudioData.RemoveCover = PickWasChanged;
}

TCleanTexts TFilesInfoForm::CleanTexts() const
{
    TCleanTexts texts;
    // Slot by slot in the order of CleanSearchTags, so a text is matched to its tag by position
    // alone.
    std::ranges::transform(CleanSearchTags, texts.begin(), [this](TEnumTags fTag) { return Field(fTag).Text(); });
    return texts;
}

QString TFilesInfoForm::TrackFolder() const
{
    return ExtractFilePath(oFacts.FilePath);
}

void TFilesInfoForm::ShowLowLevel(const TRawTagListing& fListing)
{
    // The listing's model is the index into this table, so the order here has to follow the values
    // of that enumeration.
    constexpr const char* models[] = {"", "*.m4a, *.mp4 (mpeg)", "*.mp3, *.aif, *.aiff, *.wav (id3v2)", "*.wma (asf)",
                                      "*.flac, *.ape (vorbis)"};
    QList<QVariantList> rows;
    for (const auto& [label, value] : fListing.Tags)
        rows.append({label, value});
    oRawTags->Model().setHeaderData(1, Qt::Horizontal, models[fListing.Model]);
    oRawTags->SetRows(rows);
    oPages->setTabVisible(oPages->indexOf(oRawTags), true);
}

void TFilesInfoForm::HideLowlevel()
{
    oPages->setTabVisible(oPages->indexOf(oRawTags), false);
}

void TFilesInfoForm::ShowTagsAndCoverOf(const QString& fPath)
{
    const auto file = TAudioFile::ForFile(fPath);
    // When no audio file object is made for the path, empty bytes are set, which keeps the cover
    // of an earlier file from staying.
    Image1->SetPicture(file ? file->ReadCoverGraphic().Bytes : QByteArray());
    ShowLowLevel(
        {.Model = TAudioFile::DefineTaggingModel(fPath), .Tags = file ? file->ListAllTags() : QList<TRawTag>()});
}

void TFilesInfoForm::showEvent(QShowEvent* fEvent)
{
    // A spontaneous event comes from the window system, as when a minimized window is restored.
    // Preparing again then would jump to the first page and forget that the cover was changed.
    if (!fEvent->spontaneous())
        PrepareToShow();
    TDialogForm::showEvent(fEvent);
}

void TFilesInfoForm::PrepareToShow()
{
    LoadCoverPicture();
    PickWasChanged = false;
    ShowCustomLabels();
    oPages->setCurrentIndex(0);
    Field(etTitle).Editor()->setFocus();
}

void TFilesInfoForm::done(int fResult)
{
    // The fields are left filled on purpose of the callers: EditOneFile and EditManyFiles read
    // them with SetData after the window has closed. Only the cover and the raw tags page go.
    TDialogForm::done(fResult);
    Image1->Clear();
    HideLowlevel();
}

void TFilesInfoForm::ShowCustomLabels()
{
    for (const TEnumTags tag : CustomTags) {
        LabelOf(tag).setText(TagCaption(tag));
        Field(tag).Editor()->setAccessibleName(TagCaption(tag));
    }
}

void TFilesInfoForm::LoadCoverPicture()
{
    const QString name = Field(etPictureFileName).Text();
    // A picture that is already there, such as the embedded cover, wins over the one that the
    // field names.
    if (!Image1->IsEmpty())
        return;
    if (!IsWebAddress(name))
        return Image1->SetPicture(LoadPictureFileToStream(name).Bytes);

    // The window comes up first. By the time that the picture is here, it may show another track.
    QTimer::singleShot(0, this, [self = QPointer(this), name] {
        // The timer's context object covers only the time before this call. The checks after it
        // cover what can happen during the download: the window destroyed or closed, another
        // picture set, or another name in the field.
        const QImage picture = DownloadPictureViaCache(name);
        if (self && self->isVisible() && self->Image1->IsEmpty() && self->Field(etPictureFileName).Text() == name)
            self->Image1->SetPicture(picture);
    });
}

/// Entering one of the two path fields copies the path.
bool TFilesInfoForm::eventFilter(QObject* fWatched, QEvent* fEvent)
{
    auto* edit = qobject_cast<QLineEdit*>(fWatched);
    const bool isPath = edit && (edit == Field(etPictureFileName).Editor() || edit->objectName() == u"EDFilePath");
    // The reasons up to Backtab are mouse, Tab and Backtab. Coming back from another program has a
    // higher value, so it does not overwrite what was copied there. The event type is tested
    // before the cast, which is valid for focus events only.
    if (isPath && fEvent->type() == QEvent::FocusIn && !edit->text().isEmpty() &&
        static_cast<QFocusEvent*>(fEvent)->reason() <= Qt::BacktabFocusReason) {
        QGuiApplication::clipboard()->setText(edit->text());
        QTimer::singleShot(0, edit, &QLineEdit::selectAll); // behind the click, which would deselect it
    }
    return TDialogForm::eventFilter(fWatched, fEvent);
}

void TFilesInfoForm::CopyChosenFields()
{
    qint64 checks = oLastChecks;
    // The dialog works on a copy of the last choices, which is stored only when fields come back;
    // a cancelled dialog leaves the remembered ones as they were.
    if (const auto fields = TAudioDataItemsCheckForm::CopyEditDataColumnsChoices(this, checks)) {
        oLastChecks = checks;
        WriteDataToClipboard(*fields);
    }
}

void TFilesInfoForm::WriteDataToClipboard(TSetEnumTags fFields) const
{
    TAudioDataWrite record;
    for (const TEnumTags tag : fFields)
        record[tag] = Field(tag).Text();
    QGuiApplication::clipboard()->setText(ToEditorLineBreaks(TXMLAudio::TracksToXML({record})));
}

TSetEnumTags TFilesInfoForm::ReadDataFromClipboard()
{
    TXMLAudio document;
    document.LoadFromClipBoard();
    TSetEnumTags filled;
    for (const TAudioDataWrite& track : document.Tracks()) {
        for (const TEnumTags tag : AllTags) {
            // Blank values leave a field alone. With several tracks the last filled value wins:
            // titles "A" and "B" leave "B" in the field.
            if (!track[tag].trimmed().isEmpty()) {
                Field(tag).SetText(track[tag]);
                filled.Include(tag);
            }
        }
    }
    return filled;
}

} // namespace quorlin
