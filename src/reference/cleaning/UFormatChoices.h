// A composition format as the choices that its editor offers.
#pragma once

#include "reference/UCompositionFormaterClass.h"

namespace quorlin {

// In a symbol, "_" stands for a blank.
inline const QStringList FormatLanguages{"EN", "FR", "DE", "IT"};
inline const QStringList CatalogSymbols{"INITIALS", "INITIALS_", "INITIALS.", "INITIALS._"};
inline const QStringList OpusSymbols{"Opus", "Opus_", "Op", "Op_", "Op.", "Op._"};
inline const QStringList RankSymbols{"#", "#_", "No", "No_", "No.", "No._", "Nr", "Nr_", "Nr.", "Nr._"};
/// The opening and the closing character.
inline const QStringList NicknameBrackets{"''", "\"\"", "()", "[]"};
inline const QList<TRSettingsTonality> KeyStyles{{"F", " ", "F", " "}, {"A", "", "A", "-"}, {"A", "-", "A", "-"},
                                                 {"S", "", "A", " "},  {"S", "", "F", "-"}, {"S", "-", "A", "-"}};

struct TNumberChoice
{
    /// An index into the number's symbols.
    int Symbol = 0;
    /// The width to which the number is filled up; 0 for none.
    int HowMany = 0;
    bool FillsWithZeros = false;
};

/// Numbers are indexes into the lists above. A setting that is none of the choices reads as the usual one.
struct TFormatChoices
{
    int Language = 0;
    /// All eight part letters, and those of them that are shown.
    QString Order;
    QString Shown;
    int KeyStyle = 0;
    int Nickname = 0;
    bool ReplacesAmpersand = false;
    TNumberChoice Catalog;
    TNumberChoice Opus;
    TNumberChoice Rank;
    QString ComposerDelimiter;
    QString PerformerDelimiter;
    bool FirstNameFirst = false;

    static TFormatChoices Of(const TCompositionFormater& fFormatter);
    void ApplyTo(TCompositionFormater& fFormatter) const;
};

/// The part letters of the text, each once, and behind them those that it lacks.
QString CompletePartOrder(const QString& fLetters);

} // namespace quorlin
