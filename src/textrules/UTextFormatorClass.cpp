/*
 * Applies a rule to one text at a time, or carries part of one tag's value over to another tag.
 * SetRule sets the tags and then parses the options into numbered fields, whose meaning depends on
 * the action in field 0. Format passes the text to Run, which picks the handler for that action,
 * and then tidies the blanks of the result. The formator for two fields shares the field parsing
 * and the span searches but has its own Apply, which changes copies of both values and writes them
 * back at the end. Conversions to and from Roman numbers also keep the user's choice of groups
 * between texts.
 */
#include "textrules/UTextFormatorClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "library/URefDBClass.h"
#include "reference/UCompositionFormaterClass.h"
#include "reference/UKeyPhrases.h"
#include "tagio/UAudioDataClass.h"

namespace quorlin {

namespace {

/// "\1" stands for a group of the match.
QString WithGroups(const QString& fReplacement, const QRegularExpressionMatch& fMatch)
{
    // One digit is taken after the backslash, so "\12" is group 1 followed by a 2, and "\0" is the
    // whole match. A group that took no part in the match adds nothing, and a backslash without a
    // digit stays as it is.
    QString text;
    for (qsizetype index = 0; index < fReplacement.size(); ++index) {
        const bool isGroup =
            fReplacement[index] == '\\' && index + 1 < fReplacement.size() && fReplacement[index + 1].isDigit();
        text += isGroup ? fMatch.captured(fReplacement[++index].digitValue()) : QString(fReplacement[index]);
    }
    return text;
}

/// Puts a text back into what is left without it. The fields from fWhereField are the place and the offset.
QString PutBack(const QString& fFound, const QString& fRest, const TRuleFields& fFields, int fWhereField)
{
    // NormalizeLines ends the rest with CR LF. InsertText turns that into blanks, so a text put
    // back at the end stays on the same line.
    return InsertText(fFound, NormalizeLines(fRest), fFields.Parameter(fWhereField), " ",
                      fFields.Integer(fWhereField + 1));
}

} // namespace

void TTextFormator::SetOptions(const QString& fOptions)
{
    // The action is field 0 of oFields, so it has to be read before the new options overwrite it.
    const TEnumStrAction previous = Action();
    oFields = TRuleFields(fOptions);
    if (Action() != previous)
        oChoice = {};
    // Compiled once here and reused for each text. Field 3 has two effects: it makes the search
    // case-sensitive, and it rules out empty matches.
    if (Action() == estrSearchText)
        oPattern = BuildSearchPattern(oFields, !oFields.Boolean(3));
}

void TTextFormator::SetTags(const QString& fTags)
{
    oTag = EnumTagFromName(fTags).value_or(oTag);
}

void TTextFormator::SetRule(const TRule& fRule)
{
    // This call is virtual: for the formator for two fields it sets the source and the target.
    SetTags(fRule.Tags);
    SetOptions(fRule.Options());
}

// Stays true after a choice made for a single text, so the next text with matches asks again.
bool TTextFormator::NeedsChoice() const
{
    return (Action() == estrNumeric2Roman || Action() == estrRoman2Numeric) && !oChoice.GroupAllTracks;
}

QString TTextFormator::Format(const QString& fInput)
{
    const std::optional<QString> output = Run(fInput);
    // Here even the clean-up of blanks is skipped, and the text comes back exactly as it was.
    if (!output)
        return fInput;
    // NormalizeLines would shrink the padding of "  7" to one blank, so it is not called on this
    // path. DoPadaSerie has already normalized the text before padding it.
    if (Action() == estrPad) // blanks in front of the first number are the point of padding with blanks
        return oFields.Text(2) == " " ? TrimRight(*output) : output->trimmed();
    // Keeps the blank of a counter such as " 3". NormalizeLines trims lines just in texts that
    // have several, so the blank survives it, and TrimRight then removes the final CR LF.
    const bool leadsWithBlank = Action() == estrNumMovement && oFields.Text(2) == "N" && oFields.Text(3) == " ";
    return leadsWithBlank ? TrimRight(NormalizeLines(*output)) : NormalizeLines(*output).trimmed();
}

/// Nothing when there is no rule that could be applied.
std::optional<QString> TTextFormator::Run(const QString& fInput)
{
    switch (Action()) {
    case esrtaddtext:
        return InsertText(oFields.Text(1), fInput, oFields.Parameter(2), {}, oFields.Integer(3));
    case estrclipboard:
        // Without this check, a blank clipboard line with espReplace would empty the field.
        if (InputClipLine.trimmed().isEmpty())
            return fInput;
        return InsertText(InputClipLine, fInput, oFields.Parameter(1), {}, oFields.Integer(2));
    case estrAddSpace:
        return DoAddSpace(fInput);
    case estrDeleteSpace:
        return DoDeleteSpace(fInput);
    case estrSearchText:
        return DoSearchText(fInput);
    case estrSearchDelimiter:
    case estrSearchSeparated:
    case esrtSearchPosition:
        return DoIfFound(fInput);
    case estrLastFirst:
    case estrFirstLast:
        return DoReverseNames(fInput);
    case estrNumeric2Roman:
        return DoNumeric2Roman(fInput);
    case estrRoman2Numeric:
        return DoRoman2Numeric(fInput);
    case estrTransNotes:
        return DoTranslateNotes(fInput);
    case estrNumMovement:
        return DoNumberMovement(fInput);
    case estrPad:
        return DoPadaSerie(fInput);
    default:
        return std::nullopt;
    }
}

// Blanks doubled here are merged later in Format: for a comma and espAfter, "a, b" first becomes
// "a,  b" and ends as "a, b" again.
QString TTextFormator::DoAddSpace(QString fText) const
{
    const TEnumStrParameter where = oFields.Parameter(2);
    const QString before = where == espBefore || where == espAround ? " " : "";
    const QString after = where == espAfter || where == espAround ? " " : "";
    for (const QChar character : oFields.Text(1))
        fText.replace(character, before + character + after);
    return fText;
}

// Removes one blank per side and occurrence: for a comma and espBefore, "a  ,b" becomes "a ,b".
QString TTextFormator::DoDeleteSpace(QString fText) const
{
    const TEnumStrParameter where = oFields.Parameter(2);
    for (const QChar character : oFields.Text(1)) {
        if (where == espBefore || where == espAround)
            fText.replace(' ' + QString(character), character);
        if (where == espAfter || where == espAround)
            fText.replace(QString(character) + ' ', character);
    }
    return fText;
}

// An empty search text or a failed pattern gives nothing, so Format returns its input. The use of
// the later fields depends on field 5: a move reads place, offset and occurrence from 6 to 8, a
// replacement reads the new text from 6 and the occurrence from 7.
std::optional<QString> TTextFormator::DoSearchText(const QString& fInput) const
{
    const auto matches = oFields.Text(1).isEmpty() ? std::nullopt : FindMatches(oPattern, fInput);
    if (!matches)
        return std::nullopt;
    const TEnumStrAction ifFound = oFields.Action(5);
    const int occurrence = std::max(oFields.Integer(ifFound == estrMove ? 8 : 7), 0); // 0 for all
    if (matches->isEmpty() || occurrence > matches->size())
        return fInput;

    // Occurrences 0 and 1 both choose the first match, and 3 chooses index 2. The check above
    // keeps the index inside the list.
    const TSpan chosen = TSpan::Of(matches->at(std::max(occurrence - 1, 0)));
    if (ifFound == estrMove && chosen.Length > 0) {
        const QString found = chosen.In(fInput);
        const Qt::CaseSensitivity sensitivity = oFields.Boolean(3) ? Qt::CaseSensitive : Qt::CaseInsensitive;
        QString rest = fInput;
        // Runs backwards because the spans are places in fInput, and a cut further back leaves the
        // earlier ones valid. With occurrence 0, each match that reads like the first is cut, but
        // one copy is put back.
        for (auto match = matches->rbegin(); match != matches->rend(); ++match) {
            const TSpan span = TSpan::Of(*match);
            if (occurrence == 0 ? span.In(fInput).compare(found, sensitivity) == 0 : span.Start == chosen.Start)
                rest = span.Replaced(rest);
        }
        return PutBack(found, rest, oFields, 6);
    }
    if (ifFound != estrReplace)
        return fInput;

    // Done before any groups are filled in, so a '$' that comes from the matched text stays a '$'.
    const QString replacement = oFields.Text(6).replace('$', CRLF);
    if (occurrence > 0)
        return chosen.Replaced(fInput, replacement);
    QString text = fInput;
    for (auto match = matches->rbegin(); match != matches->rend(); ++match)
        text = TSpan::Of(*match).Replaced(text, WithGroups(replacement, *match));
    return text;
}

TSpan TTextFormator::FindSpan(const QString& fText) const
{
    switch (Action()) {
    case estrSearchDelimiter:
        return FindDelimited(fText, oFields.Text(1), oFields.Boolean(2), oFields.Integer(3));
    case estrSearchSeparated:
        return FindSeparatedPart(fText, oFields.Text(1), oFields.Integer(3), oFields.Parameter(2));
    case esrtSearchPosition:
        return FindByPosition(fText, oFields.Parameter(1), oFields.Integer(2), oFields.Integer(3));
    // TTextFormator2Lines::Apply can get here with an action that has no span search. The empty
    // span then means that nothing is transferred.
    default:
        return {};
    }
}

QString TTextFormator::DoIfFound(const QString& fInput) const
{
    // Length 0 means nothing was found. Without the checks below, a replacement would be inserted
    // at the start of a text that has no match.
    const TSpan found = FindSpan(fInput);
    if (found.Length > 0 && oFields.Action(4) == estrReplace)
        return found.Replaced(fInput, oFields.Text(5));
    if (found.Length > 0 && oFields.Action(4) == estrMove)
        return PutBack(found.In(fInput), found.Replaced(fInput), oFields, 5);
    return fInput;
}

QString TTextFormator::DoReverseNames(const QString& fInput) const
{
    const bool withRoles = oFields.Boolean(1);
    // The option spells a line break as a backslash and an n, while the text itself holds CR LF.
    const QString delimiter = oFields.Text(2) == R"(\n)" ? CRLF : oFields.Text(2);
    const auto reverseAll = [&](const QString& fValue) {
        QStringList names = SplitToStrings(fValue, delimiter, true, false);
        for (QString& name : names)
            name = Action() == estrFirstLast ? TRefDB::RevertNameNoComma(name, withRoles)
                                             : TRefDB::ReverseComa(name, withRoles);
        // Joining an empty list would wipe out the value, so a value that yields no names is kept.
        return names.isEmpty() ? fValue : names.join(delimiter);
    };
    // Whatever the delimiter, two composers or two album artists never become one name.
    QStringList values = OnePerLineTags.Contains(oTag) ? fInput.split(ValueJoiner) : QStringList{fInput};
    for (QString& value : values)
        value = ConvertEachValue(oTag, value, reverseAll);
    return values.join(ValueJoiner);
}

// Group numbers are indexes into spans, so whoever answers CB_PickGroup has to count the matches
// in the order given. While oChoice is empty, nothing is converted.
QString TTextFormator::ConvertChosen(const QString& fInput, const QRegularExpression& fPattern,
                                     const std::function<QString(const QString&)>& fConvert)
{
    QList<TSpan> spans;
    for (const QRegularExpressionMatch& match : fPattern.globalMatch(fInput))
        spans.append(TSpan::Of(match));
    // A text without matches asks nothing. A choice for all tracks is applied by position: group 1
    // is the second number of each later text, and is passed over where there is no second one.
    if (!spans.isEmpty() && NeedsChoice() && CB_PickGroup)
        oChoice = CB_PickGroup(fInput, spans);

    QString text = fInput;
    // Goes from the last group to the first, since a converted number may differ in length and
    // would shift the spans behind it.
    for (qsizetype group = spans.size() - 1; group >= 0; --group) {
        if (oChoice.GroupNumbers.contains(group))
            text = spans[group].Replaced(text, fConvert(spans[group].In(fInput)));
    }
    return text;
}

QString TTextFormator::DoNumeric2Roman(const QString& fInput)
{
    // A match has at most four digits, so the value stays below 10000; 12345 is offered as two
    // groups, 1234 and 5.
    static const QRegularExpression number(R"(\d{1,4})");
    return ConvertChosen(fInput, number,
                         [this](const QString& fDigits) { return IntToRoman(fDigits.toInt()) + oFields.Text(1); });
}

QString TTextFormator::DoRoman2Numeric(const QString& fInput)
{
    // Each part of a numeral is optional, so NOTEMPTY is needed to keep the pattern from matching
    // nothing at each word boundary. The lookbehind skips numerals right after a hyphen, and with
    // Unicode properties an accented letter counts as part of a word. The word "I" matches too,
    // which is one reason why the user picks the groups.
    static const QRegularExpression numeral(
        R"((*NOTEMPTY)\b(?<!-)M{0,4}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})\b)",
        QRegularExpression::UseUnicodePropertiesOption);
    return ConvertChosen(fInput, numeral, [this](const QString& fNumeral) {
        // With "0" in field 1, IV becomes "04", followed by the text of field 2.
        return PadLeading(RomanToInt(fNumeral), oFields.Text(1)) + oFields.Text(2);
    });
}

QString TTextFormator::DoTranslateNotes(const QString& fInput) const
{
    // The phrase is found in the text without diacritics, but its index and length are applied to
    // fInput below. This relies on RemoveDiacritics keeping each character at its place.
    const auto phrase = FindTonalityPhrase(RemoveDiacritics(fInput));
    if (!phrase || oFields.Text(1) == oFields.Text(2))
        return fInput;
    const TCodedTonality key = CodeTonality(oFields.Text(1), *phrase);
    // If the phrase has an accidental that the coded key lacks, translating would turn F sharp
    // into F, so the text is left alone.
    const bool losesAccidental = key.Accidental.isEmpty() && !phrase->Accidental.isEmpty();
    if (key.Note.isEmpty() || key.Mode.isEmpty() || losesAccidental)
        return fInput;
    return TSpan{phrase->Index, phrase->Length}.Replaced(
        fInput, TCompositionFormater::GetFormatNotes(oFields.Text(2), key.Key()));
}

QString TTextFormator::DoNumberMovement(const QString& fInput) const
{
    // Counter 7 with "0" in field 3 gives "07". Roman numbers are not padded.
    const QString number = oFields.Text(2).startsWith('R') ? IntToRoman(Counter) : PadLeading(Counter, oFields.Text(3));
    return InsertText(oFields.Text(1) + number + oFields.Text(4), fInput, espBegin, {}, oFields.Integer(5));
}

QString TTextFormator::DoPadaSerie(const QString& fInput) const
{
    static const QRegularExpression number(R"(\d+)");
    constexpr int maxWidth = 100;
    const QString text = NormalizeLines(fInput).trimmed();
    const QRegularExpressionMatch match = number.match(text);
    // An empty field 2 has no front(), so it must be ruled out before the padding below.
    if (!match.hasMatch() || oFields.Text(2).isEmpty())
        return text;
    // Pads the first number and leaves later ones: with width 3 and '0', "Sonata 7" becomes
    // "Sonata 007". A number that is already wide enough is not cut.
    return TSpan::Of(match).Replaced(
        text, match.captured().rightJustified(std::min(oFields.Integer(1), maxWidth), oFields.Text(2).front()));
}

void TTextFormator2Lines::SetTags(const QString& fTags)
{
    // The tags of such a rule are two fields, source and target. An unknown name in either keeps
    // the tag set before.
    const TRuleFields names(fTags);
    TTextFormator::SetTags(names.Text(0));
    oTagTarget = EnumTagFromName(names.Text(1)).value_or(oTagTarget);
}

void TTextFormator2Lines::SetCol2Params(const QString& fParameters)
{
    const TRuleFields fields(fParameters);
    // Filled by position, so the order here must follow the members of TAction2ColsParams.
    oAction2ColsParams = {fields.Action(0), fields.Parameter(1), fields.Integer(2), fields.Boolean(3),
                          fields.Text(4),   fields.Boolean(5),   fields.Boolean(6)};
}

void TTextFormator2Lines::SetRule(const TRule& fRule)
{
    TTextFormator::SetRule(fRule);
    SetCol2Params(fRule.TransferParameters());
    // Needs the oFields that the base call has just set. SetOptions alone does not renew this
    // pattern.
    oSourcePattern = BuildSearchPattern(oFields, true);
}

void TTextFormator2Lines::Apply(TTagValues& fValues)
{
    // Both values are copied, so the early return below leaves the track as it was.
    QString source = fValues[oTag];
    QString target = fValues[oTagTarget];
    if (Action() == estrSwap) {
        std::swap(source, target);
    } else if (Action() == estrCopy) {
        TransferFound({0, source.size()}, source, target);
    } else if (Action() == estrSearchText) {
        const auto matches = oFields.Text(1).isEmpty() ? std::nullopt : FindMatches(oSourcePattern, source);
        if (!matches)
            return;
        // Takes the first match and accepts an empty one, so the delimiter and the clearing
        // options can still take effect.
        if (!matches->isEmpty())
            TransferFound(TSpan::Of(matches->first()), source, target);
    } else if (const TSpan found = FindSpan(source); found.Length > 0) {
        TransferFound(found, source, target);
    }
    // Reached even when nothing was found, so both fields are tidied anyway. The source keeps its
    // leading blanks. Should both tags be the same, the target's value wins.
    fValues[oTag] = TrimRight(source);
    fValues[oTagTarget] = NormalizeLines(target).trimmed();
}

void TTextFormator2Lines::TransferFound(TSpan fFound, QString& fSource, QString& fTarget) const
{
    const TAction2ColsParams& transfer = oAction2ColsParams;
    const QString delimiter = transfer.AddDelim ? transfer.Delim : QString();
    // The delimiter goes on the side that faces the old target: with ", " and espEnd, "Allegro"
    // added to "Op. 5" gives "Op. 5, Allegro". The text is taken out before fSource is changed
    // below.
    const QString text = transfer.Position == espEnd ? delimiter + fFound.In(fSource) : fFound.In(fSource) + delimiter;
    if (transfer.Position == espBegin || transfer.Position == espEnd || transfer.Position == espReplace)
        fTarget = InsertText(text, fTarget, transfer.Position, {}, transfer.Offset);

    // For a separated part, the span grows by one to take the separator along: in "A:B", cutting
    // the first part leaves "B" and cutting the last leaves "A". A part as long as the source has
    // no separator, so the source then stays.
    if (transfer.Action == estrCutPaste && Action() != estrSearchSeparated)
        fSource = fFound.Replaced(fSource);
    else if (transfer.Action == estrCutPaste && fFound.Length < fSource.size()) // the part goes with its separator
        fSource = TSpan{std::max<qsizetype>(fFound.Start - 1, 0), fFound.Length + 1}.Replaced(fSource);
    if (transfer.DelSource)
        fSource.clear();
    if (transfer.DelTarget)
        fTarget.clear();
}

} // namespace quorlin
