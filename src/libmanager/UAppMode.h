// Which commands the library manager offers: those of an installed suite, those of a portable one, or both.
#pragma once

#include <QString>

namespace quorlin {

enum TEnumAppMode { amFull, amInstalled, amPortable };

/// amInstalled, unless QUORLIN_APP_MODE is "full" or "portable".
TEnumAppMode AppModeFromEnvironment();
/// As the About box shows it.
QString AppModeDisplayName(TEnumAppMode fMode);

} // namespace quorlin
