/*
 * Checks path arithmetic, copying, the choice of a cover, folder scans and the fitting of
 * pictures, on files that each test first builds in its scratch folder. The scanner tests
 * configure one object, run a search and then read its lists or the calls it made. The picture
 * tests compare fitted JPEGs byte for byte with a reference made through Qt alone. Helpers that
 * patch JPEG bytes provide the damaged and oversized input.
 */
#include "foundation/UFileScannerClass.h"
#include "foundation/UMyGraphics.h"
#include "foundation/UMySysutils.h"
#include "support/UTestSupport.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>

#include <fstream>
#include <sys/stat.h>

namespace quorlin::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(Paths, OnlyTheTrailingExtensionAndNumberChange)
{
    // The folder and the last extension go; the ".flac" in the middle of the name stays.
    EXPECT_EQ(FileNameWithoutExt("/a.b/x.flac y.flac"), "x.flac y");
    // The dot belongs to the folder "Op. 27", so the file has no extension.
    EXPECT_EQ(FileExtension("/Op. 27/Sonata"), "");
    // Exactly two digits after the last underscore count as a number. "_9" has one digit and gets
    // "_01" appended, "_99" goes on to "_100", and neither the folder "d_01" nor the "a_01" inside
    // the name is touched.
    for (const auto& [path, next] : {std::pair{"/d/x_9.mp3", "/d/x_9_01.mp3"},
                                     {"/d/x_99.mp3", "/d/x_100.mp3"},
                                     {"/d_01/a_01 b_01.wav", "/d_01/a_01 b_02.wav"}})
        EXPECT_EQ(NextNumberedFileName(path), next);
}

TEST(Paths, ResolveStepByStep)
{
    // Each ".." takes one folder off the base. Four of them exceed the three folders of /A/B/C/
    // and stop at the root, the dots in "And so... on" are part of a name, and a trailing slash is
    // kept.
    for (const auto& [relative, resolved] : {std::pair{"../../x/y.txt", "/A/x/y.txt"},
                                             {"file.txt", "/A/B/C/file.txt"},
                                             {"../And so... on/", "/A/B/And so... on/"},
                                             {"../../../../x", "/x"}})
        EXPECT_EQ(ResolveRelativePath("/A/B/C/", relative), resolved);
}

TEST(Paths, RebasingKeepsTheFoldersBelowTheRootsDepth)
{
    const QString file = PutFile(Scratch("Music/Bach/f.mp3"));
    // Copy lies as deep as Music, so one folder is exchanged for the other and Bach stays below
    // it.
    EXPECT_EQ(RebaseFilePath(Scratch("Copy"), file, false), Scratch("Copy/Bach/f.mp3"));
    // This root is three levels deep, as deep as Music/Bach/f.mp3 itself, so no folder is left to
    // keep and the file lands directly in it.
    EXPECT_EQ(RebaseFilePath(Scratch("a/b/c"), file, false), Scratch("a/b/c/f.mp3"));
    // A path that does not exist comes back unchanged.
    EXPECT_EQ(RebaseFilePath(Scratch("Copy"), Scratch("missing"), false), Scratch("missing"));
    // No folder can exist below a regular file, so this root is unusable and the original path is
    // returned.
    EXPECT_EQ(RebaseFilePath(file + "/below a file", file, true), file);
}

TEST(Files, CopyingNeverLosesTheTarget)
{
    const QString source = PutFile(Scratch("source"), QByteArray(1'000'000, 's'));
    const QString target = PutFile(Scratch("target"), "old");
    // A link to the source makes the next copy one of a file onto itself, which would empty it if
    // the target were opened for writing first.
    QFile::link(source, Scratch("alias"));

    EXPECT_FALSE(CopyFileTo(source, Scratch("alias"), false));
    // With true as the last argument an existing target makes the copy fail; with false it is
    // replaced, as the loop below shows.
    EXPECT_FALSE(CopyFileTo(source, target, true));
    EXPECT_FALSE(CopyFileTo(Scratch("missing"), target, false));
    {
        // The block ends the shortage of space before the copies below, which have to succeed.
        const TFullDisk disk(1000);
        EXPECT_FALSE(CopyFileTo(source, target, false));
    }
    EXPECT_EQ(FileBytes(target), "old");

    // One target exists and is replaced, the other lies in folders that the copy has to create.
    for (const QString& copy : {target, Scratch("new/folder/copy")}) {
        EXPECT_TRUE(CopyFileTo(source, copy, false));
        EXPECT_EQ(FileBytes(copy), QByteArray(1'000'000, 's'));
    }
}

