#pragma once

#include <QString>

namespace quorlin {

/// Early versions kept several fields in user-defined frames of their own. This copies those into the frames that are
/// used now. False only when the changed tag cannot be saved.
bool UpdateMp3Frames(const QString& fPath);

} // namespace quorlin
