#pragma once

#include "tagio/UTrackFields.h"

#include <QCoreApplication>

namespace quorlin {

/// The patterns that name ripped files. One is stored as symbols, "%R\%A\(%N)%T", and shown with the captions of the
/// fields in their place. A backslash or a slash makes a folder.
class TFilePatternCalculator
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TFilePatternCalculator)

public:
    static inline const QString DefaultPattern = QStringLiteral(R"(%R\%A\(%N)%T)");
    static inline const QString DefaultPatternCompilation = QStringLiteral(R"(%A\(%N)%T)");

    struct TPredefinedPattern
    {
        QString Pattern;
        QString Description;
    };
    static QList<TPredefinedPattern> PredefinedPatterns();
    static QStringList LCaptions();
    static QStringList ShowDelimiters() { return {"\\", "(", ")", "[", "]", "-", "#", "CD", "Cd"}; }

    static QString FromSymbolToText(const QString& fPattern);
    static QString FromTextToSymbol(const QString& fText);
    static bool NamesTheTitle(const QString& fPattern) { return fPattern.contains("%T"); }

    struct TFileName
    {
        /// Below the music folder, which no value can leave; without an extension.
        QString RelativePath;
        /// The fields that the pattern needs and the track lacks.
        QList<TEnumTags> Missing;
        bool HasEmptyStep = false;

        bool IsUsable() const { return Missing.isEmpty() && !HasEmptyStep; }
    };
    static TFileName Evaluate(const QString& fPattern, const TTagValues& fTrack);
};

} // namespace quorlin
