// Numbers inside text.
#pragma once

#include <QString>

#include <optional>

namespace quorlin {

/// Nothing unless the whole text is a decimal 32-bit integer.
std::optional<int> TryStrToInt(QStringView fText);
int StrToIntOrDefault(QStringView fText, int fDefault);

/// Trimmed, with "0" in front of a single character.
QString PadTwoDigits(const QString& fText);
QString IntToTwoDigits(qint64 fNumber);
/// The first digits, padded, and the letters that end the text: "007b" for "7b".
QString PadThreeDigits(const QString& fText);
QString PadFourDigits(const QString& fText);
/// A text that is no integer counts as 0.
QString ZeroPadNumberText(const QString& fText, int fWidth);
/// "03/12" for "3/12"; a text without a first number stays as it is.
QString PadNumberPair(const QString& fText, int fFirstWidth, int fSecondWidth, QChar fSeparator);

struct TNumberPair
{
    int First = 0;
    int Second = 0;

    bool operator==(const TNumberPair&) const = default;
};
/// Reads "3", "3/12" or "Disc 2-4".
std::optional<TNumberPair> ParseNumberPair(const QString& fText);

/// Empty for 0 or less.
QString IntToRoman(int fNumber);
/// -1 for a text that is no numeral. Lower-case letters stand for the barred, thousandfold ones.
int RomanToInt(QStringView fText);

} // namespace quorlin
