// The text files of the reference data, and the line of one work.
#pragma once

#include "reference/UCodedComposition.h"

namespace quorlin {

/// A line that is neither blank, nor a comment, nor a heading.
struct TSourceLine
{
    QString Place;   // file:line
    QString Heading; // the last line before it that begins with "["
    QString Text;

    /// The text, cut at "|".
    QStringList Fields() const;
    /// What stands in the heading's square brackets, cut at "|".
    QStringList HeadingFields() const;
};

/// None for a missing file.
QList<TSourceLine> ReadSourceLines(const QString& fFile);

/// The parts of the work on a line; nothing when the line is malformed.
std::optional<QList<TCompositionPart>> ParseWork(const TSourceLine& fLine, const QString& fCatalogPrefix);

} // namespace quorlin
