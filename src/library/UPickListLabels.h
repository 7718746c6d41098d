// The coded labels that the pickers give, such as "(03) Baroque" and "(01.02) Strings>Violin".
#pragma once

#include "library/UPickListClasses.h"

namespace quorlin {

/// With one level of parent, whatever the depth; empty when the entry or its parent is not in the list.
QString ParentAndNameLabel(const TCodedList& fList, const QString& fCode);

// The list's own label for the code that a typed text holds; empty without a code that the list knows.
QString CheckCodeDuplicate(const TPeriods& fList, const QString& fText);
QString CheckCodeDuplicate(const TCodedList& fList, const QString& fText);

} // namespace quorlin
