// What the user sees of a request to a server that takes more than a moment.
#pragma once

namespace quorlin {

/// From now on every request that runs longer than a moment shows a small window that names the server and offers
/// Cancel, which ends the request at once. The other windows repaint and scroll meanwhile.
void ShowHttpWaits();

} // namespace quorlin
