/*
 * Takes coded titles apart and puts them together again, names their parts in the user's language,
 * and reads the short codes that map parts to a custom field. The position of a letter in
 * CompositionPartLetters is the number that ties letters, captions and mapping codes together.
 * Padding a leading number stands apart from this and works on any text.
 */
#include "reference/UCodedComposition.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMyText.h"
#include "platform/desktop/ULanguage.h"

namespace quorlin {

QList<TCompositionPart> SplitCodedComposition(const QString& fCoded)
{
    QList<TCompositionPart> parts;
    // Of "NSymphony>", the first character is the letter and the last is dropped as the closing
    // bracket, which leaves "Symphony". An item must not be empty, since front() needs a
    // character.
    for (const QString& item : SplitToStrings(fCoded, "<", true, false))
        parts.append({item.front(), item.mid(1, std::max<qsizetype>(item.size() - 2, 0))});
    return parts;
}

// Values are not escaped, so one that holds "<" would not come back from SplitCodedComposition()
// as a single part.
QString JoinCodedComposition(const QList<TCompositionPart>& fParts)
{
    QString coded;
    for (const auto& [letter, value] : fParts)
        coded.append('<').append(letter).append(value).append('>');
    return coded;
}

// Case matters: "N" gives 0 and "Y" gives 7, but "n" gives nothing.
std::optional<int> CompositionPartIndex(QChar fLetter)
{
    const qsizetype index = CompositionPartLetters.indexOf(fLetter);
    return index < 0 ? std::nullopt : std::optional(static_cast<int>(index));
}

QString CompositionPartCaption(QChar fLetter)
{
    // Must keep the order and length of CompositionPartLetters, whose index is used here
    // unchecked: "R" is 2 and so strgsRank. Holding functions instead of texts fetches the caption
    // anew at each call.
    constexpr QString (*captions[])() = {TDMTrans::strgsname,
                                         TDMTransQuorlin::strgsOpus,
                                         TDMTransQuorlin::strgsRank,
                                         TDMTransQuorlin::strgsCatalog,
                                         TDMTransQuorlin::strgsInstruments,
                                         TDMTransQuorlin::strgsNickName,
                                         TDMTransQuorlin::strgsTonality,
                                         TDMTransQuorlin::strgsyear};
    const auto index = CompositionPartIndex(fLetter);
    return index ? captions[*index]() : QString();
}

// Compares with the captions as they read at the time of the call, so a caption kept from another
// language may not be found.
std::optional<int> FindCompositionPartCaption(const QString& fCaption)
{
    for (const QChar letter : CompositionPartLetters) {
        if (CompositionPartCaption(letter) == fCaption)
            return CompositionPartIndex(letter);
    }
    return std::nullopt;
}

TMappingCode TMappingCode::Parse(const QString& fCode)
{
    // "[ - ]CO" gives the delimiter " - " and the letters "CO". Without a bracket the delimiter
    // stays unset, which means "the first that is not empty" and differs from an empty delimiter.
    if (!fCode.startsWith('['))
        return {std::nullopt, fCode};
    const auto [delimiter, letters] = SplitAtFirst(fCode.mid(1), "]", false);
    return {delimiter, letters};
}

QString MappingCodeCaption(const QString& fCode, int fLanguageNumber)
{
    const TMappingCode code = TMappingCode::Parse(fCode);
    QStringList captions;
    for (const QChar letter : code.Letters) {
        // Letters that name no part are skipped, so they leave no stray delimiter in the caption.
        if (CompositionPartIndex(letter))
            captions.append(CompositionPartCaption(letter));
    }
    if (code.Delimiter)
        return captions.join(*code.Delimiter);
    const auto language = static_cast<TLanguage>(fLanguageNumber);
    return captions.join(language == TLanguage::English ? " or " : language == TLanguage::French ? " ou " : "");
}

QString PadLeadingNumber(const QString& fValue, const QString& fLayout)
{
    // The last digit stays: there is a Symphony No. 0.
    const QString value = RegexReplace(R"(\A0{1,5}(?=\d))", fValue, {});
    // Old zeros are gone by now, so only the digits that count are measured: "007" in the layout
    // "00" gives "07", and "12a" in "000" gives "012a".
    const qsizetype digits = RegexFirstMatch(value, R"(\A\d{1,5})").size();
    // An empty layout also ends here, since at least one digit was found, and so front() below has
    // a character to read.
    if (digits == 0 || digits >= fLayout.size())
        return value;
    return QString(fLayout.size() - digits, fLayout.front() == '0' ? '0' : ' ') + value;
}

} // namespace quorlin
