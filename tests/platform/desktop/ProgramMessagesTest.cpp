/*
 * Exercises the messages that programs of one session send each other by role, and the ending of a
 * process by its file name. Ordinary messages go through SendTextToWindow, while SendRaw writes
 * bytes straight to the player's socket, so that a test can stop halfway or announce a false
 * length. Both ends of a raw connection live in this process, so its answer comes only once
 * WaitUntil or processEvents has let the receiver work.
 */
#include "support/UTestSupport.h"

#include "platform/desktop/ULongOperationClass.h"
#include "platform/desktop/UProgramMessages.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTimer>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace quorlin {

using namespace test;
using namespace std::chrono_literals;

namespace {

/// Another process's side of a message, so that this one is not busy sending.
void SendRaw(const QByteArray& fBytes, int fSocket)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    // This is the player's socket, so raw bytes reach only a receiver that holds TRole::Player.
    qstrncpy(address.sun_path, qgetenv("XDG_RUNTIME_DIR") + "/Quorlin-player", sizeof address.sun_path);
    ASSERT_EQ(::connect(fSocket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::write(fSocket, fBytes.data(), fBytes.size()), fBytes.size());
}

// The end of a connection counts as an answer too, because recv gives 0 for it and -1 while
// nothing has come. MSG_PEEK leaves the byte in place, so the same socket can be asked again.
bool HasAnswer(int fSocket)
{
    char answer = 0;
    return ::recv(fSocket, &answer, 1, MSG_DONTWAIT | MSG_PEEK) >= 0;
}

void Idle(std::chrono::milliseconds fTime)
{
    const QDeadlineTimer end(fTime);
    ASSERT_TRUE(WaitUntil([&] { return end.hasExpired(); }));
}

} // namespace

TEST(ProgramMessages, ALongPathArrivesWholeBeforeTheSenderGoesOn)
{
    EXPECT_FALSE(SendTextToWindow(TRole::ManyTracksEditor, "nobody"));
    QStringList received;
    TMessageReceiver receiver(TRole::ManyTracksEditor);
    receiver.CB_Text = [&](const QString& fText) { received << fText; };

    // Characters and bytes differ in number here: each repeat is 10 QChars but 14 bytes of UTF-8,
    // so the whole is 1,000 against 1,400.
    const QString path = QString("/Dvořák 𝄞").repeated(100);
    EXPECT_TRUE(SendTextToWindow(TRole::ManyTracksEditor, path));
    EXPECT_FALSE(SendTextToWindow(TRole::ManyTracksEditor, QString(MaxMessageLength + 1, 'x')));
    EXPECT_FALSE(SendTextToWindow(TRole::Player, "another role"));
    EXPECT_EQ(received, QStringList{path});
}

TEST(ProgramMessages, ABusyProgramAnswersAfterwardsAndDropsWhatTheSenderGaveUpOn)
{
    QStringList received;
    TMessageReceiver receiver(TRole::Player);
    receiver.CB_Text = [&](const QString& fText) { received << fText; };
    const int patient = ::socket(AF_UNIX, SOCK_STREAM, 0);
    {
        const TLongOperation busy;
        EXPECT_FALSE(SendTextToWindow(TRole::Player, "Disconnect", 50ms));
        // A message is the letter T, a length of four bytes with the highest first, and the text:
        // here 2 and "-U". The size is given because the literal holds zero bytes, at which it
        // would otherwise end.
        SendRaw(QByteArray("T\0\0\0\2-U", 7), patient);
        Idle(100ms);
        EXPECT_FALSE(HasAnswer(patient));
    }
    EXPECT_TRUE(WaitUntil([&] { return HasAnswer(patient); }));
    // "Disconnect" must not turn up late, since its sender was already told after 50 ms that it
    // had failed.
    EXPECT_EQ(received, QStringList{"-U"});
    ::close(patient);
}

