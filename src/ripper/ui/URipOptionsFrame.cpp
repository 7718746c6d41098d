/*
 * Edits the options of a rip and gives them back as a TRipOptions built afresh from the widgets at
 * each call. The file pattern is the exception: its symbols live in oPattern, while the read-only
 * field shows their readable text. Ticking the compilation box replaces the pattern in
 * OptionsForThisDisc, not in Options, so what is stored keeps the user's own pattern. A change of
 * format refills the list of qualities, and a change of pattern or of the compilation box redraws
 * the pattern field.
 */
#include "ripper/ui/URipOptionsFrame.h"

#include "foundation/UMessageService.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/UShellPickForm.h"
#include "platform/desktop/ULanguage.h"
#include "platform/desktop/UProcesses.h"
#include "ripper/USymbolsClass.h"
#include "ripper/ui/UFilePaternForm.h"

#include <QFormLayout>
#include <QToolButton>

namespace quorlin {

namespace {

// The row has no parent yet; the form layout that takes it gives it one, and the row in turn owns
// the widgets put in its layout.
QWidget* InARow(std::initializer_list<QWidget*> fWidgets)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    for (QWidget* widget : fWidgets)
        layout->addWidget(widget);
    return row;
}

// Returns the widget in its own type, so that the constructor can name it within the initializer
// list.
template <typename TWidget>
TWidget* Named(TWidget* fWidget, const char* fName, const QString& fAccessibleName = {})
{
    fWidget->setObjectName(fName);
    fWidget->setAccessibleName(fAccessibleName);
    return fWidget;
}

} // namespace

TRipOptionsFrame::TRipOptionsFrame(const TRipOptions& fOptions)
    : oPattern(fOptions.FilePattern),
      EDBase(Named(new QLineEdit(fOptions.TargetDirectory), "EDBase", tr("Music folder"))),
      EDcalcNameString(Named(new QLineEdit, "EDcalcNameString", tr("Pattern:"))),
      CBCompilation(Named(new QCheckBox(tr("Is it a compilation?")), "CBCompilation")),
      CBFilesCheck(Named(new QCheckBox(tr("Check file names before ripping ?")), "CBFilesCheck")),
      CBEmbed(Named(new QCheckBox(tr("Embed CD cover")), "CBEmbed")),
      LAudioFormats(Named(new QComboBox, "LAudioFormats", tr("Audio format"))),
      LAudioFormatDetails(Named(new QComboBox, "LAudioFormatDetails", tr("Quality"))),
      RGDuplicate(Named(new QComboBox, "RGDuplicate", tr("Action to take if a duplicate file exists")))
{
    // The items must stand in the order of TenumAudioSource, as the index is cast to and from it.
    // The entries of RGDuplicate are tied to TenumDuplicateAction in the same way.
    LAudioFormats->addItems({"Flac", "Mp3", "Wav"});
    LAudioFormats->setCurrentIndex(fOptions.Encoding.Format);
    RGDuplicate->addItems({tr("Create a new file (safest but more disk space usage)"),
                           tr("Overwrite existing file (not as safe)"), tr("Skip action")});
    RGDuplicate->setCurrentIndex(fOptions.ActionForCopy);
    CBEmbed->setChecked(fOptions.EmbedAlbumCover);
    LAudioFormatDetails->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* form = new QFormLayout(this);
    form->addRow(tr("Music folder"), CreateFolderRow());
    form->addRow(tr("Pattern:"), CreatePatternRow());
    form->addRow({}, InARow({CBCompilation, CBFilesCheck}));
    form->addRow(tr("Audio format"), InARow({LAudioFormats, LAudioFormatDetails}));
    form->addRow({}, CBEmbed);
    form->addRow(new QLabel(tr("Action to take if a duplicate file exists")));
    form->addRow(RGDuplicate);

    // Fills the qualities with the stored choice before the format's signal is connected. The
    // handler passes 0, so an earlier connection would let setting the stored format go through a
    // needless reset.
    ShowQualities(fOptions.Encoding.Quality);
    connect(LAudioFormats, &QComboBox::currentIndexChanged, this, [this] { ShowQualities(0); });
    connect(CBCompilation, &QCheckBox::toggled, this, &TRipOptionsFrame::ShowPattern);
    OnLanguageChange(this, [this] { ShowPattern(); });
}

QWidget* TRipOptionsFrame::CreateFolderRow()
{
    const auto pick = [this] {
        // An empty result keeps the folder already entered.
        if (const QString folder = TShellPickForm::PickDirectory(this, EDBase->text()); !folder.isEmpty())
            EDBase->setText(folder);
    };
    QAction* explore = AddCommand(this, {"ButtExplore", tr("Explore music folder"), "system-file-manager"},
                                  [this] { ExploreFolder(); });
    return InARow(
        {EDBase,
         CommandButton(AddCommand(this, {"ButtPickDir", tr("Pick music folder"), "document-open-folder"}, pick),
                       Qt::ToolButtonIconOnly),
         CommandButton(explore, Qt::ToolButtonIconOnly)});
}