TEST(Files, CoverIsChosenByName)
{
    // A single picture is taken whatever its name. Among several, "front" wins over "back",
    // "folder" over "cover", and the album's own name over "cover", all without regard to case.
    // Two names that say nothing give no cover rather than a guess.
    const std::pair<QStringList, QString> cases[] = {{{"scan.png", "notes.txt"}, "scan.png"},
                                                     {{"Back.jpg", "FRONT.JPG"}, "FRONT.JPG"},
                                                     {{"cover.png", "folder.jpg"}, "folder.jpg"},
                                                     {{"cover.jpeg", "album.JPG"}, "album.JPG"},
                                                     {{"a.jpg", "b.jpg"}, ""}};
    for (const auto& [names, cover] : cases) {
        // Joining the names gives each case a folder of its own, so no picture of an earlier case
        // takes part in the choice.
        const QString folder = Scratch(names.join(' '));
        for (const QString& name : names)
            PutFile(folder + '/' + name);
        EXPECT_EQ(ExtractFileName(FindCoverPicture(folder, "Album").value_or("")), cover);
    }
}

TEST(Scanner, SurvivesAHostileTreeAndReportsWhatItLeftOut)
{
    for (const char* name : {"a.flac", "A.flac", "sub/b.AIFF", "c.txt", "locked/d.flac", "x.AppleDouble/e.flac"})
        PutFile(Scratch(name));
    ::chmod(qPrintable(Scratch("locked")), 0);
    // Points back to the root, so a scan that followed it blindly would never end.
    QFile::link("..", Scratch("sub/loop"));
    // A second way into sub, through which b.AIFF would be listed twice.
    QFile::link("sub", Scratch("alias"));
    ::mkfifo(qPrintable(Scratch("pipe.flac")), 0600);
    // The name holds a lone E9 byte, which is not valid UTF-8. It goes through the standard
    // library because a QString would not carry that byte unchanged to the file system.
    std::ofstream(Scratch().toStdString() + "sub/\xE9.flac").put('x');
    ::mkdir((Scratch().toStdString() + "bad\xFF").c_str(), 0700);

    TFileScannerIOUtils scanner(true);
    // The missing root must not keep the second one from being scanned, and the empty entry
    // between the two separators is not reported as a folder.
    scanner.SetRootFolders(Scratch("missing") + "||" + Scratch());
    // An extension may be given bare or as a pattern, and it matches in any case: "*.aiff" finds
    // b.AIFF.
    scanner.SetFilesExtentions("flac|*.aiff");
    EXPECT_TRUE(scanner.Searchfiles(true));
    EXPECT_THAT(scanner.List(), ElementsAre(Scratch("A.flac"), Scratch("a.flac"), Scratch("sub/b.AIFF")));
    // The locked folder and the pipe are reported because something wanted may be there; c.txt and
    // the AppleDouble folder are passed over without a word.
    EXPECT_THAT(scanner.LeftOut(), UnorderedElementsAre(Scratch("missing"), Scratch("locked"), Scratch("pipe.flac")));
    // A name that is not UTF-8 is told apart from a folder that cannot be read, and says where it is.
    EXPECT_THAT(scanner.BadNamesReport(), UnorderedElementsAre("bad\uFFFD, in the folder " + Scratch(),
                                                               "\uFFFD.flac, in the folder " + Scratch("sub/")));
}

TEST(Scanner, FollowsLinksOutOfTheTree)
{
    PutFile(Scratch("elsewhere/a.mp3"));
    PutFile(Scratch("root/no extension"));
    QFile::link("../elsewhere", Scratch("root/link"));
    // The file is listed by its path through the link, not by the place where it really is.
    EXPECT_THAT(TFileScanner::ListFilesInDirectory(Scratch("root"), {".mp3"}), ElementsAre(Scratch("root/link/a.mp3")));
    // "*" also takes the file without an extension, which makes two with the linked one.
    EXPECT_EQ(TFileScanner::ListFilesInDirectory(Scratch("root"), {"*"}).size(), 2);
    // An empty list of extensions matches nothing, unlike "*".
    EXPECT_THAT(TFileScanner::ListFilesInDirectory(Scratch("root"), {}), ElementsAre());
}

