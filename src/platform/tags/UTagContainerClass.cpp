/*
 * Keeps the tags of one file in memory and writes edits back through a format object that knows
 * the file's layout. Load fills the content; the setters change it and note the touched keys, or
 * raise a flag for pictures. Save turns these notes into a change list, applies it to a copy and
 * reads the copy back through the same format object. The copy is committed only if it agrees with
 * memory, and the notes are cleared only after that, so a failed Save can be tried again with the
 * same edits.
 */
#include "platform/tags/UTagContainerClass.h"

#include "platform/desktop/UReplacingFileClass.h"
#include "platform/tags/UContainerFormats.h"

namespace quorlin {

// Any value other than Mp4 and Wma ends up with the APE format, so the caller must pass one of the
// three.
TTagContainer::TTagContainer(TAudioContent fFormat)
    : oFormat(fFormat == TAudioContent::Mp4   ? Mp4Format()
              : fFormat == TAudioContent::Wma ? WmaFormat()
                                              : ApeFormat())
{}

bool TTagContainer::Fail(const QString& fReason)
{
    oError = fReason;
    return false;
}

bool TTagContainer::Load(const QString& fPath)
{
    // Cleared before reading, so a failed Load leaves an empty container that Save refuses, not
    // the previous file's tags.
    oPath.clear();
    oContent = {};
    oChangedKeys.clear();
    oPicturesChanged = false;

    TCheckedStream stream(fPath, QIODevice::ReadOnly);
    auto content = stream.isOpen() ? oFormat.Read(stream) : std::nullopt;
    // Asked first, because a failed read can also leave the parser without a result, and the
    // system's reason says more than "damaged".
    if (!stream.Error().isEmpty())
        return Fail(stream.Error());
    if (!content)
        return Fail(tr("The file is damaged, or not of the format that its name says."));
    oPath = fPath;
    oContent = std::move(*content);
    return true;
}

bool TTagContainer::IsSameKey(const QString& fFirst, const QString& fSecond) const
{
    return fFirst.compare(fSecond, oFormat.KeyCase()) == 0;
}

// The pointer leads into oContent.Items and is good only until that list changes.
const TTagItem* TTagContainer::ItemOf(const QString& fKey) const
{
    const auto item =
        std::ranges::find_if(oContent.Items, [&](const TTagItem& fItem) { return IsSameKey(fItem.Key, fKey); });
    return item == oContent.Items.end() ? nullptr : &*item;
}

bool TTagContainer::HoldsNumbers(const QString& fKey) const
{
    const TTagItem* item = ItemOf(fKey);
    return item && item->AsNumbers;
}

// The changed flag alone marks the key for writing, since the values stay equal and a comparison
// of values would see no edit. A key without an item is ignored.
void TTagContainer::StoreAsNumbers(const QString& fKey)
{
    for (TTagItem& item : oContent.Items) {
        if (IsSameKey(item.Key, fKey) && !item.AsNumbers) {
            item.AsNumbers = true;
            if (!oChangedKeys.contains(fKey))
                oChangedKeys.append(fKey);
        }
    }
}

// A missing item gives an empty list, the same as an item to be removed, which lets WriteChanges
// check removals with a plain comparison.
QStringList TTagContainer::ValuesIn(const TContainerContent& fContent, const QString& fKey) const
{
    const auto item =
        std::ranges::find_if(fContent.Items, [&](const TTagItem& fItem) { return IsSameKey(fItem.Key, fKey); });
    return item == fContent.Items.end() ? QStringList() : item->Values;
}

void TTagContainer::SetValues(const QString& fKey, const QStringList& fValues)
{
    // Normalized before comparing, so an edit that reads back the same is none: for MP4's "trkn",
    // "03/12" becomes "3/12" and equals a stored "3/12".
    QStringList values = oFormat.Normalized(fKey, fValues);
    values.replaceInStrings(QString(QChar(0)), " "); // which ends a text in all three formats
    values.removeAll(QString());
    if (values == Values(fKey))
        return;
    // Where keys ignore case, an item keeps the spelling that the file gave it, and its values their type.
    const TTagItem* stored = ItemOf(fKey);
    // Both are copied out here, because removing the item below leaves the pointer dangling.
    const QString key = stored ? stored->Key : fKey;
    const bool asNumbers = stored && stored->AsNumbers;
    oContent.Items.removeIf([&](const TTagItem& fItem) { return IsSameKey(fItem.Key, fKey); });
    if (!values.isEmpty())
        oContent.Items.append({key, values, asNumbers});
    // Noted for a removed item too: WriteChanges then finds no values for the key, which tells the
    // format to remove it.
    oChangedKeys.append(key);
}

std::optional<TTagItem> TTagContainer::StoredItem(const QString& fKey) const
{
    const TTagItem* item = ItemOf(fKey);
    return item ? std::optional(*item) : std::nullopt;
}

// Unlike SetValues, this neither normalizes nor drops empty values, and a difference in spelling
// or in AsNumbers alone counts as a change.
void TTagContainer::PutBack(const TTagItem& fItem)
{
    const TTagItem* stored = ItemOf(fItem.Key);
    if (stored && stored->Key == fItem.Key && stored->Values == fItem.Values && stored->AsNumbers == fItem.AsNumbers)
        return;
    oContent.Items.removeIf([&](const TTagItem& fOne) { return IsSameKey(fOne.Key, fItem.Key); });
    oContent.Items.append(fItem);
    // Drops notes of the key in another spelling; otherwise the item would be written under both.
    oChangedKeys.removeIf([&](const QString& fKey) { return IsSameKey(fKey, fItem.Key); });
    oChangedKeys.append(fItem.Key);
}

void TTagContainer::SetPictures(const QList<TTagPicture>& fPictures)
{
    // Compared before the assignment, and never lowered here: going from A to B and back to A
    // still writes the pictures.
    oPicturesChanged = oPicturesChanged || fPictures != oContent.Pictures;
    oContent.Pictures = fPictures;
}

bool TTagContainer::Save()
{
    // After a failed Load, Error() still gives the reason of that failure.
    if (oPath.isEmpty())
        return false;
    if (oChangedKeys.isEmpty() && !oPicturesChanged)
        return true;

    TReplacingFile copy(oPath);
    if (!copy.CopyFrom(oPath))
        return Fail(copy.Error());
    if (!WriteChanges(copy.TemporaryPath()))
        return false;
    if (!copy.Commit())
        return Fail(copy.Error());
    oChangedKeys.clear();
    oPicturesChanged = false;
    return true;
}

bool TTagContainer::WriteChanges(const QString& fCopy)
{
    TContainerChanges changes;
    for (const QString& key : oChangedKeys)
        changes.Items.append({key, Values(key), HoldsNumbers(key)});
    // Left unset, the pictures stay as they are; set to an empty list, they are all removed.
    if (oPicturesChanged)
        changes.Pictures = oContent.Pictures;

    // One stream serves the write and the reading back, so an error in either shows below. It
    // closes on return, before Save commits the copy.
    TCheckedStream stream(fCopy, QIODevice::ReadWrite);
    const auto written = stream.isOpen() && oFormat.Write(stream, changes) ? oFormat.Read(stream) : std::nullopt;
    if (!stream.Error().isEmpty())
        return Fail(stream.Error());
    // The duration comes from the same calculation on the same audio, so any difference means that
    // the write disturbed it. Edited pictures are compared by number only, as an MP4 cover reads
    // back without its Description.
    if (!written || written->Properties.Duration != oContent.Properties.Duration ||
        written->Pictures.size() != oContent.Pictures.size())
        return Fail(tr("The tags cannot be stored in this file."));
    // TagLib drops a key that the format forbids, and cuts a text that is too long for it, without a word.
    for (const TTagItem& item : changes.Items) {
        if (ValuesIn(*written, item.Key) != item.Values)
            return Fail(tr("The tag \"%1\" cannot be stored in this file.").arg(item.Key));
    }
    // Nor may a write lose or change what it was not asked to touch.
    const auto isChanged = [&](const QString& fKey) {
        return std::ranges::any_of(oChangedKeys, [&](const QString& fChanged) { return IsSameKey(fChanged, fKey); });
    };
    // This loop finds items that appeared or changed; the next one finds those that are gone,
    // which a walk over the written items cannot show.
    for (const TTagItem& item : written->Items) {
        if (!isChanged(item.Key) && ValuesIn(oContent, item.Key) != item.Values)
            return Fail(tr("Writing would have changed the tag \"%1\", which was not edited, so nothing was written.")
                            .arg(item.Key));
    }
    for (const TTagItem& item : oContent.Items) {
        if (!isChanged(item.Key) && ValuesIn(*written, item.Key) != item.Values)
            return Fail(tr("Writing would have lost the tag \"%1\", which was not edited, so nothing was written.")
                            .arg(item.Key));
    }
    if (!oPicturesChanged && written->Pictures != oContent.Pictures)
        return Fail(tr("Writing would have changed the pictures, which were not edited, so nothing was written."));
    return true;
}

} // namespace quorlin
