/*
 * Runs the included rules over the tracks, one row at a time. SetRules turns the rules into
 * engines, Result sends a row's values through them in order and keeps the outcome, and Save
 * writes back what differs. CB_PickGroup and Counters must be set before SetRules, which may
 * already work out rows. TMovementOrder computes numbers that fit Counters.
 */
#include "textrules/URuleRunClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"

#include <numeric>

namespace quorlin {

namespace {

/// Splits the line into values again, but not inside a value that the track held as one: "Choir & Orchestra".
QString OnePerLine(const QString& fLine, const TTagValues& fOriginal)
{
    QStringList whole;
    // Looks through each one-per-line tag, so a value is also recognised when a rule has moved it
    // to another tag.
    for (const TEnumTags tag : OnePerLineTags)
        whole += SplitToStrings(fOriginal[tag], CRLF, true, false).filter(ValueJoiner);
    // Longest first, so that "A & B & C" is tried before "A & B".
    std::ranges::sort(whole, std::greater(), &QString::size);

    QString text;
    for (QStringView rest = fLine; !rest.isEmpty();) {
        // If the track held "Choir & Orchestra" as one value, "Choir & Orchestra & Smith" becomes
        // two lines: "Choir & Orchestra" and "Smith". Other text is copied one character at a
        // time.
        const auto value = std::ranges::find_if(whole, [&](const QString& fOne) { return rest.startsWith(fOne); });
        const bool atJoiner = value == whole.end() && rest.startsWith(ValueJoiner);
        const qsizetype length = value != whole.end() ? value->size() : atJoiner ? ValueJoiner.size() : 1;
        text += atJoiner ? QStringView(CRLF) : rest.left(length);
        rest = rest.mid(length);
    }
    return text;
}

} // namespace

void TRuleRun::SetRules(const QList<TRule>& fRules, const QString& fClipboard)
{
    oResults.clear();
    oSteps.clear();
    oClipboardText = ToEditorLineBreaks(fClipboard).split('\n');

    decltype(oEngines) engines;
    for (const TRule& rule : fRules) {
        if (!rule.Include)
            continue;
        // The last part tells apart rules with the same tags and action: the first gets 0, the
        // second 1.
        std::tuple key(rule.Tags, TRuleFields(rule.Options()).Action(0), 0);
        while (engines.contains(key))
            ++std::get<int>(key);
        // Moving the pointer leaves the engine at its address, so oSteps stays valid when the maps
        // are swapped below. Engines that no rule claimed are destroyed then.
        std::unique_ptr<TTextFormator>& engine = engines[key] = std::move(oEngines[key]);
        if (!engine)
            engine = rule.IsOnTwoTags() ? std::make_unique<TTextFormator2Lines>() : std::make_unique<TTextFormator>();
        engine->SetRule(rule);
        oSteps.append(engine.get());
    }
    oEngines = std::move(engines);

    // Questions come in the order of the tracks, and never while a view is being painted.
    for (int row = 0; row < Count() && std::ranges::any_of(oSteps, &TTextFormator::NeedsChoice); ++row)
        Result(row);
}

QString TRuleRun::Current(int fRow, TEnumTags fTag) const
{
    QString value = oTracks.at(fRow)[fTag];
    return OnePerLineTags.Contains(fTag) ? value.replace(CRLF, ValueJoiner) : value;
}

TTagValues& TRuleRun::Result(int fRow)
{
    if (const auto known = oResults.find(fRow); known != oResults.end())
        return known->second;

    TTagValues values;
    for (const TEnumTags tag : AllTags)
        values[tag] = Current(fRow, tag);
    // The steps share one set of values, so each rule sees what the rules before it made.
    for (TTextFormator* step : std::as_const(oSteps)) {
        step->CB_PickGroup = CB_PickGroup;
        step->Counter = Counters.value(fRow, fRow + 1);
        step->InputClipLine = oClipboardText.value(fRow);
        step->Apply(values);
    }
    // A std::map does not move its elements, so the returned reference holds while other rows are
    // added, until SetRules clears them.
    return oResults[fRow] = values;
}

void TRuleRun::Save()
{
    for (int row = 0; row < Count(); ++row) {
        const TTagValues values = Result(row);
        // Copied before the first Modify, because OnePerLine needs the original text of tags that
        // this loop may already have changed.
        const TTagValues original = oTracks.at(row).TagValues;
        for (const TEnumTags tag : ProcessableTags) {
            if (values[tag] != Current(row, tag))
                oTracks[row].Modify(tag,
                                    OnePerLineTags.Contains(tag) ? OnePerLine(values[tag], original) : values[tag]);
        }
    }
}

TMovementOrder::TMovementOrder(const TAudioDataList& fTracks) : Rows(fTracks.size()), Counters(fTracks.size())
{
    std::iota(Rows.begin(), Rows.end(), 0);
    std::ranges::stable_sort(Rows, {}, [&](int fRow) {
        const TAudioDataRead& track = fTracks[fRow];
        return std::tuple(track[etComposition], DiscOf(track), NumberOf(track));
    });
    QHash<QString, int> movements;
    // Counters goes by track, not by sorted place. For tracks A no. 2, B no. 1 and A no. 1, Rows
    // is 2, 0, 1 and Counters is 2, 1, 1.
    for (const int row : std::as_const(Rows))
        Counters[row] = ++movements[fTracks[row][etComposition]];
}

int TMovementOrder::DiscOf(const TAudioDataRead& fTrack)
{
    // A missing disc number counts as disc 1, so such tracks sort among those of the first disc.
    return std::max(StrToIntOrDefault(fTrack[etCDNumber], 1), 1);
}

int TMovementOrder::NumberOf(const TAudioDataRead& fTrack)
{
    return StrToIntOrDefault(fTrack[etTrackNumber], 0);
}

} // namespace quorlin
