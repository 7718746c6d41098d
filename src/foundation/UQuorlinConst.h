// The defaults of the user's custom fields, which are numbered from 1.
#pragma once

#include <QString>

namespace quorlin {

inline constexpr int CustomFieldCount = 6;
/// The first three can be categories of a library, and so have a plural label too.
inline constexpr int CustomCategoryCount = 3;

/// Also the default plural label.
inline QString DefaultCustomLabel(int fNumber)
{
    return "Custom " + QString::number(fNumber);
}

inline QString DefaultCustomTagName(int fNumber)
{
    return "QRLNCUST" + QString::number(fNumber);
}

} // namespace quorlin
