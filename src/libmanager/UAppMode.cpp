/*
 * Reads the edition from an environment variable and gives each edition a translated name.
 */
#include "libmanager/UAppMode.h"

#include <QCoreApplication>

namespace quorlin {

namespace {

struct TAppMode
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TAppMode)
};

} // namespace

TEnumAppMode AppModeFromEnvironment()
{
    // Spaces and case do not matter: " Full " gives amFull.
    const QString mode = qEnvironmentVariable("QUORLIN_APP_MODE").trimmed().toLower();
    if (mode == "full")
        return amFull;
    if (mode == "portable")
        return amPortable;
    return amInstalled;
}

QString AppModeDisplayName(TEnumAppMode fMode)
{
    switch (fMode) {
    case amFull:
        return TAppMode::tr("Complete edition");
    case amPortable:
        return TAppMode::tr("Portable edition");
    case amInstalled:
        break;
    }
    // Outside the switch, so a value beyond the enumerators gets a name too.
    return TAppMode::tr("Desktop edition");
}

} // namespace quorlin
