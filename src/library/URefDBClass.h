#pragma once

#include <QStringList>

namespace quorlin {

/// Turns a person's name round. Roles are what stands in square brackets behind it. With fWithRoles they are kept, and
/// a name without any is left alone.
class TRefDB
{
public:
    /// A three-word name that cannot be turned by the position of its words.
    struct TExceptionalName
    {
        QString FirstWord;
        QString SecondWord;
        QString Reversed;
    };

    /// "Bach, Johann Sebastian" for "Johann Sebastian Bach"; up to five words.
    static QString ReverseComa(const QString& fName, bool fWithRoles,
                               const QList<TExceptionalName>& fExceptions = ExceptionalNames());
    static QString RevertNameNoComma(const QString& fName, bool fWithRoles);

    /// From "ExceptionalNames.txt" in the data folder, as it was at the first call.
    static const QList<TExceptionalName>& ExceptionalNames();
};

} // namespace quorlin
