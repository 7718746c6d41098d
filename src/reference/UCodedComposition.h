// The reference data stores a title as a row of typed parts: <NSymphony><R3><TEf-M><O55><KEroica><Y1804>.
//
//   N name     I instruments, joined by "&"     C catalogue prefix, "~", number     O opus; "{" in front for WoO
//   R number in a set     T key: note, "f" or "#", "-", "M" or "m"     K nickname     Y year
#pragma once

#include <QStringList>

#include <optional>

namespace quorlin {

/// The part letters, in the order in which they are numbered.
inline constexpr QStringView CompositionPartLetters = u"NORCIKTY";

struct TCompositionPart
{
    QChar Letter;
    QString Value;
};

QList<TCompositionPart> SplitCodedComposition(const QString& fCoded);
QString JoinCodedComposition(const QList<TCompositionPart>& fParts);

std::optional<int> CompositionPartIndex(QChar fLetter);
/// The translated name of a part; empty for a letter that is none.
QString CompositionPartCaption(QChar fLetter);
/// The number of the part that has this caption.
std::optional<int> FindCompositionPartCaption(const QString& fCaption);

/// Names the parts that fill a custom field. "[ - ]CO" is all of them joined by the delimiter; "CO" is the first
/// that is not empty.
struct TMappingCode
{
    std::optional<QString> Delimiter;
    QString Letters;

    static TMappingCode Parse(const QString& fCode);
};
/// A mapping code in words: "Catalog or Opus". The language number is that of TLanguage.
QString MappingCodeCaption(const QString& fCode, int fLanguageNumber);

/// Fills the leading number to the layout's length: with zeros when the layout begins with "0", else with blanks.
QString PadLeadingNumber(const QString& fValue, const QString& fLayout);

} // namespace quorlin
