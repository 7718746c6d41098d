#pragma once

#include "tagio/id3v2/UID3v2FrameClass.h"

namespace quorlin::id3v2 {

/// Gives a frame with a three-letter identifier its later name and, for a picture, its later layout. A frame that
/// later versions do not know stays as it is; the writer cannot save it, so a file class must not let it go unsaid.
void UpgradeFrame(TID3v2Frame& fFrame);

} // namespace quorlin::id3v2
