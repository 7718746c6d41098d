#pragma once

class QAbstractItemView;

namespace quorlin {

/// The view shows the tips of its items as plain text. Items keep their tips plain, so that a change of language
/// still finds them.
void ShowPlainTips(QAbstractItemView& fView);

} // namespace quorlin