TEST(Scanner, StaysInTheRootWhenAskedAndWritesWhatItFinds)
{
    for (const char* name : {"a.flac", "sub/b.flac", "c.mp3"})
        PutFile(Scratch(name));
    TFileScannerIOUtils scanner;
    scanner.RootFoldersList = {Scratch()};
    scanner.SetFilesExtentions("flac");
    // Only a.flac is found here, although sub holds a file that matches too.
    EXPECT_TRUE(scanner.SearchfilesNONRecursively());
    EXPECT_THAT(scanner.List(), ElementsAre(Scratch("a.flac")));

    const QString listing = Scratch("out/list.txt");
    QDir().mkpath(Scratch("out"));
    // The listing is written inside the folder being scanned, but its own .txt name does not
    // match. The result is the number of files: a.flac and sub/b.flac.
    EXPECT_EQ(TFileScanner::ListFilesInDirectoryToFile({Scratch()}, {".flac"}, listing), 2);
    EXPECT_EQ(FileBytes(listing), (Scratch("a.flac") + '\n' + Scratch("sub/b.flac") + '\n').toUtf8());
    // c.mp3 is a regular file, so no listing can be created below it.
    EXPECT_FALSE(TFileScanner::ListFilesInDirectoryToFile({Scratch()}, {".flac"}, Scratch("c.mp3/list.txt")));
}

TEST(Scanner, ShowsProgressAndStaysStopped)
{
    for (const char* name : {"1/a.wav", "1/b.wav", "2/c.wav", "3/d.wav"})
        PutFile(Scratch(name));
    QStringList lines;
    TFileScannerIOUtils scanner;
    scanner.RootFoldersList = {Scratch()};
    scanner.Interval = 3;
    scanner.CB_Display = [&](const QString& fLine) { lines << fLine; };
    EXPECT_TRUE(scanner.Searchfiles(true));
    // With an interval of 3 the first file is shown, then every third, and at the end the total:
    // of four files the 2nd gets no line and the 4th appears only in the closing one.
    EXPECT_THAT(lines, ElementsAre("(1) a.wav", "(3) c.wav", "(4) Ok"));

    int processed = 0;
    scanner.Actions = escprocess;
    // Interrupts from within the callback for the first file. The other three must not be handed
    // over any more, and the search reports that it did not finish.
    scanner.CB_Process = [&](const QString&) {
        ++processed;
        scanner.InteruptScan();
    };
    EXPECT_FALSE(scanner.Searchfiles(true));
    EXPECT_EQ(processed, 1);
}

TEST(Pictures, KeepTheirFormatAndAreOnlyReencodedToScale)
{
    QImage picture(1200, 800, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const TGraphicClass kind : {TGraphicClass::Jpeg, TGraphicClass::Png, TGraphicClass::Bitmap}) {
        // A decoder ignores the bytes after the picture and an encoder would not write them, so
        // finding them again proves that the file was taken over as it is.
        const QByteArray bytes = SavePictureToStream(picture, kind).Bytes + "trailer that re-encoding would lose";
        // All three formats are stored under a JPEG name, so the class found can only come from
        // the content.
        const QString file = PutFile(Scratch("cover.JPEG"), bytes);
        const TPictureStream loaded = LoadPictureFileToStream(file);
        EXPECT_EQ(loaded.Bytes, bytes);
        EXPECT_EQ(loaded.Class, kind);
        EXPECT_EQ(loaded.Size, picture.size());

        const TPictureStream fitted = LoadFittedPictureFile(file, 128);
        EXPECT_EQ(GraphicClassOfContent(fitted.Bytes), kind);
        // 1200 x 800 fitted into 128 gives 128 wide and 800 * 128 / 1200 = 85.3, so 85 high.
        EXPECT_EQ(PictureStreamSize(fitted.Bytes), QSize(128, 85));
        // JPEG is lossy, so the red is only required to be close to 255.
        EXPECT_GT(LoadPictureFromStream(fitted.Bytes).pixelColor(64, 40).red(), 250);
    }
    // The signature starts like a PNG but no picture follows, so the result is empty.
    EXPECT_TRUE(LoadPictureFileToStream(PutFile(Scratch("bad.png"), "\x89PNG and no more")).IsEmpty());
    EXPECT_TRUE(FitPictureStream("GIF89a", 128).IsEmpty());
    // The exact width would be 0.128; it is held at 1, since a picture without width could not be
    // made.
    EXPECT_EQ(FitSize({1, 1000}, 128), QSize(1, 128));
    // Pictures smaller than the side are enlarged to it.
    EXPECT_EQ(FitSize({100, 100}, 128), QSize(128, 128));
}