TEST(ProgramMessages, AnOverlongMessageIsRefused)
{
    TMessageReceiver receiver(TRole::Player);
    receiver.CB_Text = [](const QString&) { ADD_FAILURE(); };
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Announces 0xFFFFFFFF bytes of text and sends a single one.
    SendRaw("T\xff\xff\xff\xffx", socket);
    EXPECT_TRUE(WaitUntil([&] { return HasAnswer(socket); })); // the end of the connection
    ::close(socket);
}

TEST(ProgramMessages, HalfMessagesAndCrowdsOfSendersAreLetGoAndTheReceiverStillAnswers)
{
    const auto descriptors = [] { return FolderEntries("/proc/self/fd").size(); };
    TMessageReceiver receiver(TRole::Player);
    receiver.Patience = 300ms;
    QStringList received;
    receiver.CB_Text = [&](const QString& fText) { received << fText; };
    // Counted once the receiver exists, so that its own listening socket is part of the number to
    // come back to.
    const qsizetype before = descriptors();

    // Each sends half a header and waits; the first ones are held for a while, the others turned away at once.
    std::vector<int> senders(200);
    for (int& sender : senders) {
        sender = ::socket(AF_UNIX, SOCK_STREAM, 0);
        SendRaw(QByteArray("T\0\0", 3), sender);
        QCoreApplication::processEvents(); // or the backlog of the receiver would fill and block the next one
    }
    EXPECT_TRUE(WaitUntil([&] { return std::ranges::count_if(senders, HasAnswer) >= 200 - MaxMessageConnections; }));
    EXPECT_LE(receiver.ConnectionCount(), MaxMessageConnections);
    // Both ends are open in this process: 200 of the senders, and at most MaxMessageConnections
    // that the receiver holds.
    EXPECT_LE(descriptors(), before + 200 + MaxMessageConnections);
    EXPECT_TRUE(WaitUntil([&] { return std::ranges::all_of(senders, HasAnswer); })); // the end of each connection
    EXPECT_TRUE(WaitUntil([&] { return receiver.ConnectionCount() == 0; }));
    for (const int sender : senders)
        ::close(sender);
    EXPECT_TRUE(WaitUntil([&] { return descriptors() <= before; }));

    // The receiver still answers, and a sender that stays once answered is let go too.
    const int lingering = ::socket(AF_UNIX, SOCK_STREAM, 0);
    SendRaw(QByteArray("T\0\0\0\2-U", 7), lingering);
    EXPECT_TRUE(WaitUntil([&] { return HasAnswer(lingering); }));
    EXPECT_EQ(received, QStringList{"-U"});
    EXPECT_TRUE(WaitUntil([&] { return receiver.ConnectionCount() == 0; }));
    ::close(lingering);
}

TEST(ProgramMessages, TheSecondHolderOfARoleTakesOver)
{
    auto first = std::make_unique<TMessageReceiver>(TRole::LibManager);
    const TMessageReceiver second(TRole::LibManager);
    EXPECT_FALSE(first->IsTakenByAnother());
    EXPECT_TRUE(second.IsTakenByAnother());
    first.reset();
    // The second holder takes over from the event loop, which has not turned since the first one
    // went.
    EXPECT_FALSE(IsProcessRunning(TRole::LibManager));
    EXPECT_TRUE(WaitUntil([] { return IsProcessRunning(TRole::LibManager); }));
}

TEST(Processes, AProgramIsEndedByItsFileName)
{
    // The process id keeps the name from matching any other program that is running.
    const QString name = "sleeper" + QString::number(::getpid());
    ASSERT_TRUE(QFile::copy(FindProgram("sleep"), Scratch(name)));
    QProcess sleeper;
    sleeper.start(Scratch(name), {"60"});
    ASSERT_TRUE(sleeper.waitForStarted());
    EXPECT_FALSE(TerminateProcessByName(name + "x"));
    // Only the last part of the path is compared, and it must match in full: the name with an "x"
    // added found nothing.
    EXPECT_TRUE(TerminateProcessByName("/elsewhere/" + name));
    EXPECT_TRUE(sleeper.waitForFinished());
}

} // namespace quorlin
