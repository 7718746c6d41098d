// Picks the numbers and the key out of a title as a collector wrote it, in the form that the reference data stores.
// Each routine gives an empty text when the title holds nothing of the kind.
#pragma once

#include "reference/UReferenceTablesClass.h"

namespace quorlin {

/// Zeros in front of the leading digits; a leading "{" stays in front.
QString PadOpusNumber(const QString& fText, int fWidth);
/// Zeros in front of the first digit, until the text has that many digits.
QString PadCatalogueNumber(const QString& fText, int fWidth);
/// "01:012/3" for "1:12/3".
QString NormalizeGroupNumber(const QString& fText);

/// The spellings under which the title's catalogue number may be stored; the data's builder stores the last.
QStringList CatalogNumbersInTitle(const QString& fTitle, const TComposerRow& fComposer);
/// "027/02" for "Op. 27 No. 2".
QString OpusInTitle(const QString& fTitle);
/// The text in which CatalogNumbersInTitle finds the number, as the title has it.
QString CatalogTextInTitle(const QString& fTitle, const TComposerRow& fComposer);
/// "Op. 27 No. 2" in "Sonata Op. 27 No. 2 in C sharp minor", as the title has it.
QString OpusTextInTitle(const QString& fTitle);
/// "WoO 80" in "32 Variations, WoO 80", as the title has it.
QString WorkWithoutOpusTextInTitle(const QString& fTitle);
/// "080" for "WoO 80".
QString WorkWithoutOpusInTitle(const QString& fTitle, int fComposerNdx);
/// "Ef-M" for "in E flat major". English phrases only.
QString KeyInTitle(const QString& fTitle);
/// The key as a title may say it in English, German, French or Italian: "in E flat major", "Es-Dur", "en mi bémol
/// majeur". The mode is empty when the title does not say it, as in "in C sharp" or the German "in c".
struct TTitleKey
{
    QString Head; // "Ef": the note in upper case and "f" or "#"
    QString Mode; // "M", "m" or empty

    bool IsEmpty() const { return Head.isEmpty(); }
};
TTitleKey KeyFactInTitle(const QString& fTitle);
/// Whether a title names a range, a selection or a medley rather than one work: "Nos. 1-4", "Op. 10 No. 1 & 2",
/// "Excerpts", two opus numbers.
bool NamesSeveralWorks(const QString& fTitle);
/// "7" for "No. 07".
QString RankInTitle(const QString& fTitle);
/// In upper case, without brackets, commas and semicolons, and without the quotes or the colon around a word.
QStringList WordsOfTitle(const QString& fTitle);

} // namespace quorlin