/// The fitting as Qt alone does it: decoded at the largest reduction that keeps the fit size, scaled smoothly, saved at
/// quality 90. The library keeps covers under the digest of these bytes.
QByteArray FittedByQt(const QByteArray& fBytes, int fSide)
{
    QBuffer source;
    source.setData(fBytes);
    QImageReader reader(&source, "jpg");
    const QSize size = reader.size();
    const QSize fitted = FitSize(size, fSide);
    // Doubles the divisor while the reduced picture still covers the fitted size. 1300 x 900
    // fitted into 256 is 256 x 177: a quarter gives 325 x 225, which is enough, but an eighth
    // would be 162 wide, so the divisor stays 4.
    int divisor = 1;
    while (divisor < 8 && size.width() / (2 * divisor) >= fitted.width() &&
           size.height() / (2 * divisor) >= fitted.height())
        divisor *= 2;
    if (divisor > 1)
        reader.setScaledSize({size.width() / divisor, size.height() / divisor});
    // The fitted size already has the right proportions, so the aspect ratio is ignored; keeping
    // it could change a side by a pixel through rounding.
    const QImage scaled = reader.read().scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    EXPECT_TRUE(scaled.save(&target, "jpg", 90));
    return target.data();
}

QByteArray JpegOf(const QImage& fPicture)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(fPicture.save(&buffer, "jpg", 85));
    return buffer.data();
}

TEST(Pictures, FittedCoversAreTheBytesThatQtWouldMake)
{
    QImage painting(1300, 900, QImage::Format_RGB32);
    // The colour changes from pixel to pixel, so a difference in decoding, scaling or saving shows
    // in the bytes; an even surface would hide it.
    for (int y = 0; y < painting.height(); ++y) {
        for (int x = 0; x < painting.width(); ++x)
            painting.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 251));
    }
    QImage described = painting;
    described.setText("Description", "kept in a comment block");
    QImage profiled = painting;
    profiled.setColorSpace(QColorSpace::DisplayP3);
    QImage inCentimetres = painting;
    // 5000 dots per metre are 50 per centimetre.
    inCentimetres.setDotsPerMeterX(5000);
    inCentimetres.setDotsPerMeterY(5000);
    const std::pair<const char*, QImage> covers[] = {
        {"plain, reduced to a quarter", painting},
        {"plain, reduced to a half", painting.scaled(600, 600)},
        {"plain, not reduced", painting.scaled(400, 300)},
        {"plain, smaller than the fit", painting.scaled(120, 90)},
        {"an odd size that the codec rounds up", painting.scaled(601, 401)},
        {"grey", painting.convertedTo(QImage::Format_Grayscale8)},
        {"with a comment", described},
        {"with a colour profile", profiled},
        {"density in centimetres", inCentimetres},
    };
    for (const auto& [name, cover] : covers) {
        SCOPED_TRACE(name);
        const QByteArray bytes = JpegOf(cover);
        const TPictureStream fitted = FitPictureStream(bytes, 256);
        EXPECT_EQ(fitted.Bytes, FittedByQt(bytes, 256));
        EXPECT_EQ(fitted.Size, FitSize(cover.size(), 256));
        EXPECT_EQ(PictureStreamSize(bytes), cover.size());
    }
}

