// The captions of the French catalogues, for tests that check which language a window speaks.
#pragma once

#include "platform/desktop/ULanguage.h"

#include <QString>

namespace quorlin::test {

/// Whether the text is, as a whole, a caption of the other language than this one: the source of a message whose French
/// differs, or that French. Placeholders stand for any text, accelerators, trailing colons and ellipses are ignored.
/// Gives the matching catalogue entry, empty when there is none.
QString CaptionOfOtherLanguage(const QString& fText, TLanguage fActive);

} // namespace quorlin::test
