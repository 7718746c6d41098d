/*
 * Translates between rules and the text in which they are stored. Join escapes values and puts
 * "||" between them, and the TRuleFields constructor splits and unescapes them again. TRule places
 * such a text before "!*" and the transfer parameters after it. Reading is lenient: an unknown
 * name or number turns into a neutral value instead of an error.
 */
#include "textrules/UStrFormatingActionTypes.h"

#include "foundation/UEnumNames.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"

namespace quorlin {

namespace {

// The position is the value in TEnumStrAction, so both lists must keep the same order. Stored
// rules contain these names, and one that is no longer found here is read as esrtNone.
constexpr const char* ActionNames[] = {"esrtNone",
                                       "esrtaddtext",
                                       "estraddspace",
                                       "estrDeleteSpace",
                                       "estrclipboard",
                                       "estrSearchText",
                                       "estrSearchDelimiter",
                                       "estrSearchSeparated",
                                       "esrtSearchPosition",
                                       "estrReplace",
                                       "estrMove",
                                       "estrCopy",
                                       "estrCutPaste",
                                       "estrSwap",
                                       "estrLastFirst",
                                       "estrFirstLast",
                                       "estrNumeric2Roman",
                                       "estrRoman2Numeric",
                                       "estrTransNotes",
                                       "estrNumMovement",
                                       "estrPad"};
constexpr const char* ParameterNames[] = {"espnone", "espBefore",  "espAfter",  "espAround",   "espBegin",
                                          "espEnd",  "espReplace", "espNormal", "espWildcard", "espRegEx"};

const QString FieldSeparator = QStringLiteral("||");
const QString TransferSeparator = QStringLiteral("!*");
/// Begins a value whose "|" and "!" are written as percent codes. No keyboard has it.
constexpr QChar EscapeMark = u'\uE000';

QString Escaped(QString fValue)
{
    // A final "|" would run into the separator: "a|" and "b" would join to "a|||b" and split into
    // "a" and "|b". A value that begins with the mark itself must be escaped too, or reading would
    // take it for an escaped one.
    if (!fValue.contains(FieldSeparator) && !fValue.contains(TransferSeparator) && !fValue.endsWith('|') &&
        !fValue.startsWith(EscapeMark))
        return fValue;
    // The percent sign goes first, or it would encode the codes added after it. "a||b" becomes the
    // mark and "a%7C%7Cb".
    return EscapeMark + fValue.replace('%', "%25").replace('|', "%7C").replace('!', "%21");
}

QString Unescaped(const QString& fValue)
{
    if (!fValue.startsWith(EscapeMark))
        return fValue;
    // The percent sign comes last here: a literal "%7C" is stored as "%257C", and decoding "%25"
    // first would turn it into "|".
    return fValue.mid(1).replace("%21", "!").replace("%7C", "|").replace("%25", "%");
}

} // namespace

QString StrActionName(TEnumStrAction fAction)
{
    return EnumValueName(ActionNames, fAction);
}

QString StrParameterName(TEnumStrParameter fParameter)
{
    return EnumValueName(ParameterNames, fParameter);
}

QString StrBooleanName(bool fFlag)
{
    return fFlag ? "True" : "False";
}

TRuleFields::TRuleFields(const QString& fText) : oValues(SplitToStrings(fText, FieldSeparator, false, true))
{
    // Unescaping must wait until after the split, as it can bring back a "||" that belongs to a
    // value.
    std::ranges::transform(oValues, oValues.begin(), Unescaped);
}

QString TRuleFields::Join(const QStringList& fValues)
{
    QStringList fields;
    std::ranges::transform(fValues, std::back_inserter(fields), Escaped);
    return fields.join(FieldSeparator);
}

int TRuleFields::Integer(qsizetype fField) const
{
    // A stored 0 and a missing or unreadable number cannot be told apart by the caller.
    return StrToIntOrDefault(Text(fField), 0);
}

bool TRuleFields::Boolean(qsizetype fField) const
{
    return Text(fField).compare(StrBooleanName(true), Qt::CaseInsensitive) == 0;
}

TEnumStrAction TRuleFields::Action(qsizetype fField) const
{
    return EnumValueFromName<TEnumStrAction>(ActionNames, Text(fField)).value_or(esrtNone);
}

TEnumStrParameter TRuleFields::Parameter(qsizetype fField) const
{
    return EnumValueFromName<TEnumStrParameter>(ParameterNames, Text(fField)).value_or(espnone);
}

TRule TRule::OnOneTag(TEnumTags fTag, const QString& fOptions, const QString& fDescription)
{
    // The separator is written even with nothing behind it, so Options finds its cut in rules on
    // one tag as well. Notes stays empty.
    return {true, EnumTagName(fTag), TagCaption(fTag), fOptions + TransferSeparator, fDescription};
}

// Both texts should come from TRuleFields::Join, since they are put in here without further
// escaping.
TRule TRule::OnTwoTags(TEnumTags fSource, TEnumTags fTarget, const QString& fOptions, const QString& fTransfer,
                       const QString& fDescription)
{
    return {true, EnumTagName(fSource) + FieldSeparator + EnumTagName(fTarget),
            TagCaption(fSource) + " > " + TagCaption(fTarget), fOptions + TransferSeparator + fTransfer, fDescription};
}

bool TRule::IsOnTwoTags() const
{
    // Rests on the identifiers alone: OnTwoTags writes "||" between source and target, and
    // OnOneTag writes a single identifier.
    return Tags.contains(FieldSeparator);
}

QString TRule::Options() const
{
    // The first "!*" is the real border, because Join escapes an option that contains one.
    // "estrMove||espBegin||0!*" gives "estrMove||espBegin||0".
    return SplitAtFirst(Params, TransferSeparator, false).Left;
}

QString TRule::TransferParameters() const
{
    return SplitAtFirst(Params, TransferSeparator, false).Right;
}

} // namespace quorlin
