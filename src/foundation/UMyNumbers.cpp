/*
 * Converts between numbers and their text forms: padded digits, pairs such as "3/12" and Roman
 * numerals. TryStrToInt is the base of the decimal parsing; it gives nothing for text that is not
 * wholly an int, and its callers choose their own fallback. The padding functions work on text, so
 * that letters next to a number can survive.
 */
#include "foundation/UMyNumbers.h"

#include "foundation/UMyText.h"

#include <QRegularExpression>

#include <limits>

namespace quorlin {

namespace {

QString PadDigits(const QString& fText, int fWidth)
{
    const QString text = fText.trimmed();
    const QString digits = RegexFirstMatch(text, QString(R"(\d{1,%1})").arg(fWidth));
    // "7a" at width 3 becomes "007a": the digits are padded and the trailing letters put back.
    // Text without digits gets no zeros.
    return (digits.isEmpty() ? digits : digits.rightJustified(fWidth, '0')) + RegexFirstMatch(text, R"(\D+$)");
}

/// Nothing when the text holds no number.
std::optional<QString> PadFirstNumber(QString fText, int fWidth)
{
    static const QRegularExpression number(R"(\d{1,4})");
    const QRegularExpressionMatch match = number.match(fText);
    if (!match.hasMatch())
        return std::nullopt;
    // Only the matched digits are replaced, so "A7" at width 2 becomes "A07".
    return fText.replace(match.capturedStart(), match.capturedLength(), ZeroPadNumberText(match.captured(), fWidth));
}

} // namespace

std::optional<int> TryStrToInt(QStringView fText)
{
    bool ok = false;
    const int number = fText.toInt(&ok);
    // Empty text, stray characters and numbers beyond the range of int all clear ok.
    return ok ? std::optional(number) : std::nullopt;
}

int StrToIntOrDefault(QStringView fText, int fDefault)
{
    return TryStrToInt(fText).value_or(fDefault);
}

QString PadTwoDigits(const QString& fText)
{
    const QString text = fText.trimmed();
    return text.size() == 1 ? '0' + text : text;
}

QString IntToTwoDigits(qint64 fNumber)
{
    return PadTwoDigits(QString::number(fNumber));
}

QString PadThreeDigits(const QString& fText)
{
    return PadDigits(fText, 3);
}

QString PadFourDigits(const QString& fText)
{
    return PadDigits(fText, 4);
}

QString ZeroPadNumberText(const QString& fText, int fWidth)
{
    // Held in 64 bits because the absolute value of the smallest int does not fit an int. The sign
    // stays outside the width: "-5" at width 3 becomes "-005".
    const qint64 number = StrToIntOrDefault(fText, 0);
    return (number < 0 ? "-" : "") + QString::number(std::abs(number)).rightJustified(fWidth, '0');
}

QString PadNumberPair(const QString& fText, int fFirstWidth, int fSecondWidth, QChar fSeparator)
{
    const auto [left, right] = SplitAtFirst(fText, fSeparator, true);
    const auto first = PadFirstNumber(left, fFirstWidth);
    if (!first)
        return fText;
    // With widths 2 and 3, "3/9" becomes "03/009". A right side without a number is kept as it
    // stands.
    return right.isEmpty() ? *first : *first + fSeparator + PadFirstNumber(right, fSecondWidth).value_or(right);
}

std::optional<TNumberPair> ParseNumberPair(const QString& fText)
{
    const QString text = fText.trimmed();
    // Tried first, as the pattern needs a separator and would miss a plain "7", which gives 7 and
    // 0.
    if (const auto whole = TryStrToInt(text))
        return TNumberPair{*whole, 0};
    if (text.isEmpty()) // as the pattern would tell, at a fraction of its cost
        return std::nullopt;

    static const QRegularExpression pair(R"((\d+)[-\\/.\s:|<>](\d*))");
    const QRegularExpressionMatch match = pair.match(text);
    // "3/12" gives 3 and 12, and "3/" gives 3 and 0. Without a match both views are empty, so
    // neither number is found.
    const auto first = TryStrToInt(match.capturedView(1));
    const auto second = TryStrToInt(match.capturedView(2));
    if (!first && !second)
        return std::nullopt;
    return TNumberPair{first.value_or(0), second.value_or(0)};
}

QString IntToRoman(int fNumber)
{
    // The values must descend, and the subtractive pairs stand as entries of their own: 1994 takes
    // M, CM, XC and IV. Zero and negative numbers give an empty text.
    constexpr std::pair<int, const char*> numerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                                        {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                                        {5, "V"},    {4, "IV"},   {1, "I"}};
    QString roman;
    for (const auto& [value, letters] : numerals) {
        for (; fNumber >= value; fNumber -= value)
            roman += letters;
    }
    return roman;
}

int RomanToInt(QStringView fText)
{
    // Each letter has its value at the same index below. Case matters, for V is 5 and v is 5,000,
    // so the text must not be changed to one case.
    constexpr QStringView letters = u"IVXLCDMvxlcdm?!#";
    constexpr int values[] = {1,      5,      10,      50,      100,       500,       1'000,      5'000,
                              10'000, 50'000, 100'000, 500'000, 1'000'000, 5'000'000, 10'000'000, 50'000'000};
    qint64 total = 0;
    int rightNeighbour = 0; // as it was counted, so negative when it was subtracted
    for (auto letter = fText.rbegin(); letter != fText.rend(); ++letter) {
        const qsizetype index = letters.indexOf(*letter);
        if (index < 0)
            return -1;
        rightNeighbour = values[index] < rightNeighbour ? -values[index] : values[index];
        total += rightNeighbour;
    }
    // The 64-bit total lets a sum beyond int be noticed here and answered with -1; empty text
    // gives 0.
    return total <= std::numeric_limits<int>::max() ? static_cast<int>(total) : -1;
}

} // namespace quorlin
