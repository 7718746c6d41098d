/*
 * Provides the pages on which the parts of TFormatChoices are edited. GetData puts the choices
 * into the controls, SetData reads them back, and Changed tells the owner that it should read
 * again. The choices live in the controls alone, with no copy in the page. In the grids the number
 * of the chosen row is itself the stored value, so the order of the rows must match the lists they
 * are built from.
 */
#include "reference/ui/format/UFormatPages.h"

#include "foundation/UDMTransQuorlin.h"
#include "reference/ui/format/UPartOrderListClass.h"
#include "reference/ui/format/URadioGroupClass.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

namespace quorlin {

namespace {

// Not translated, so each language is named in its own words. The order must be that of
// FormatLanguages, because KeyGrid puts one sample per language under these titles.
const QStringList LanguageNames{"English", "Français", "Deutsch", "Italiano"};

// A grid without a current row gives -1, which counts as the first row.
int ChosenRow(const QTreeWidget* fGrid)
{
    return std::max(fGrid->currentIndex().row(), 0);
}

void ChooseRow(QTreeWidget* fGrid, int fRow)
{
    // A row that does not exist gives a null item and leaves no current row; ChosenRow then reads
    // 0.
    fGrid->setCurrentItem(fGrid->topLevelItem(fRow));
}

QLabel* Note(const QString& fText)
{
    auto* note = new QLabel(fText);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignTop);
    return note;
}

} // namespace

QTreeWidget* TFormatPage::ChoiceGrid(const QString& fName, const QStringList& fCaptions,
                                     const QList<QStringList>& fRows)
{
    auto* grid = new QTreeWidget;
    grid->setObjectName(fName);
    grid->setAccessibleName(fCaptions.join(", "));
    grid->setHeaderLabels(fCaptions);
    grid->setRootIsDecorated(false);
    grid->setAllColumnsShowFocus(true);
    // The hint sits on the last cell. It asks for a width of 160 there, and its height raises the
    // whole row, since a row is as high as its tallest cell. Each row needs at least one text.
    for (const QStringList& row : fRows)
        (new QTreeWidgetItem(grid, row))->setSizeHint(row.size() - 1, {160, fontMetrics().height() + 8});
    grid->header()->setMinimumSectionSize(96);
    grid->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // This signal comes for a row set by code as well as by the user, so GetData raises Changed
    // too.
    connect(grid, &QTreeWidget::currentItemChanged, this, &TFormatPage::Changed);
    return grid;
}

// Language, order and more

TLanguagePage::TLanguagePage()
    : oOrder(new TPartOrderList),
      oLanguage(new TRadioGroup("GRidLAnguage", tr("Language"), LanguageNames, Qt::Horizontal)),
      oNickname(new TRadioGroup("RGNickname", tr("Nickname enclosed in"), {"'...'", "\"...\"", "(...)", "[...]"},
                                Qt::Horizontal)),
      oPerformerFormat(new TRadioGroup("RGAAFormat", tr("Album Artists format"),
                                       {tr("Last name, First name [Role]"), tr("First name Last name [Role]")})),
      oReplacesAmpersand(new QCheckBox(tr("Replace \"&&\" by the word \"and\" or \"et\" or \"und\" or \"e\""))),
      oComposerDelimiter(DelimiterList("CBDelimComposer", {",", ":", ";", ">"})),
      oPerformerDelimiter(DelimiterList("CBDelimPerformers", {";", ":", ",", ">"}))
{
    auto* order = new QGroupBox(tr("Order"));
    auto* orderLayout = new QVBoxLayout(order);
    orderLayout->addWidget(oOrder, 1);
    orderLayout->addWidget(Note(tr("Check to show a field\nin the compositions")));
    // Shows the list's tool tip as lasting text, so the hint is worded in one place.
    orderLayout->addWidget(Note(oOrder->toolTip()));

    auto* delimiters = new QGroupBox(tr("Delimiters"));
    auto* delimitersLayout = new QFormLayout(delimiters);
    delimitersLayout->addRow(TDMTransQuorlin::strgscomposers(), oComposerDelimiter);
    delimitersLayout->addRow(tr("Performers"), oPerformerDelimiter);
    oReplacesAmpersand->setObjectName("CKInstrument");

    auto* layout = new QGridLayout(this);
    // The order box spans five rows. The last of them holds nothing else and takes the spare
    // height, which keeps the boxes on the right at their natural size.
    layout->addWidget(order, 0, 0, 5, 1);
    layout->addWidget(oLanguage, 0, 1, 1, 2);
    layout->addWidget(oNickname, 1, 1, 1, 2);
    layout->addWidget(oReplacesAmpersand, 2, 1, 1, 2);
    layout->addWidget(delimiters, 3, 1);
    layout->addWidget(oPerformerFormat, 3, 2);
    layout->setRowStretch(4, 1);
    layout->setColumnStretch(2, 1);

    connect(oOrder, &TPartOrderList::Changed, this, &TFormatPage::Changed);
    // Unlike toggled, clicked is not raised by setChecked, so filling the page in GetData does not
    // report a change here.
    connect(oReplacesAmpersand, &QCheckBox::clicked, this, &TFormatPage::Changed);
    for (const TRadioGroup* group : {oLanguage, oNickname, oPerformerFormat})
        connect(group, &TRadioGroup::Changed, this, &TFormatPage::Changed);
}

