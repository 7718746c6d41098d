/*
 * Puts together a composer's name and years for display, and fills a record from a single text.
 */
#include "library/tables/UComposerClass.h"

namespace quorlin {

QString TComposer::Display() const
{
    const auto year = [](int fYear, bool fCirca, const QString& fUnknown) {
        return fYear == 0 ? fUnknown : (fCirca ? "c" : "") + QString::number(fYear);
    };
    const QString name = LASTNAME + (LASTNAME.isEmpty() || FIRSTNAME.isEmpty() ? "" : ", ") + FIRSTNAME;
    // An unknown birth shows as "?" and an unknown death as nothing: "Doe (?-1761)", "Doe
    // (1702-)".
    return BORN + DIED == 0 ? name : name + " (" + year(BORN, BORNCIRCA, "?") + '-' + year(DIED, DIEDCIRCA, {}) + ')';
}

void TComposer::Analize(const QString& fValue)
{
    Blank();
    LASTNAME = fValue.trimmed();
    // Made before the placeholder is set, so a blank name displays as empty.
    IODISPLAY = Display();
    if (LASTNAME.isEmpty())
        LASTNAME = "<Unknown>";
}

} // namespace quorlin
