// The work that scripts/kill-trial kills at random moments. Each command repeats one operation until it is killed,
// and prints the number of each step that it completed, so that the trial knows which states a file may be in.
//
//   KillTrialWorker tag FILE PICTURE-A PICTURE-B   comments that grow and shrink, and covers of two sizes, in turn
//   KillTrialWorker settings                       the settings file, saved with values of changing length; the first
//                                                  line is its path
#include "foundation/UFirstStart.h"
#include "foundation/UMyXMLClass.h"
#include "platform/desktop/UFolders.h"
#include "tagio/UTaggerClass.h"

#include <QCoreApplication>

#include <cstdio>

namespace quorlin {

namespace {

/// The lengths of the comment, steps apart: each step grows or shrinks it, within the padding and beyond it.
constexpr int CommentLengths[] = {40, 3000, 120, 9000, 15, 700, 5200, 60};

/// What the trial expects after step fStep: it computes the same values.
QString CommentOf(qint64 fStep)
{
    return QString(CommentLengths[static_cast<size_t>(fStep) % std::size(CommentLengths)],
                   QChar(static_cast<char16_t>('a' + fStep % 26)));
}

void Completed(qint64 fStep)
{
    std::printf("%lld\n", static_cast<long long>(fStep));
    std::fflush(stdout);
}

int WriteTags(const QString& fFile, const QStringList& fPictures)
{
    TTagger tagger;
    tagger.CB_ShowReport = [](const QString& fText) { std::fprintf(stderr, "%s\n", qPrintable(fText)); };
    for (qint64 step = 0;; ++step) {
        TAudioDataWrite record;
        record.Modify(etComments, CommentOf(step));
        record.Modify(etPictureFileName, fPictures[step % 2]);
        record.EmbedCover = true;
        if (!tagger.SaveFile(fFile, record))
            return EXIT_FAILURE;
        Completed(step);
    }
}

/// The player's, which the first start has made.
int SaveSettings()
{
    const QString file = ProgramDataFolder() + "QuorlinPlay.xml";
    std::printf("%s\n", qPrintable(file));
    for (qint64 step = 0;; ++step) {
        TXMLIO settings;
        if (!settings.SetFilename(file) || !settings.LoadFile() ||
            !settings.SetOrCreateWithParents("trial", CommentOf(step)) || !settings.SaveFile())
            return EXIT_FAILURE;
        Completed(step);
    }
}

} // namespace

} // namespace quorlin

int main(int fArgc, char** fArgv)
{
    const QCoreApplication application(fArgc, fArgv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    quorlin::PrepareDataFolder();
    if (arguments.size() == 4 && arguments[0] == "tag")
        return quorlin::WriteTags(arguments[1], arguments.mid(2));
    if (arguments == QStringList{"settings"})
        return quorlin::SaveSettings();
    std::fprintf(stderr, "usage: KillTrialWorker tag FILE PICTURE-A PICTURE-B | settings\n");
    return EXIT_FAILURE;
}