// The suggestions are only a help, as the field takes any text. It is connected after they are
// added, so the first one landing in the field reports nothing.
QComboBox* TLanguagePage::DelimiterList(const QString& fName, const QStringList& fSuggestions)
{
    auto* list = new QComboBox;
    list->setObjectName(fName);
    list->setEditable(true);
    list->setMinimumContentsLength(4);
    list->addItems(fSuggestions);
    connect(list, &QComboBox::editTextChanged, this, &TFormatPage::Changed);
    return list;
}

void TLanguagePage::GetData(const TFormatChoices& fChoices)
{
    // Order holds the parts in sequence, Shown those of them that are ticked.
    oOrder->SetParts(fChoices.Order, fChoices.Shown);
    oLanguage->SetItemIndex(fChoices.Language);
    oNickname->SetItemIndex(fChoices.Nickname);
    oPerformerFormat->SetItemIndex(fChoices.FirstNameFirst ? 1 : 0);
    oReplacesAmpersand->setChecked(fChoices.ReplacesAmpersand);
    oComposerDelimiter->setEditText(fChoices.ComposerDelimiter);
    oPerformerDelimiter->setEditText(fChoices.PerformerDelimiter);
}

// The counterpart of GetData. A choice that is loaded there but not stored here would fall back to
// its default at the next change, because the form collects the pages into fresh choices.
void TLanguagePage::SetData(TFormatChoices& fChoices) const
{
    fChoices.Order = oOrder->Order();
    fChoices.Shown = oOrder->Ticked();
    fChoices.Language = oLanguage->ItemIndex();
    fChoices.Nickname = oNickname->ItemIndex();
    fChoices.FirstNameFirst = oPerformerFormat->ItemIndex() == 1;
    fChoices.ReplacesAmpersand = oReplacesAmpersand->isChecked();
    fChoices.ComposerDelimiter = oComposerDelimiter->currentText();
    fChoices.PerformerDelimiter = oPerformerDelimiter->currentText();
}

QStringList TLanguagePage::Summary() const
{
    QStringList parts;
    // Goes by the list from top to bottom, so the summary shows the order as well as the ticks.
    for (int index = 0; index < oOrder->count(); ++index)
        parts.append(oOrder->item(index)->text() + (oOrder->IsChecked(index) ? " (True)" : " (False)"));
    return {oLanguage->title() + ": " + oLanguage->ItemText(), tr("Order") + ": " + parts.join(", ")};
}

// Notes and tonality

