/*
 * Converts the embed choice to the name stored in the settings and back.
 */
#include "foundation/UQuorlinTypes.h"

#include "foundation/UEnumNames.h"

namespace quorlin {

namespace {

// In the order of TenumEmbedChoice. Settings files hold these spellings, so a changed one would no
// longer be recognised.
constexpr const char* EmbedChoiceNames[] = {"etnever", "etquestion", "etallways"};

} // namespace

QString EmbedChoiceName(TenumEmbedChoice fChoice)
{
    return EnumValueName(EmbedChoiceNames, fChoice);
}

std::optional<TenumEmbedChoice> EmbedChoiceFromName(const QString& fName)
{
    return EnumValueFromName<TenumEmbedChoice>(EmbedChoiceNames, fName);
}

} // namespace quorlin
