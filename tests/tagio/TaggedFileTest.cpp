/*
 * Checks reading pieces of a file at given offsets, and overwriting a stretch in place only when
 * the bytes that change lie in one memory page. Both tests write reproducible noise to a scratch
 * file and compare the outcome with plain QByteArray operations on the same noise. Offsets are
 * built from the system's page size, so that they meet the page borders.
 */
#include "platform/desktop/UFileSystem.h"
#include "support/UTestSupport.h"
#include "tagio/bytes/UTaggedFile.h"

#include <QRandomGenerator>

#include <unistd.h>

using namespace quorlin;
using namespace quorlin::test;

namespace {

const qint64 PageSize = ::sysconf(_SC_PAGESIZE);

// The fixed seed gives the same bytes for the same size on each call, so a failing case repeats
// exactly.
QByteArray Noise(qint64 fSize)
{
    QByteArray bytes(fSize, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

} // namespace

TEST(TaggedFile, PiecesComeAsTheFileHoldsThemInAndAcrossItsWindowsAndAtItsEnd)
{
    const QByteArray bytes = Noise(5 * PageSize + 100);
    TTagFile file(PutFile(Scratch("pieces.bin"), bytes));
    ASSERT_TRUE(file.OpenExisting(QIODevice::ReadOnly));
    const qint64 end = bytes.size();
    // Each one after the one before, as the codecs ask for them.
    const std::pair<qint64, qint64> pieces[] = {
        {0, 42},       {42, 4},  {10, 9000}, {PageSize - 1, 2}, {3 * PageSize, 1}, {PageSize, 3 * PageSize},
        {end - 3, 10}, {end, 1}, {4, 0},     {0, end},          {end + 5, 2},      {7, 40'000}};
    for (const auto& [offset, count] : pieces) {
        SCOPED_TRACE(testing::Message() << offset << ", " << count);
        EXPECT_EQ(ReadAt(file, offset, count), bytes.mid(offset, count));
        // The position is checked only where the offset is within the file and something is asked
        // for. Ten bytes from end - 3 come back as three and leave it at the end.
        if (offset <= end && count > 0) {
            EXPECT_EQ(file.pos(), std::min(offset + count, end)) << "the position follows the piece";
        }
    }
}

TEST(TaggedFile, AnOverwriteWritesTheBytesThatDifferWhileTheyLieInOnePage)
{
    using enum TOverwrite;
    // The bytes of the edit lie across the first two pages' border, the way a comment block and its padding may, and
    // the border lies within a word of the edit.
    constexpr qint64 border = 603;
    // Index 603 of the edit is the first byte of the second page: changes at 602 and 603 touch two
    // pages, while 703 and 4599 share one if pages have 4096 bytes.
    const qint64 editOffset = PageSize - border;
    const qint64 editSize = 4600;
    const struct
    {
        QList<qint64> Changed; // in the edit
        TOverwrite Outcome;
    } cases[] = {
        {{}, Written},
        {{0}, Written},
        {{border - 1}, Written},
        {{border}, Written},
        {{border, border + 10}, Written},
        {{border + 511, border + 512, border + 513}, Written},
        {{border + 100, editSize - 1}, Written},
        {{editSize - 64, editSize - 65, editSize - 513}, Written},
        {{0, border - 1}, Written},
        {{border - 1, border}, TooWide},
        {{1, editSize - 1}, TooWide},
    };
    for (const auto& [changed, outcome] : cases) {
        SCOPED_TRACE(testing::Message() << "changed " << changed.size() << " from " << changed.value(0));
        const QByteArray before = Noise(3 * PageSize);
        QByteArray edit = before.mid(editOffset, editSize);
        for (const qint64 at : changed)
            edit[at] = static_cast<char>(~edit[at]);
        TTagFile file(PutFile(Scratch("overwrite.bin"), before));
        ASSERT_TRUE(file.OpenExisting(QIODevice::ReadWrite));
        EXPECT_EQ(OverwriteWithinOnePage(file, editOffset, edit), outcome);
        file.close();
        // An edit that is too wide must leave the file as it was, not half written.
        QByteArray expected = before;
        if (outcome == Written)
            expected.replace(editOffset, editSize, edit);
        EXPECT_TRUE(ReadWholeFile(Scratch("overwrite.bin")).value() == expected);
    }
}
