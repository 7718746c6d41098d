// Messages between the programs of one user. Each role has a local socket in the user's runtime folder.
#pragma once

#include <QFile>
#include <QObject>

#include <chrono>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace quorlin {

enum class TRole { Player, LibManager, ManyTracksEditor };

/// In characters; far more than any path.
inline constexpr qsizetype MaxMessageLength = 32'768;
inline constexpr std::chrono::milliseconds DefaultAnswerTimeout{60'000};
/// How long a sender may take to send its whole message, and may stay connected once it has its answer.
inline constexpr std::chrono::milliseconds DefaultMessagePatience{5'000};
/// Senders held at once; more are turned away until one has gone.
inline constexpr int MaxMessageConnections = 32;

/// Answers for a role while it lives. Only one receiver holds a role; any other takes over when that one has gone.
class TMessageReceiver : public QObject
{
public:
    explicit TMessageReceiver(TRole fRole, QObject* fParent = nullptr);
    ~TMessageReceiver() override;

    /// Whether a receiver that was there first holds the role.
    bool IsTakenByAnother() const { return oTakenByAnother; }

    /// The sender waits until this has returned. A program gets its texts only between long operations; the edit
    /// window, which merely fills in a field, gets them at once.
    std::function<void(const QString&)> CB_Text;
    std::function<void()> CB_Raise;
    std::chrono::milliseconds Patience = DefaultMessagePatience;

    /// The senders connected now.
    int ConnectionCount() const { return oConnections; }

private:
    void TakeRole();
    void Accept(QLocalSocket* fSocket);
    void Read(QLocalSocket* fSocket);

    TRole oRole;
    QFile oLock;
    QLocalServer* oServer;
    bool oTakenByAnother = false;
    int oConnections = 0;
};

bool IsProcessRunning(TRole fRole);
/// False when nobody holds the role.
bool BringWindowToFront(TRole fRole);
/// True once the receiver has handled the text. False when nobody holds the role, the text is too long, or the
/// receiver stayed busy; it then drops the text. Windows repaint meanwhile but take no input.
bool SendTextToWindow(TRole fRole, const QString& fText, std::chrono::milliseconds fTimeout = DefaultAnswerTimeout);

} // namespace quorlin