/// The bytes with a block put in after the start of the picture.
QByteArray WithBlock(const QByteArray& fJpeg, char fMarker, const QByteArray& fContent)
{
    // The length of a JPEG block counts its own two bytes but not the marker. The 214 bytes of the
    // profile below give 216, written high byte first as 00 D8. The content must stay within
    // 65,533 bytes to fit.
    const auto length = static_cast<quint16>(fContent.size() + 2);
    // The first two bytes are the start marker, which has to remain in front.
    return fJpeg.left(2) + '\xFF' + fMarker + char(length >> 8) + char(length & 0xFF) + fContent + fJpeg.mid(2);
}

/// The bytes with the frame header claiming another size.
QByteArray ClaimingSize(QByteArray fJpeg, QSize fSize)
{
    // FFC0 opens a baseline frame and FFC2 a progressive one. The one that is absent gives -1, so
    // the larger index is the one present.
    const qsizetype frame = std::max(fJpeg.indexOf("\xFF\xC0"), fJpeg.indexOf("\xFF\xC2"));
    EXPECT_GT(frame, 0);
    // After marker, block length and precision, five bytes in all, come height and then width,
    // high byte first: 10000 is written as 27 10. The compressed data stay those of the smaller
    // picture.
    fJpeg[frame + 5] = char(fSize.height() >> 8);
    fJpeg[frame + 6] = char(fSize.height() & 0xFF);
    fJpeg[frame + 7] = char(fSize.width() >> 8);
    fJpeg[frame + 8] = char(fSize.width() & 0xFF);
    return fJpeg;
}

TEST(Pictures, OddAndHostileCoversFitAsQtFitsThemWithinBoundedMemory)
{
    QImage painting(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < painting.height(); ++y) {
        for (int x = 0; x < painting.width(); ++x)
            painting.setPixel(x, y, qRgb(x % 256, y % 256, (x ^ y) % 251));
    }
    const QByteArray plain = JpegOf(painting);
    QBuffer progressive;
    progressive.open(QIODevice::WriteOnly);
    QImageWriter writer(&progressive, "jpg");
    // Has to be set before the write, or the file would be a baseline one and not exercise the
    // progressive path.
    writer.setProgressiveScanWrite(true);
    ASSERT_TRUE(writer.write(painting));
    struct TCase
    {
        const char* Name;
        QByteArray Bytes;
        QSize Size;
        bool HasCover;
    };
    const TCase cases[] = {
        // Qt keeps the profile that it cannot read, and writes it again.
        {"a colour profile of nothing",
         WithBlock(plain, '\xE2', "ICC_PROFILE" + QByteArray(203, '\0')),
         {640, 480},
         true},
        {"cut in the middle of its data", plain.left(plain.size() / 2), {640, 480}, true},
        // A few bytes that claim 300 MB of coefficients, which Qt's reader would allocate and clear at any reduction.
        {"a progressive picture bomb", ClaimingSize(progressive.data(), {10000, 10000}), {10000, 10000}, false},
        {"a progressive picture of 12 megapixels", ClaimingSize(progressive.data(), {4000, 3000}), {4000, 3000}, true},
    };
    for (const auto& [name, bytes, size, hasCover] : cases) {
        SCOPED_TRACE(name);
        const TPictureStream fitted = FitPictureStream(bytes, 256);
        // The size is read from the header alone, so even a picture that is then refused reports
        // what it claims.
        EXPECT_EQ(PictureStreamSize(bytes), size);
        // The reference is computed only where a cover is expected; for the bomb it would itself
        // make Qt's reader allocate the memory.
        if (hasCover) {
            EXPECT_EQ(fitted.Bytes, FittedByQt(bytes, 256));
            EXPECT_EQ(fitted.Size, FitSize(size, 256));
        } else {
            EXPECT_TRUE(fitted.IsEmpty());
        }
    }
}

TEST(Pictures, ColoursAreWrittenAsHtmlHex)
{
    // Each channel takes two upper-case digits without a leading "#": 1 becomes 01 and 254 becomes
    // FE.
    for (const auto& [colour, hex] : {std::pair{QColor(Qt::red), "FF0000"}, {QColor(1, 2, 254), "0102FE"}})
        EXPECT_EQ(ColorToHtmlHex(colour), hex);
}

} // namespace
} // namespace quorlin::test
