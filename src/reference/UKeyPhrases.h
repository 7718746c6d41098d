// Keys as people write them in a title: "in E flat major", "en si bémol mineur", "in B-Dur", "in la minore".
#pragma once

#include <QString>

#include <optional>

namespace quorlin {

struct TTonalityPhrase
{
    QString Note;
    QString Accidental;
    QString Mode;
    /// The whole phrase in the text, from 0.
    qsizetype Index = 0;
    qsizetype Length = 0;
};

std::optional<TTonalityPhrase> FindTonalityPhrase(const QString& fText);

/// The pieces of a coded key. One is empty when its word is missing or foreign to the language.
struct TCodedTonality
{
    QString Note;       // "A" to "G"
    QString Accidental; // "f" or "#"
    QString Mode;       // "-M" or "-m"

    QString Key() const { return Note + Accidental + Mode; }
};

TCodedTonality CodeTonality(const QString& fLanguage, const TTonalityPhrase& fPhrase);

} // namespace quorlin
