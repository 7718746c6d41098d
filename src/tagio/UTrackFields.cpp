/*
 * Translates between field tags, their fixed identifiers and the captions shown to the user. One
 * table in enum order supplies the identifiers and the captions of the common fields, while custom
 * fields take their captions from the user's labels. Lookups by name or caption scan all tags
 * through the same functions or table. Captions are translated at each call and so follow the
 * active language, whereas identifiers stay the same.
 */
#include "tagio/UTrackFields.h"

#include "tagio/UCustomLabels.h"

#include <QCoreApplication>

namespace quorlin {

namespace {

struct TFieldInfo
{
    const char* Identifier;
    const char* Caption = nullptr; // the user names the custom fields
};

// The length of "et", which every identifier starts with: "etTitle" becomes "Title" and "ettech"
// becomes "tech".
constexpr qsizetype PrefixLength = 2;

// Indexed by tag, so the rows must keep the order of TEnumTags. A row too few still compiles and
// leaves a null identifier at the end. The macro only marks a caption for translation; TagCaption
// looks it up under the same context, "TrackFields".
constexpr std::array<TFieldInfo, TagCount> Fields{{
    {"etTrackNumber", QT_TRANSLATE_NOOP("TrackFields", "Track #")},
    {"etYear", QT_TRANSLATE_NOOP("TrackFields", "Year")},
    {"etTitle", QT_TRANSLATE_NOOP("TrackFields", "Name, title or movement")},
    {"etArtist", QT_TRANSLATE_NOOP("TrackFields", "Artist")},
    {"etAlbum", QT_TRANSLATE_NOOP("TrackFields", "Album")},
    {"etAlbumArtists", QT_TRANSLATE_NOOP("TrackFields", "Album artists")},
    {"etISRC", QT_TRANSLATE_NOOP("TrackFields", "CD id")},
    {"etGenre", QT_TRANSLATE_NOOP("TrackFields", "Genre")},
    {"etComments", QT_TRANSLATE_NOOP("TrackFields", "Comments")},
    {"etComposer", QT_TRANSLATE_NOOP("TrackFields", "Composer")},
    {"etComposition", QT_TRANSLATE_NOOP("TrackFields", "Composition")},
    {"etInstruments", QT_TRANSLATE_NOOP("TrackFields", "Instruments")},
    {"etEpoque", QT_TRANSLATE_NOOP("TrackFields", "Period or style")},
    {"etRating", QT_TRANSLATE_NOOP("TrackFields", "Rating")},
    {"etGrouping", QT_TRANSLATE_NOOP("TrackFields", "Grouping")},
    {"etTrackCount", QT_TRANSLATE_NOOP("TrackFields", "Track count")},
    {"etCDNumber", QT_TRANSLATE_NOOP("TrackFields", "CD")},
    {"etCDCount", QT_TRANSLATE_NOOP("TrackFields", "CD count")},
    {"etPictureFileName", QT_TRANSLATE_NOOP("TrackFields", "Picture file")},
    {"etPublisher", QT_TRANSLATE_NOOP("TrackFields", "Publisher")},
    {"ettech", QT_TRANSLATE_NOOP("TrackFields", "Audio Spec.")},
    {"etcust1"},
    {"etcust2"},
    {"etcust3"},
    {"etcust4"},
    {"etcust5"},
    {"etcust6"},
}};

// Tags are tried in enum order, so the lowest one wins when several match.
template <typename TPredicate>
std::optional<TEnumTags> FirstTag(TPredicate fMatches)
{
    const auto found = std::ranges::find_if(AllTags, fMatches);
    return found == AllTags.end() ? std::nullopt : std::optional(*found);
}

} // namespace

QString EnumTagName(TEnumTags fTag)
{
    // The cast turns a negative value into a huge one, so a single comparison rejects both ends of
    // the range.
    return static_cast<size_t>(fTag) < Fields.size() ? QString::fromLatin1(Fields[fTag].Identifier) : QString();
}

std::optional<TEnumTags> EnumTagFromName(QStringView fName)
{
    // The prefix is part of the comparison: "ETTITLE" is found, "Title" is not.
    return FirstTag([&](TEnumTags fTag) {
        return fName.compare(QLatin1StringView(Fields[fTag].Identifier), Qt::CaseInsensitive) == 0;
    });
}

QString EnumTagsTostring(TEnumTags fTag, bool fWithPrefix)
{
    return EnumTagName(fTag).mid(fWithPrefix ? 0 : PrefixLength);
}

QStringList ListEnumTags(bool fWithPrefix)
{
    QStringList names;
    for (const TEnumTags tag : AllTags)
        names.append(EnumTagsTostring(tag, fWithPrefix));
    return names;
}

// What a custom field is called until the user names it. The labels file keeps the English one, which stands for
// this caption in the active language.
constexpr std::array<const char*, CustomFieldCount> DefaultCustomCaptions{
    QT_TRANSLATE_NOOP("TrackFields", "Custom 1"), QT_TRANSLATE_NOOP("TrackFields", "Custom 2"),
    QT_TRANSLATE_NOOP("TrackFields", "Custom 3"), QT_TRANSLATE_NOOP("TrackFields", "Custom 4"),
    QT_TRANSLATE_NOOP("TrackFields", "Custom 5"), QT_TRANSLATE_NOOP("TrackFields", "Custom 6")};

QString DefaultCustomCaption(int fNumber)
{
    // Numbers run from 1 to 6; for others, at() throws instead of reading past the table.
    return QCoreApplication::translate("TrackFields", DefaultCustomCaptions.at(fNumber - 1));
}

QString CustomLabelCaption(const QString& fLabel, int fNumber)
{
    // Only a label equal to the stored default is translated; a name of the user's own is shown
    // unchanged in every language.
    return fLabel == DefaultCustomLabel(fNumber) ? DefaultCustomCaption(fNumber) : fLabel;
}

QString TagCaption(TEnumTags fTag)
{
    // Custom fields must branch off here, for their caption in the table is null. For etcust3 the
    // number is 3 and the label is entry 2.
    if (IsCustomTag(fTag)) {
        const int number = CustomIndex(fTag) + 1;
        return CustomLabelCaption(CustomTables().CustomLabels.at(number - 1), number);
    }
    return QCoreApplication::translate("TrackFields", Fields[fTag].Caption);
}

// The answer depends on the active language and the user's labels. If a custom field is labelled
// like a common one, the common field is found, as it comes first.
std::optional<TEnumTags> TagNameToEnumTag(const QString& fCaption)
{
    return FirstTag([&](TEnumTags fTag) { return TagCaption(fTag).compare(fCaption, Qt::CaseInsensitive) == 0; });
}

} // namespace quorlin
