/*
 * Checks the album sources that need no network: disc files saved and read back, lists pasted as
 * text, and cover pictures on disk. The tests write real files and compare what comes back,
 * including after writes that were made to fail. Several steps build on the ones before, such as a
 * mapping that is saved by one list and loaded by another.
 */
#include "UFakeServices.h"

#include "albums/UAlbumCovers.h"
#include "albums/UDiscFiles.h"
#include "albums/UItunesSearchClass.h"
#include "albums/UQuorlinSearchClass.h"

namespace quorlin {

using namespace test;

TEST(DiscFiles, AnyTextComesBackLessWhatXmlForbids)
{
    // Spaces at both ends, markup, the end mark of a CDATA section, percent codes, a character
    // beyond 16 bits and three kinds of line break: each is something that escaping or whitespace
    // handling could alter.
    const QString text = " <a href=\"/\">R&B</a> ]]> 100%2F %0D%0A 𝄞\ttab\r\nline\nfeed\rreturn ";
    TAudioDataList tracks(2);
    // XML cannot carry these four added characters, so the title is expected back as the bare
    // text. The lone surrogate stands last, where nothing can complete it to a pair.
    tracks[0][etTitle] = QChar(1) + text + QChar(0) + QChar(0xFFFF) + QChar(0xD800);
    tracks[0][etAlbum] = "Trios";
    tracks[1][etCDNumber] = "2";
    tracks[1][etcust6] = text;
    ASSERT_TRUE(SaveDiscFile("9a0b6c0d", tracks));
    // A second, independent parser reads the file, so an error shared by the writer and reader
    // here would still show.
    RunPython(
        "import sys, xml.etree.ElementTree as T; assert T.parse(sys.argv[1]).findall('tracks/track')[1].findtext('id') == '2'",
        {ProgramDataFolder() + "RipData/9a0b6c0d.xml"});

    TQuorlinSearch source;
    source.CDID = "9a0b6c0d";
    ASSERT_TRUE(source.FoundFile());
    ASSERT_EQ(source.LoadSearch(), 0);
    EXPECT_EQ(source.FoundCDs.at(0).Album, "Trios");
    // Loaded twice on purpose: the second lookup must replace the tracks and not add to them, so
    // the count stays at 2.
    source.LoadLookup();
    ASSERT_EQ(source.LoadLookup(), 0);
    ASSERT_EQ(source.CDx.TrackList.size(), 2);
    EXPECT_EQ(source.CDx.TrackList[0].Title, text);
    TAudioDataList sent;
    source.CB_ReceiveTracksInfo = [&](const QByteArray& fTracks, TSetEnumTags) { sent = TracksIn(fTracks); };
    source.SendTracks("1", AllTags);
    EXPECT_EQ(sent.at(1)[etcust6], text);
}

TEST(DiscFiles, FailuresLoseNothingAndSaySo)
{
    TMessageRecorder messages;
    ASSERT_TRUE(SaveDiscFile("1", TAudioDataList(1)));
    // The later comparison with these bytes shows that neither the failed write nor the refused
    // names touched the good file.
    const QByteArray before = FileBytes(DiscFileName("1"));
    {
        const TFullDisk full(2000);
        EXPECT_FALSE(SaveDiscFile("1", TAudioDataList(20)));
    }
    // An empty name and one that leads out of the folder are refused without a message; the list
    // of messages below holds just the two failed writes.
    EXPECT_FALSE(SaveDiscFile("", {}));
    EXPECT_FALSE(SaveDiscFile("../QuorlinRip", {}));
    EXPECT_EQ(FileBytes(DiscFileName("1")), before);
    // A folder that cannot be made: the reason is not that the file is missing.
    const QString data = ProgramDataFolder();
    QDir(data + "RipData").removeRecursively();
    // Without write permission the folder "RipData" cannot be made again. This relies on an
    // ordinary user, since root is not held back by these bits.
    QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(SaveDiscFile("1", TAudioDataList(1)));
    QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(messages.Texts, (QStringList{DiscFileName("1") + "\nError - Cannot write file\nFile too large",
                                           DiscFileName("1") + "\nError - Cannot write file\nPermission denied"}));

    TQuorlinSearch source;
    source.CDID = "../RipData/1";
    EXPECT_FALSE(source.FoundFile());
    // Cutting off the end leaves the XML unclosed, which is a bad format. The complete but empty
    // document further down is a success with no albums.
    EXPECT_EQ(source.LoadSearchFromStream(before.chopped(20)), srBadFormat);
    EXPECT_EQ(source.LoadLookup(), srBadFormat);
    EXPECT_EQ(source.LoadSearchFromStream("<root><tracks/></root>"), 0);
    EXPECT_TRUE(source.FoundCDs.isEmpty());
}

TEST(PastedList, MappedColumnsFillTheAlbumAndAreRemembered)
{
    // Starts from empty settings, so the mapping loaded further down can only be the one saved
    // here.
    PutFile(TXMLIO::XMLSettingsFileName(), "<root/>");
    // Columns count from 1 here: the first row has an empty cell, the title, the artist and "1 of
    // 2". The blank lines around the rows give no tracks.
    TPastedList first("\r\n\tPartita No. 2: Chaconne\tHahn\t1 of 2\r\n2\tFugue\r\n\r\n");
    first.Map(2, etTitle);
    first.Map(3, etArtist);
    first.Map(4, etCDNumber);
    // This call and the next change nothing in the expected album: the year stays empty, and the
    // title still comes from column 2.
    first.Map(0, etYear);
    first.Map(1, etTitle);
    // "1 of 2" becomes disc 01 of 02, and the part of the title before the colon becomes the
    // composition. The short second row simply has no artist.
    const TCD expected{{.Genre = "N/A", .CDNumber = "01", .CDCount = "02"},
                       {},
                       {{"01", "01", "Hahn", "Partita No. 2: Chaconne", "Partita No. 2"}, {"01", "02", "", "Fugue"}}};
    EXPECT_EQ(first.Album().DBG(), expected.DBG());
    ASSERT_TRUE(first.SaveMapping());
    // Saving from an empty list must not wipe the stored mapping; the narrower list below still
    // finds its title in column 2. Its missing third column leaves the artist free to be picked.
    ASSERT_TRUE(TPastedList("").SaveMapping());

    TPastedList narrower("1\tPrelude");
    narrower.LoadMapping();
    EXPECT_EQ(narrower.Album().TrackList.at(0).Title, "Prelude");
    EXPECT_TRUE(narrower.FreeTags().Contains(etArtist));
    // Twenty tabs make more cells than a list takes, so the count stops at 14.
    EXPECT_EQ(TPastedList(QString("x\t").repeated(20)).ColumnCount(), 14);

    const TPastedList longest(QString("t\n").repeated(999) + "\n\n");
    EXPECT_FALSE(longest.IsTooLong());
    EXPECT_EQ(longest.Album().TrackList.size(), 999);
    // A list over the limit is reported as too long and keeps its first 999 rows, the size that
    // the list above just reaches.
    const TPastedList tooLong(QString("t\n").repeated(1001));
    EXPECT_TRUE(tooLong.IsTooLong());
    EXPECT_EQ(tooLong.Rows().size(), 999);
}

TEST(AlbumCovers, ALocalPictureIsShownAndSavedAsJpeg)
{
    const QString png = PutFile(Scratch("front.png"), Picture(40, TGraphicClass::Png));
    const TAlbumCovers covers({.CoverSmall = png, .CoverLarge = Scratch("gone.jpg")}, {});
    EXPECT_EQ(covers.Shown().width(), 40);
    // Characters that file names cannot hold turn into underscores. The ending is ".jpg" although
    // the source is a PNG, because saving converts it.
    EXPECT_EQ(covers.ProposedFileName(TCoverSize::Small, "Live: A/B?"), "Live_ A_B_.jpg");
    ASSERT_TRUE(covers.Save(TCoverSize::Small, Scratch("out.jpg")));
    // The large picture does not exist, so saving fails. The same target is used, and the check
    // below finds the earlier JPEG still there.
    EXPECT_FALSE(covers.Save(TCoverSize::Large, Scratch("out.jpg")));
    EXPECT_EQ(GraphicClassOfContent(FileBytes(Scratch("out.jpg"))), TGraphicClass::Jpeg);
}

} // namespace quorlin
