/*
 * Converts names between "first last" and "last, first" order by splitting text at blanks, commas
 * and the opening bracket. Exceptions read from a file take precedence over the rule that the last
 * word is the surname.
 */
#include "library/URefDBClass.h"

#include "foundation/UMyText.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UFolders.h"

namespace quorlin {

const QList<TRefDB::TExceptionalName>& TRefDB::ExceptionalNames()
{
    // Built once, at first use, and shared by later calls. A file that cannot be read gives an
    // empty list, leaving just the general rule.
    static const QList<TExceptionalName> names = [] {
        const QByteArray bytes = ReadWholeFile(ProgramDataFolder() + "ExceptionalNames.txt").value_or(QByteArray());
        QList<TExceptionalName> entries;
        for (const QString& line : SplitToStrings(DecodeText(bytes), "\n", true, false)) {
            // The count is tested first, so line[0] is not read from an empty line.
            if (const QStringList parts = SplitToStrings(line, "|", true, false); parts.size() == 3 && line[0] != '#')
                entries << TExceptionalName{parts[0], parts[1], parts[2]};
        }
        return entries;
    }();
    return names;
}

QString TRefDB::ReverseComa(const QString& fName, bool fWithRoles, const QList<TExceptionalName>& fExceptions)
{
    constexpr int MaxWords = 5;
    const auto [name, roles] = SplitAtFirst(fName, "[", true);
    QStringList words = SplitToStrings(name, " ", true, false);
    if ((fWithRoles && !fName.contains('[')) || words.isEmpty() || words.size() > MaxWords)
        return fName;

    for (const TExceptionalName& exception : fExceptions) {
        if (words.size() == 3 && words[0].compare(exception.FirstWord, Qt::CaseInsensitive) == 0 &&
            words[1].compare(exception.SecondWord, Qt::CaseInsensitive) == 0)
            return exception.Reversed;
    }
    const QString last = words.takeLast();
    // A single word is returned without a comma. Roles regain the bracket at which the name was
    // split.
    return (words.isEmpty() ? last : last + ", " + words.join(' ')) + (fWithRoles ? " [" + roles : QString());
}

QString TRefDB::RevertNameNoComma(const QString& fName, bool fWithRoles)
{
    if (fWithRoles && !fName.contains('['))
        return fName;
    const auto [name, roles] = fWithRoles ? SplitAtFirst(fName, "[", true) : TTextHalves{fName, {}};
    const auto [last, first] = SplitAtFirst(name, ",", true);
    // Without a comma the first name is empty, and trimmed() removes the blank that would then
    // lead.
    return (first + ' ' + last + (fWithRoles ? " [" + roles : QString())).trimmed();
}

} // namespace quorlin
