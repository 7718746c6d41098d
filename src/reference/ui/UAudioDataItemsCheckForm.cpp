/*
 * Runs modal check lists of track fields and turns the ticks into a set of tags. The choosers with
 * a fixed field list go through Choose, which sets the ticks from the caller's bit mask, runs the
 * form and writes the mask back. AllChoices starts from a set instead, because its order depends
 * on the captions.
 */
#include "reference/ui/UAudioDataItemsCheckForm.h"

#include <QCollator>

namespace quorlin {

using TPicked = TAudioDataItemsCheckForm::TPicked;

TAudioDataItemsCheckForm::TAudioDataItemsCheckForm(QWidget* fOwner, const QString& fCaption,
                                                   const QList<TEnumTags>& fTags)
    : TCheckListForm(fOwner, fCaption.isEmpty() ? tr("Check columns to see/hide") : fCaption)
{
    // Each item carries its tag as user data, so a tick can be turned back into a tag without
    // looking at the caption or the position.
    for (const TEnumTags tag : fTags)
        Chk->AddLine(TagCaption(tag), false)->setData(Qt::UserRole, int{tag});
}

// Gives nothing for a line without a tag, such as one a caller added to Chk itself. The index must
// be that of an existing item.
std::optional<TEnumTags> TAudioDataItemsCheckForm::TagAt(int fIndex) const
{
    const QVariant tag = Chk->item(fIndex)->data(Qt::UserRole);
    return tag.isValid() ? std::optional(static_cast<TEnumTags>(tag.toInt())) : std::nullopt;
}

void TAudioDataItemsCheckForm::Check(TSetEnumTags fTags)
{
    // Lines without a tag are unticked as well.
    for (int index = 0; index < Chk->count(); ++index)
        Chk->SetChecked(index, TagAt(index) && fTags.Contains(*TagAt(index)));
}

TSetEnumTags TAudioDataItemsCheckForm::Picked() const
{
    TSetEnumTags tags;
    for (int index = 0; index < Chk->count(); ++index) {
        if (const auto tag = TagAt(index); tag && Chk->IsChecked(index))
            tags.Include(*tag);
    }
    return tags;
}

// Only mrYes gives a set; any other result gives nothing, which differs from an empty set.
TPicked TAudioDataItemsCheckForm::Run(int fHeight)
{
    resize(width(), fHeight);
    return ShowModal() == mrYes ? TPicked(Picked()) : std::nullopt;
}

// The mask goes by position in fPreset.Tags, so a caller's stored mask keeps its meaning only
// while that order stays the same.
TPicked TAudioDataItemsCheckForm::Choose(QWidget* fOwner, const TPreset& fPreset, qint64& fLastChecks,
                                         const QString& fCaption)
{
    TAudioDataItemsCheckForm form(fOwner, fCaption.isEmpty() ? fPreset.Caption : fCaption, fPreset.Tags);
    form.Chk->SetChkValue(fLastChecks);
    const TPicked picked = form.Run(fPreset.Height);
    fLastChecks = form.Chk->ChkValue();
    return picked;
}

TPicked TAudioDataItemsCheckForm::CopyEditDataColumnsChoices(QWidget* fOwner, qint64& fLastChecks,
                                                             const QString& fCaption)
{
    // Item 0 is etTrackCount and item 24 is etPictureFileName, well within the 64 bits of the
    // mask. A field put anywhere but at the end shifts the bits after it.
    const QList tags{etTrackCount, etCDNumber,  etCDCount,     etYear,           etTitle, etAlbum,  etComposition,
                     etArtist,     etComposer,  etInstruments, etAlbumArtists,   etGenre, etEpoque, etRating,
                     etGrouping,   etPublisher, etComments,    ettech,           etcust1, etcust2,  etcust3,
                     etcust4,      etcust5,     etcust6,       etPictureFileName};
    return Choose(fOwner, {tags, 660, tr("Meta-data fields to copy")}, fLastChecks, fCaption);
}

TPicked TAudioDataItemsCheckForm::ReIndexLibColumnsChoices(QWidget* fOwner, qint64& fLastChecks,
                                                           const QString& fCaption)
{
    const QList tags{etComposer,     etArtist,      etAlbum, etComposition, etEpoque, etGenre, etGrouping,
                     etAlbumArtists, etInstruments, ettech,  etcust1,       etcust2,  etcust3};
    return Choose(fOwner, {tags, 400, tr("Re-index Library")}, fLastChecks, fCaption);
}

TPicked TAudioDataItemsCheckForm::CamelCapitalizationChoices(QWidget* fOwner, qint64& fLastChecks,
                                                             const QString& fCaption)
{
    const QList tags{etTitle,     etArtist, etAlbum, etComments, etComposer, etComposition, etGrouping,
                     etPublisher, etcust1,  etcust2, etcust3,    etcust4,    etcust5,       etcust6};
    return Choose(fOwner, {tags, 420, tr("Check columns to capitalize")}, fLastChecks, fCaption);
}

TPicked TAudioDataItemsCheckForm::InternetDataChoices(QWidget* fOwner, qint64& fLastChecks, const QString& fCaption)
{
    // A mask of 5 has bits 0 and 2 set, and so ticks etTitle and etAlbum.
    const QList tags{etTitle, etArtist, etAlbum, etComments, etComposer, etComposition};
    return Choose(fOwner, {tags, 260, tr("Pick the desired tags")}, fLastChecks, fCaption);
}

TPicked TAudioDataItemsCheckForm::CleanRefDataChoices(QWidget* fOwner, qint64& fLastChecks, const QString& fCaption)
{
    const QList tags{etComposer, etAlbumArtists, etComposition};
    return Choose(fOwner, {tags, 190, tr("Check columns to clean from reference database")}, fLastChecks, fCaption);
}

TPicked TAudioDataItemsCheckForm::AllChoices(QWidget* fOwner, TSetEnumTags fTicked, int fHeight)
{
    QList<TEnumTags> tags;
    std::ranges::copy(AllTags, std::back_inserter(tags));
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Sorts by caption in the collator's order, ignoring case; fields whose captions compare equal
    // keep their order from AllTags.
    std::ranges::stable_sort(
        tags, [&](const QString& fA, const QString& fB) { return collator(fA, fB); }, TagCaption);

    TAudioDataItemsCheckForm form(fOwner, {}, tags);
    form.Check(fTicked);
    // Zero or a negative height stands for 600.
    return form.Run(fHeight > 0 ? fHeight : 600);
}

} // namespace quorlin
