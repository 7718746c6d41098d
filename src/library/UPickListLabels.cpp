/*
 * Builds picker labels from list entries, and finds the entry that a typed text means by the code
 * in its brackets. The caption comes from the list, so whatever was typed behind the code is
 * replaced.
 */
#include "library/UPickListLabels.h"

namespace quorlin {

namespace {

// The brackets must enclose the code exactly but are not part of the result.
QString CodeInBrackets(const QString& fText, const QString& fPattern)
{
    return RegexFirstMatch(fText, R"((?<=\())" + fPattern + R"((?=\)))");
}

} // namespace

QString ParentAndNameLabel(const TCodedList& fList, const QString& fCode)
{
    const qsizetype index = fList.IndexOfCode(fCode);
    if (index < 0)
        return {};
    const TCodedRec& entry = fList.Items[index];
    if (entry.PARENTCODE == RootTreeCode)
        return fList.Normalise(index);
    const qsizetype parent = fList.IndexOfCode(entry.PARENTCODE);
    return parent < 0 ? QString() : TCodedList::Normalize(fCode, fList.Items[parent].Name + '>' + entry.Name);
}

QString CheckCodeDuplicate(const TPeriods& fList, const QString& fText)
{
    const QString digits = CodeInBrackets(fText, R"(\d\d?)");
    const auto period = std::ranges::find(fList.Items, digits.toInt(), &TPeriodRec::NDX);
    // Without digits toInt() gives 0, which could match a period numbered 0; hence the test for
    // empty digits.
    return digits.isEmpty() || period == fList.Items.end() ? QString() : TCodedList::Normalize(digits, period->PERIOD);
}

QString CheckCodeDuplicate(const TCodedList& fList, const QString& fText)
{
    const QString code = CodeInBrackets(fText, R"(\d\d(\.\d\d)?)");
    return code.isEmpty() ? QString() : ParentAndNameLabel(fList, code);
}

} // namespace quorlin
