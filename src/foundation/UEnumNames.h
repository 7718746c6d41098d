// Enumerations are stored by their identifiers. Each keeps a table of them, in the order of its values from 0.
#pragma once

#include <QString>

#include <optional>
#include <span>

namespace quorlin {

using TEnumNames = std::span<const char* const>;

/// Empty for a value outside the table.
template <typename TEnum>
QString EnumValueName(TEnumNames fNames, TEnum fValue)
{
    const auto index = static_cast<size_t>(fValue);
    return index < fNames.size() ? QString::fromLatin1(fNames[index]) : QString();
}

/// Case is ignored.
template <typename TEnum>
std::optional<TEnum> EnumValueFromName(TEnumNames fNames, QStringView fName)
{
    for (size_t index = 0; index < fNames.size(); ++index) {
        if (fName.compare(QLatin1StringView(fNames[index]), Qt::CaseInsensitive) == 0)
            return static_cast<TEnum>(index);
    }
    return std::nullopt;
}

} // namespace quorlin
