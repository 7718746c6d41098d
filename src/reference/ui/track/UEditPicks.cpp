// The edit windows' picks from the reference data, the library and the flavor's lists.
#include "reference/ui/track/UEditOneFilesInfoForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMessageService.h"
#include "foundation/ui/UCheckListForm.h"
#include "foundation/ui/UPickGridForm.h"
#include "foundation/ui/UQuorlinMessages.h"
#include "library/ui/UTreePickForms.h"
#include "platform/desktop/ULanguage.h"
#include "reference/UCompositionFormaterClass.h"
#include "reference/ui/track/UFieldEditClass.h"

namespace quorlin {

namespace {

const QStringList PickFields{"RecId", "NDX", "Value1", "Value2", "Value3", "Value4"};
// These are positions in PickFields, where RecId is 0, so both lists must change together. Value4
// has no name here because it is never shown as a column.
enum TPickField { NDX = 1, Value1, Value2, Value3 };

QString RequestLanguage()
{
    return ActiveLanguage() == TLanguage::French ? "FR" : "EN";
}

// With no role or a single one there is nothing to ask. Cancelling gives an empty list, and the
// performer is then taken without roles.
QStringList ChooseRoles(QWidget* fOwner, const TPerformerText& fPerformer)
{
    if (fPerformer.Roles.size() <= 1)
        return fPerformer.Roles;
    TCheckListForm chooser(fOwner, fPerformer.Name);
    chooser.Chk->AddFromList(fPerformer.Roles, false);
    chooser.resize(chooser.width(), 230);
    return chooser.ShowModal() == mrYes ? chooser.Chk->ListChecked() : QStringList();
}

} // namespace

// Columns that fColumns does not list are hidden, but their values can still be returned.
// fSortColumns holds one bit for each column position: 1U << Value1 is 4, and together with Value2
// it makes 12.
QStringList TEditOneFilesInfoForm::PickRow(TDataset& fItems, const QString& fCaption,
                                           const QList<TPickColumn>& fColumns, quint32 fSortColumns)
{
    TPickGridForm pick(this, fCaption);
    pick.SetDataset(fItems);
    for (int column = 0; column < PickFields.size(); ++column)
        pick.HideCol(column, std::ranges::find(fColumns, column, &TPickColumn::Index) == fColumns.end());
    for (const auto& [index, caption, width] : fColumns) {
        pick.SetCaptions(index, caption);
        pick.SetWidths(index, width);
    }
    pick.SortByColumns(fSortColumns);
    // The returned fields start at Value1, so row[0] in the callers is Value1 and row[3] is the
    // hidden Value4.
    pick.SetReturnFieldsNames(PickFields.mid(Value1).join(';'));
    pick.ShowHeaders(true);
    pick.ShowNavigator(true);
    pick.GetClose(this);
    pick.resize(pick.width(), height());

    QStringList values;
    // A picked row gives an entry for each returned field, even a blank one. Callers can therefore
    // take an empty list as a cancelled pick and index the others freely.
    if (pick.ShowModal() == mrYes) {
        for (qsizetype index = 0; index < pick.CountReturnFields(); ++index)
            values.append(pick.Picked(index).toString().trimmed());
    }
    return values;
}

bool TEditOneFilesInfoForm::AskReference(const QString& fTopic, const QString& fInput, TDataset& fItems)
{
    // The parts are joined without separators: "%C", "EN" and "Bach" make "%CENBach". Without a
    // callback the answer is false, as after a failure.
    return CB_PickQClean && CB_PickQClean(this, fTopic + RequestLanguage() + fInput, fItems) == 0;
}

bool TEditOneFilesInfoForm::IsSearchable(const QString& fInput, const QString& fWhat)
{
    if (!fInput.isEmpty() && fInput != u"*")
        return true;
    ShowSearchSyntaxHelp(this,
                         fWhat + ' ' + (fInput.isEmpty() ? TDMTrans::strgsisblank() : tr("cannot be just \"*\"")));
    return false;
}

void TEditOneFilesInfoForm::PickComposer()
{
    const QString input = Field(etComposer).Text();
    TDataset items(PickFields);
    if (!IsSearchable(input, TagCaption(etComposer)) || !AskReference("%C", input, items))
        return;
    const QStringList row = PickRow(
        items, TagCaption(etComposer),
        {{NDX, "#", 44}, {Value1, TagCaption(etComposer), 320}, {Value2, TagCaption(etEpoque), 170}}, 1U << Value1);
    if (row.isEmpty())
        return;
    Fill(etComposer, row[0]);
    // A composer without an epoch leaves the user's own entry alone.
    if (!row[1].isEmpty())
        Fill(etEpoque, row[1]);
    // Kept for Proceed, which can then tell an untouched pick from one that was changed by hand
    // afterwards.
    oQCleanCompare[ecsComposer] = row[0];
}

void TEditOneFilesInfoForm::PickAlbumArtist()
{
    TFieldEdit& field = Field(etAlbumArtists);
    // The field holds one artist per line, so only the name on the caret's line is searched and
    // only that line is replaced later.
    const QString input = TPerformerText::Parse(field.CaretLine()).Name;
    TDataset items(PickFields);
    if (!IsSearchable(input, CapitalizeWords(TDMTransQuorlin::strgsperformer())) || !AskReference("%P", input, items))
        return;
    const QStringList row =
        PickRow(items, TDMTrans::strgsDatabase() + " Quorlin Clean",
                {{NDX, "#", 44}, {Value1, TagCaption(etAlbumArtists), 300}, {Value2, TagCaption(etInstruments), 190}},
                1U << Value1);
    if (row.isEmpty())
        return;
    TPerformerText performer{row[0], TPerformerText::Parse(row[1]).Roles};
    performer.Roles = ChooseRoles(this, performer);
    field.ReplaceCaretLine(performer.Text());
    field.SetTicked(true);
    // The whole field is kept, not just the new line, because Proceed compares whole texts.
    oQCleanCompare[ecsAlbumArtist] = field.Text();
}

void TEditOneFilesInfoForm::PickComposition()
{
    const QString composer = Field(etComposer).Text();
    if (composer.isEmpty())
        return ShowSearchSyntaxHelp(this, tr("First select a composer"));
    TDataset items(PickFields);
    // Composer and title travel in one input, parted by "@", as in "%IENBach@Fugue". The title may
    // be blank, so IsSearchable is not asked.
    if (!AskReference("%I", composer + '@' + Field(etComposition).Text(), items))
        return;
    const QStringList row = PickRow(items, composer,
                                    {{Value1, tr("Cat. #"), 100},
                                     {Value2, TDMTransQuorlin::strgsOpus(), 80},
                                     {Value3, TagCaption(etComposition), 460}},
                                    1U << Value1 | 1U << Value2);
    if (row.isEmpty())
        return;
    Fill(etComposition, row[2]);
    oQCleanCompare[ecsComposition] = row[2];

    TCompositionFormater formatter;
    formatter.Language = RequestLanguage();
    formatter.ReadXMLSettings(ApplicationXmlFileName);
    // row[3] is the hidden Value4, which the format from the settings splits into values for
    // custom fields. Those fields are overwritten and ticked along with the composition.
    const auto mapped = MappedCustomValues(formatter, row[3]);
    for (const auto& [tag, value] : mapped.asKeyValueRange())
        Fill(tag, value);
}

void TEditOneFilesInfoForm::PickFromLibrary(TEnumTags fTag)
{
    if (!CB_PickFromLib)
        return;
    TDataset items(PickFields);
    const auto library = CB_PickFromLib(fTag, Field(fTag).Text(), items);
    if (!library)
        return ShowInformationBox(TDMTrans::strgsNotfound());
    if (const QStringList row = PickRow(items, *library, {{Value1, TagCaption(fTag), 340}}, 0); !row.isEmpty())
        Fill(fTag, row[0]);
}

TTreePickForm* TEditOneFilesInfoForm::TreePickerOf(TEnumTags fTag) const
{
    // Any tag but the first two gets the instruments' tree, so callers must pass only these three.
    return fTag == etEpoque ? EpoquesTreePickForm : fTag == etGenre ? StylesDBTreeForm : InstrumentsDBTreeForm;
}

void TEditOneFilesInfoForm::PickFromTree(TEnumTags fTag)
{
    TTreePickForm* picker = TreePickerOf(fTag);
    const QString value = picker ? picker->PickOver(this) : QString();
    // An instrument is added on a new line, while an epoch or genre replaces the old value. If the
    // field was empty, SetText trims the leading line break away.
    if (!value.isEmpty())
        Fill(fTag, fTag == etInstruments ? Field(fTag).Text() + CRLF + value : value);
}

bool TEditOneFilesInfoForm::CorrectCodedLabels(TEnumTags fTag)
{
    const TTreePickForm* picker = TreePickerOf(fTag);
    if (!picker)
        return false;
    const QString typed = Field(fTag).Text();
    // Each value is checked by itself, and each replaced one brings its own message. An empty
    // label, or one equal to the value, changes nothing.
    const QString corrected = ConvertEachValue(fTag, typed, [&](const QString& fValue) {
        const QString label = picker->CheckCodeDuplicate(fValue).trimmed();
        if (label.isEmpty() || label == fValue)
            return fValue;
        const QStringList both = fTag == etInstruments ? QStringList{fValue, label} : QStringList{label, fValue};
        ShowWarningBox(TDMTransQuorlin::strgsMess_110() + "\n\n" + TagCaption(fTag) + '\n' + both.join('\n'));
        return label;
    });
    if (corrected != typed)
        Field(fTag).SetText(corrected);
    return corrected != typed;
}

} // namespace quorlin
