/*
 * Judges fields edited by hand against what was loaded or picked, and parses the values involved.
 * StatusesAfterEdit cuts each field into lines with FieldLines and, for picked performers,
 * compares them through MatchesPickedLine, which relies on TPerformerText::Parse.
 * MappedCustomValues stands apart: it puts a coded composition through the caller's formatter and
 * collects the custom fields that result.
 */
#include "reference/cleaning/UCleanValues.h"

#include "foundation/UMyText.h"
#include "reference/UCompositionFormaterClass.h"
#include "tagio/UCustomLabels.h"

namespace quorlin {

namespace {

/// Taking some of a picked performer's roles away leaves it the reference's; adding one does not.
bool MatchesPickedLine(const QString& fLine, const QString& fPickedLine)
{
    // A line without roles must equal the picked one: with "Name [violin][viola]" picked, "Name
    // [viola]" still matches, but "Name" alone does not.
    if (!fLine.contains('['))
        return fLine == fPickedLine;
    const auto [name, roles] = TPerformerText::Parse(fLine);
    const TPerformerText picked = TPerformerText::Parse(fPickedLine);
    return name == picked.Name &&
           std::ranges::all_of(roles, [&](const QString& fRole) { return picked.Roles.contains(fRole); });
}

} // namespace

TPerformerText TPerformerText::Parse(const QString& fText)
{
    TPerformerText performer{SplitAtFirst(fText, "[", true).Left};
    // The piece before the first bracket is the name, hence mid(1). Text behind a closing bracket
    // is dropped.
    for (const QString& piece : fText.split('[').mid(1)) {
        if (const QString role = piece.section(']', 0, 0); !role.isEmpty())
            performer.Roles.append(role);
    }
    return performer;
}

QString TPerformerText::Text() const
{
    return Roles.isEmpty() ? Name : Name + " [" + Roles.join("][") + ']';
}

QStringList FieldLines(const QString& fField)
{
    return SplitToStrings(ToEditorLineBreaks(fField), "\n", true, false);
}

QMap<TEnumTags, QString> MappedCustomValues(TCompositionFormater& fFormatter, const QString& fCoded)
{
    // GetMapppingValue is given only a code, so the composition has to be set before the loop.
    fFormatter.SetRawInput(fCoded);
    QMap<TEnumTags, QString> values;
    for (const TEnumTags tag : CustomTags) {
        const QString& code = CustomTables().CompositionMaps[CustomIndex(tag)];
        const QString value =
            code == u"Y" ? TCompositionFormater::ExtractYear(fCoded) : fFormatter.GetMapppingValue(code);
        if (!value.trimmed().isEmpty())
            values[tag] = value;
    }
    return values;
}

TCleanSearchesStatus StatusesAfterEdit(const TCleanTexts& fLoaded, const TCleanTexts& fPicked, const TCleanTexts& fNow)
{
    TCleanSearchesStatus statuses{};
    for (const TeCleanSearches search : {ecsComposer, ecsAlbumArtist, ecsComposition}) {
        const bool wasPicked = !fPicked[search].isEmpty();
        const QStringList now = FieldLines(fNow[search]);
        const QStringList before = FieldLines(wasPicked ? fPicked[search] : fLoaded[search]);
        // Lines are compared in order and number, so swapping two performers counts as an edit.
        const bool stands =
            wasPicked && search == ecsAlbumArtist ? std::ranges::equal(now, before, MatchesPickedLine) : now == before;
        statuses[search] = !stands ? ecstManual : wasPicked ? ecstFound : ecstInactive;
    }
    // A composer changed by hand makes the composition manual too, even where its own text still
    // equals the pick.
    if (statuses[ecsComposer] == ecstManual)
        statuses[ecsComposition] = ecstManual;
    return statuses;
}

} // namespace quorlin