QWidget* TRipOptionsFrame::CreatePatternRow()
{
    EDcalcNameString->setReadOnly(true);
    // The field is read-only, so a double click on it is caught in eventFilter and opens the
    // pattern form instead.
    EDcalcNameString->installEventFilter(this);
    QAction* change =
        AddCommand(this, {"ButtFilePattern", tr("Change file pattern"), "document-edit"}, [this] { ChangePattern(); });
    // The pattern needs the width more than the button needs its caption.
    return InARow({EDcalcNameString, CommandButton(change, Qt::ToolButtonIconOnly)});
}

bool TRipOptionsFrame::eventFilter(QObject* fWatched, QEvent* fEvent)
{
    if (fWatched == EDcalcNameString && fEvent->type() == QEvent::MouseButtonDblClick) {
        ChangePattern();
        // True ends the event here; otherwise the line edit would go on to select a word.
        return true;
    }
    return QWidget::eventFilter(fWatched, fEvent);
}

TRipOptions TRipOptionsFrame::Options() const
{
    // A combo box without entries has index -1, which max turns into quality 0; an index of 2
    // stays 2.
    return {{static_cast<TenumAudioSource>(LAudioFormats->currentIndex()),
             std::max(LAudioFormatDetails->currentIndex(), 0)},
            oPattern,
            EDBase->text(),
            static_cast<TenumDuplicateAction>(RGDuplicate->currentIndex()),
            CBEmbed->isChecked()};
}

TRipOptions TRipOptionsFrame::OptionsForThisDisc() const
{
    // Works on a copy, so clearing the compilation box brings back the pattern in oPattern.
    TRipOptions options = Options();
    if (CBCompilation->isChecked())
        options.FilePattern = TFilePatternCalculator::DefaultPatternCompilation;
    return options;
}

bool TRipOptionsFrame::ChecksFileNames() const
{
    return CBFilesCheck->isChecked();
}

void TRipOptionsFrame::ShowQualities(int fQuality)
{
    // Indexed by the format, so the hints must keep the order of the entries in LAudioFormats.
    const QString hints[] = {
        tr("Flac - The best for HIFI rendition: Lossless, compressed but might not be compatible with your digital portable player or other jukeboxes"),
        tr("Mp3 - Good compression, accepted everywhere BUT the music quality is less than of a CD"),
        tr("Wav - Not compressed, CD quality, but few programs read its tags")};
    const TenumAudioSource format = Options().Encoding.Format;
    LAudioFormats->setToolTip(hints[format]);
    LAudioFormats->setStatusTip(hints[format]);
    // The entries of the former format must go first, since addItems appends. An index belongs to
    // one format's list, which is why a change of format starts again at 0 rather than carrying
    // over, say, entry 3.
    LAudioFormatDetails->clear();
    LAudioFormatDetails->addItems(QualityChoices(format));
    LAudioFormatDetails->setCurrentIndex(fQuality);
    LAudioFormatDetails->setVisible(format != easwav);
}

void TRipOptionsFrame::ShowPattern()
{
    const QString pattern = OptionsForThisDisc().FilePattern;
    EDcalcNameString->setText(TFilePatternCalculator::FromSymbolToText(pattern));
    // setText leaves the cursor at the end, which would scroll a long pattern so that its
    // beginning is hidden.
    EDcalcNameString->setCursorPosition(0);
    // The line break makes the tooltip rich text, so both parts are escaped lest a character such
    // as < be read as markup.
    EDcalcNameString->setToolTip(EDcalcNameString->text().toHtmlEscaped() + "<br>" + pattern.toHtmlEscaped());
}

void TRipOptionsFrame::ChangePattern()
{
    // Starts from the user's own pattern, even while the field shows the one for compilations.
    TFilePaternForm form(this, oPattern);
    if (form.ShowModal() != mrYes || form.GetSymbol().isEmpty())
        return;
    // Must be set before the box is cleared, because that may run ShowPattern at once through
    // toggled. The box has to be cleared, or the compilation pattern would still hide the new one.
    // If it was clear already no signal comes, hence the explicit ShowPattern.
    oPattern = form.GetSymbol();
    CBCompilation->setChecked(false);
    ShowPattern();
}

void TRipOptionsFrame::ExploreFolder()
{
    if (EDBase->text().trimmed().isEmpty())
        ShowErrorBox(tr("The target directory field is blank"));
    else if (!OpenFolderIfExists(EDBase->text()))
        ShowErrorBox(EDBase->text() + '\n' + tr("The path does not exist"));
}

} // namespace quorlin
