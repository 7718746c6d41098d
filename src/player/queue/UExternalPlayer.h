#pragma once

#include <QString>

namespace quorlin {

class TPlayer;

/// Stops, saves the queue as a playlist and starts the program with it. Without a program, the desktop chooses one.
/// What fails is reported.
void SendToExternalPlayer(TPlayer& fPlayer, const QString& fProgram);

} // namespace quorlin