TTonalityPage::TTonalityPage() : oMajor(KeyGrid("GridMajor", "<TEf-M>")), oMinor(KeyGrid("GridMinor", "<TF#-m>"))
{
    auto* pages = new QTabWidget;
    pages->addTab(oMajor, tr("E♭ && Major"));
    pages->addTab(oMinor, tr("F♯ && Minor"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addWidget(
        Note(tr("Choose the row that shows a key the way you want it. One choice holds for major and minor "
                "keys, in whichever language the titles are.")));
    // The two grids follow each other. This does not go round in circles, because choosing the row
    // that is already current raises no signal.
    connect(oMajor, &QTreeWidget::currentItemChanged, this, [this] { ChooseRow(oMinor, ChosenRow(oMajor)); });
    connect(oMinor, &QTreeWidget::currentItemChanged, this, [this] { ChooseRow(oMajor, ChosenRow(oMinor)); });
    // Slots run in the order they were connected, so this Changed comes after oMajor, which
    // SetData reads, has taken over the row.
    connect(oMinor, &QTreeWidget::currentItemChanged, this, &TFormatPage::Changed);
}

QTreeWidget* TTonalityPage::KeyGrid(const QString& fName, const QString& fCodedKey)
{
    // One text for each of KeyStyles, in the same order; a seventh style would read past the end.
    const QString descriptions[] = {tr("Full words"),
                                    tr("Abrev. with 1 dash"),
                                    tr("Abrev. with 2 dashes"),
                                    tr("Symbol ♭abrev. 1 space"),
                                    tr("Symbol ♭1 dash full word"),
                                    tr("Symbol ♭abrev. with dashes")};
    QList<QStringList> rows;
    // A formatter of its own, so making the samples leaves the settings being edited alone.
    TCompositionFormater formatter;
    for (const TRSettingsTonality& style : KeyStyles) {
        formatter.Settings.Tonality = style;
        QStringList samples;
        for (const QString& language : FormatLanguages) {
            formatter.Language = language;
            formatter.SetRawInput(fCodedKey);
            // The trailing blanks keep the columns apart, as they are only as wide as their
            // contents.
            samples.append(formatter.GetTopic('T') + "   ");
        }
        // The size is read before the row is appended, so it is the index of the row being made: 0
        // for the first style.
        rows.append(samples << descriptions[rows.size()]);
    }
    return ChoiceGrid(fName, LanguageNames + QStringList(tr("Notes")), rows);
}

void TTonalityPage::GetData(const TFormatChoices& fChoices)
{
    // Setting one grid is enough, since oMinor follows through its connection.
    ChooseRow(oMajor, fChoices.KeyStyle);
}

void TTonalityPage::SetData(TFormatChoices& fChoices) const
{
    fChoices.KeyStyle = ChosenRow(oMajor);
}

// Numbers

TNumberPage::TNumberPage(TNumberChoice TFormatChoices::*fNumber) : oNumber(fNumber), oHowMany(new QSpinBox)
{
    struct TKind
    {
        QString Name;
        QChar Letter;
        const QStringList& Symbols;
        QString Help;
        int Widest;
    };
    // A pointer that is neither Catalog nor Opus is taken as Rank. The last value is the largest
    // number of digits that the advice covers.
    const TKind kind =
        fNumber == &TFormatChoices::Catalog ? TKind{"Catalog", 'C', CatalogSymbols, tr("When a catalog ranges"), 4}
        : fNumber == &TFormatChoices::Opus  ? TKind{"Opus", 'O', OpusSymbols, tr("When Opus ranges"), 3}
                                            : TKind{"Rank", 'R', RankSymbols, tr("When the ranking number ranges"), 3};
    oCaption = CompositionPartCaption(kind.Letter);

    QList<QStringList> rows;
    // One row for each symbol in list order, so that the row can be stored as the symbol's index.
    for (const QString& symbol : kind.Symbols)
        rows.append({symbol, DescriptionOf(symbol)});
    oSymbols = ChoiceGrid("Grid" + kind.Name, {tr("Symbol"), tr("Description")}, rows);

    oFiller = new TRadioGroup("RGLeading" + kind.Name, tr("Character"), {tr("Blank space"), "0"}, Qt::Horizontal);
    oHowMany->setObjectName("EDHowMany" + kind.Name);
    // Four is also the widest number in the advice, that for catalogs.
    oHowMany->setRange(0, 4);
    auto* leading = new QGroupBox(tr("Leading characters"));
    auto* leadingLayout = new QFormLayout(leading);
    leadingLayout->addRow(oFiller);
    leadingLayout->addRow(tr("How many:"), oHowMany);
    auto* help = new QGroupBox(kind.Help);
    (new QVBoxLayout(help))->addWidget(Note(Advice(kind.Widest)));

    auto* layout = new QGridLayout(this);
    layout->addWidget(oSymbols, 0, 0, 2, 1);
    layout->addWidget(leading, 0, 1);
    layout->addWidget(help, 1, 1);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    connect(oFiller, &TRadioGroup::Changed, this, &TFormatPage::Changed);
    connect(oHowMany, &QSpinBox::valueChanged, this, &TFormatPage::Changed);
}

// A "_" at the end of a symbol stands for a blank. For a catalog or opus, a symbol ending in "._"
// is described as followed by a "." and a blank space; for a rank, only the blank is mentioned. It
// reads oNumber, which is set before the constructor's body calls this.
QString TNumberPage::DescriptionOf(const QString& fSymbol) const
{
    const bool hasBlank = fSymbol.endsWith('_');
    if (oNumber == &TFormatChoices::Rank)
        return hasBlank ? tr("symbol followed by blank space") : tr("no separator");
    if (fSymbol.contains('.'))
        return hasBlank ? tr("followed by a \".\" and a blank space") : tr("followed by a \".\"");
    return hasBlank ? tr("followed by a blank space") : tr("no separator");
}

QString TNumberPage::Advice(int fWidest)
{
    QStringList lines;
    for (int width = 1; width <= fWidest; ++width) {
        // Width 1 gives "0-9". Width 3 gives "1" and two zeros, a dash and three nines, so
        // "100-999", with the advice to set 3 and the sample "007".
        const QString range = (width == 1 ? "0" : '1' + QString(width - 1, '0')) + '-' + QString(width, '9');
        lines.append(tr("%1: Set \"How many\" to %2, as in %3")
                         .arg(range, width == 1 ? tr("0 or 1") : QString::number(width),
                              QString("7").rightJustified(width, '0')));
    }
    return lines.join('\n') + "\n\n" + tr("Numbers of one width sort in their true order.");
}

void TNumberPage::GetData(const TFormatChoices& fChoices)
{
    // The pointer to member picks this page's number out of the three in the choices.
    const TNumberChoice& number = fChoices.*oNumber;
    ChooseRow(oSymbols, number.Symbol);
    oFiller->SetItemIndex(number.FillsWithZeros ? 1 : 0);
    oHowMany->setValue(number.HowMany);
}

void TNumberPage::SetData(TFormatChoices& fChoices) const
{
    // The values stand in the order of TNumberChoice's members: the symbol's row, how many
    // characters, and whether they are zeros.
    fChoices.*oNumber = {ChosenRow(oSymbols), oHowMany->value(), oFiller->ItemIndex() == 1};
}

QStringList TNumberPage::Summary() const
{
    // There is a row even when none is current, because ChosenRow then gives 0.
    const QTreeWidgetItem* row = oSymbols->topLevelItem(ChosenRow(oSymbols));
    // All texts go in with one call of arg, which replaces the places in a single pass, so a "%"
    // followed by a digit in a symbol or caption is left as it is.
    return {QString("%1: %2 (%3), %4 \"%5\", %6 %7")
                .arg(oCaption, row->text(0), row->text(1), tr("Leading characters"), oFiller->ItemText(),
                     tr("How many:"), oHowMany->text())};
}

} // namespace quorlin
