/*
 * Finds a key named in a title and turns its words into a short code. FindTonalityPhrase accepts
 * the words of all supported languages at once and returns them as written, with their place in
 * the text. CodeTonality then reads those words by the vocabulary of one language, and a word
 * foreign to it leaves its piece empty. The functions keep no state between calls.
 */
#include "reference/UKeyPhrases.h"

#include <QRegularExpression>

namespace quorlin {

namespace {

/// A code and the words that stand for it, in lower case.
using TSpellings = std::initializer_list<std::pair<const char*, QStringList>>;

// The word is lowered before the comparison, so the tables must hold lower case. A word in none of
// them, or an empty one, gives an empty code.
QString CodeOf(const QString& fWord, TSpellings fSpellings)
{
    for (const auto& [code, words] : fSpellings) {
        if (words.contains(fWord.toLower()))
            return code;
    }
    return {};
}

QString ModeCode(const QString& fWord)
{
    // Must come before CodeOf, which ignores case: here "M" is major and "m" minor.
    if (fWord == "M" || fWord == "m")
        return '-' + fWord;
    return CodeOf(fWord,
                  {{"-M", {"major", "dur", "majeur", "maggiore"}}, {"-m", {"minor", "moll", "mineur", "minore"}}});
}

/// Empty for what is no note letter, such as "sol".
QString NoteLetter(const QString& fWord)
{
    const QString letter = fWord.toUpper();
    // The length is tested too, because "DO" also sorts between "A" and "G".
    return letter.size() == 1 && letter >= "A" && letter <= "G" ? letter : QString();
}

} // namespace

// Takes the first match. "Sonata in E flat major" gives "E", "flat" and "major" with Index 7 and
// Length 15. After a sign such as "#" there is no word boundary, so a comma or blank behind it is
// counted in: "in F#, op" has Length 6.
std::optional<TTonalityPhrase> FindTonalityPhrase(const QString& fText)
{
    // Unicode properties, or the "b" of "bémol" would end at a word boundary.
    static const QRegularExpression phrase(
        R"(\b(?:in|en)\s(do|re|ré|mi|fa|sol|la|si|ut|[a-h]))"
        R"(-?\s?(flat|f|sharp|b|#|♭|♯|bemol|bémol|bemolle|dièse|diese|diesis|is|es)?)"
        R"((?:\s?-?(dur|moll|major|majeur|mineur|maggiore|minor|minore|m|-))?)"
        R"((?:\b|,|;|\s|$))",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = phrase.match(fText);
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern also accepts a lone dash as the mode; removing it leaves Mode empty.
    return TTonalityPhrase{match.captured(1), match.captured(2), match.captured(3).remove('-'), match.capturedStart(),
                           match.capturedLength()};
}

TCodedTonality CodeTonality(const QString& fLanguage, const TTonalityPhrase& fPhrase)
{
    const QString language = fLanguage.toUpper();
    const QString mode = ModeCode(fPhrase.Mode);
    if (language == "DE") {
        const QString note = fPhrase.Note.toUpper();
        // In German, B is B flat and H is B natural. "in B-Dur" therefore becomes "Bf-M", and "in
        // Cis-moll", by the return below, "C#-m".
        if (note == "B")
            return {note, "f", mode};
        return {note == "H" ? "B" : NoteLetter(note),
                CodeOf(fPhrase.Accidental, {{"f", {"es", "♭"}}, {"#", {"is", "♯", "#"}}}), mode};
    }
    if (language == "EN") {
        return {NoteLetter(fPhrase.Note),
                CodeOf(fPhrase.Accidental, {{"f", {"flat", "f", "b", "♭"}}, {"#", {"♯", "#", "sharp", "s"}}}), mode};
    }
    if (language == "FR" || language == "IT") {
        // Note names are syllables here, so "en si bémol mineur" becomes "Bf-m", while a letter
        // such as "E" leaves the note empty.
        return {CodeOf(fPhrase.Note, {{"C", {"do", "ut"}},
                                      {"D", {"re", "ré"}},
                                      {"E", {"mi"}},
                                      {"F", {"fa"}},
                                      {"G", {"sol"}},
                                      {"A", {"la"}},
                                      {"B", {"si"}}}),
                CodeOf(fPhrase.Accidental, {{"f", {"b", "♭", "bemol", "bémol", "bemolle"}},
                                            {"#", {"♯", "#", "sharp", "d", "diese", "dièse", "diesis"}}}),
                mode};
    }
    // For any other language just the mode is coded, as its words are shared by all.
    return {{}, {}, mode};
}

} // namespace quorlin
