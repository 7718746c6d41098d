/*
 * Keeps one formatter in step with the pages of controls and shows what it makes of a sample work.
 * GetData carries the formatter's settings into the pages, and SetData carries the pages back and
 * formats the sample again, which happens at each change. Settings come from the XML file or from
 * a named preset, and Proceed writes them to the file.
 */
#include "reference/ui/format/UCleanCompoSettingForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMyText.h"
#include "reference/ui/format/UFormatPages.h"
#include "reference/ui/format/UPresetForms.h"

#include <QFormLayout>
#include <QScopedValueRollback>
#include <QTabWidget>

namespace quorlin {

namespace {

// The title is what the list shows; the coded text, a letter and its value in each pair of angle
// brackets, is what the formatter gets.
constexpr std::pair<const char*, const char*> Samples[] = {
    {"Beethoven: Symphony No. 3, Eroica", "<NSymphony><R3><TEf-M><O55><KEroica><Y1804>"},
    {"Bach: Concerto for oboe and violin", "<NConcerto><IOboe&Violin><CBWV~1060><TC-m>"},
    {"Mozart: Piano Sonata No. 11", "<NSonata><IPiano><R11><CK~331><TA-M><Y1783>"},
    {"Schubert: Trout Quintet", "<NQuintet><IPiano&Strings><CD~667><O114><TA-M><KTrout><Y1819>"},
    {"Brahms: Clarinet Trio", "<NTrio><IClarinet&Cello&Piano><O114><TA-m><Y1891>"},
    {"Haydn: Symphony No. 45, Farewell", "<NSymphony><R45><TF#-m><KFarewell><Y1772>"}};

} // namespace

TCleanCompoSettingForm::TCleanCompoSettingForm(QWidget* fOwner, const QString& fXmlFile, QString fUserSettingFile)
    : TDialogForm(fOwner, tr("Edit Quorlin Clean composition settings & Album Artists (performers) format")),
      oXmlFile(fXmlFile), oUserSettingFile(std::move(fUserSettingFile)), oSample(new QComboBox), oResult(new QLineEdit),
      oName(new QLineEdit)
{
    AddSampleRows();
    AddPages();

    oName->setObjectName("EdName");
    oName->setAccessibleName(TDMTrans::strgsname());
    oName->setReadOnly(true);
    oName->setFocusPolicy(Qt::NoFocus);
    ButtonRow().insertWidget(0, new QLabel(tr("Name:")));
    ButtonRow().insertWidget(1, oName);
    connect(AddButton("ButtPick", TDMTrans::strgsSelect(), mrNone), &QPushButton::clicked, this,
            &TCleanCompoSettingForm::PickUsrSetting);
    connect(AddButton("buttSaveusr", tr("Save as"), mrNone), &QPushButton::clicked, this,
            &TCleanCompoSettingForm::SaveUsrSetting);
    AddButton("ButtYes", tr("Apply"), mrYes);
    AddButton("ButtCancel", TDMTrans::strgsCancel(), mrCancel);

    // Read after the pages are built, because GetData needs them to show the settings.
    oFormator.ReadXMLSettings(fXmlFile);
    oName->setText(oFormator.UsrName);
    GetData();
    oSample->setFocus();
    resize(840, 540);
}

void TCleanCompoSettingForm::AddSampleRows()
{
    oSample->setObjectName("CBSample");
    for (const auto& [title, coded] : Samples)
        oSample->addItem(title, coded);
    // Connected after the list is filled, since adding the first item changes the current index
    // and SetData would run before there are pages.
    connect(oSample, &QComboBox::currentIndexChanged, this, &TCleanCompoSettingForm::SetData);

    oResult->setObjectName("LbTest");
    oResult->setReadOnly(true);
    QFont strong = oResult->font();
    strong.setBold(true);
    oResult->setFont(strong);

    auto* rows = new QFormLayout;
    rows->addRow(tr("Example"), oSample);
    rows->addRow(tr("Result"), oResult);
    Body().addLayout(rows);
}

void TCleanCompoSettingForm::AddPages()
{
    auto* tabs = new QTabWidget;
    tabs->setObjectName("PC");
    const auto add = [&](TFormatPage* fPage, const QString& fCaption) {
        // The tab widget takes ownership of the page; oPages only refers to it, in the order in
        // which the summaries are joined.
        tabs->addTab(oPages.emplace_back(fPage), fCaption);
        connect(fPage, &TFormatPage::Changed, this, &TCleanCompoSettingForm::SetData);
    };
    add(new TLanguagePage, tr("Language, Order && More"));
    add(new TTonalityPage, tr("Notes && Tonality"));
    // One page class serves three numbers; the pointer to member tells it which of them to edit.
    for (const auto number : {&TFormatChoices::Catalog, &TFormatChoices::Opus, &TFormatChoices::Rank}) {
        auto* page = new TNumberPage(number);
        add(page, page->Caption());
    }
    Body().addWidget(tabs, 1);
}

void TCleanCompoSettingForm::GetData()
{
    {
        // Filling the controls raises Changed. Without the flag, SetData would build a format from
        // a mix of new and old controls. The block ends before the call of SetData below, which
        // would otherwise return at once.
        const QScopedValueRollback loading(oLoading, true);
        const TFormatChoices choices = TFormatChoices::Of(oFormator);
        for (TFormatPage* page : std::as_const(oPages))
            page->GetData(choices);
    }
    SetData();
}

void TCleanCompoSettingForm::SetData()
{
    if (oLoading)
        return;
    // Starts from fresh choices, so whatever no page fills in keeps its default and not the
    // formatter's present value.
    TFormatChoices choices;
    for (const TFormatPage* page : std::as_const(oPages))
        page->SetData(choices);
    choices.ApplyTo(oFormator);
    oFormator.SetRawInput(oSample->currentData().toString());
    oResult->setText(oFormator.Format());
    // Shows the beginning of a result that is too long for the field.
    oResult->setCursorPosition(0);
}

// The database is connected on the first save or pick and not with the form, so editing without
// presets does not need it.
bool TCleanCompoSettingForm::OpenPresets()
{
    if (!oActions.DBobj.Connected() && !oActions.CreateDatabaseAndConnect(oUserSettingFile))
        return false; // which has been shown
    if (oUsrSettings.CreateTable())
        return true;
    ShowErrorBox(oUserSettingFile + '\n' + oUsrSettings.LastError());
    return false;
}

void TCleanCompoSettingForm::SaveUsrSetting()
{
    if (!OpenPresets())
        return;
    QStringList summary;
    for (const TFormatPage* page : std::as_const(oPages))
        summary += page->Summary();
    // The XML can be taken straight from the formatter, because each change on a page has already
    // gone through SetData.
    TSaveQCleansettingsForm form(this, oUsrSettings, {{}, summary.join(CRLF), oFormator.WriteXMLSettingsToStream()});
    if (form.ShowModal() == mrYes)
        oName->setText(form.CLabel());
}

void TCleanCompoSettingForm::PickUsrSetting()
{
    if (!OpenPresets())
        return;
    TQCleanUserSettingsViewForm form(this, oUsrSettings);
    // Cancel and a form without a current preset both end up as nothing.
    const auto preset = form.ShowModal() == mrYes ? form.Current() : std::nullopt;
    if (!preset)
        return;
    // Returns before the name and the pages are touched, so they still show the settings from
    // before the pick.
    if (!oFormator.ReadXMLSettingsFromStream(preset->XML))
        return ShowErrorBox(tr("The settings \"%1\" are damaged.").arg(preset->Label));
    oName->setText(preset->Label);
    GetData();
}

bool TCleanCompoSettingForm::Proceed()
{
    // Takes the controls over once more, so that the file gets what the form shows.
    SetData();
    oFormator.UsrName = oName->text().trimmed();
    if (oFormator.WriteXMLSettings())
        return true;
    ShowErrorBox(tr("The settings cannot be saved in %1").arg(oXmlFile));
    return false;
}

} // namespace quorlin
