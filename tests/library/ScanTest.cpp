/*
 * Checks how music folders get into the library and stay in step with it, by full scan, by update
 * of new files, by synchronisation and by single files handed to a refresh. The tests make real
 * audio files, run one of these ways and compare the rows, the search index, the reports and the
 * settings with what the files hold. Stops are raised through the shared stop flag from within
 * progress callbacks. Kills happen in child processes, and other programs are played by further
 * connections or by isql. Synchronising can change the chosen folders, so helpers choose them
 * again before each run.
 */
#include "ULibraryFixture.h"

#include "library/ULibRefreshClass.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorlin;
using namespace quorlin::test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Scanning : public TLibraryFixture
{
protected:
    // Synchronising removes what is gone and narrows the folders to scan to those that need it.
    // The update of new files then follows only when NeedToRefresh says so.
    bool Synchronise()
    {
        ChooseFolders({music});
        return library.SynchLib() && (!library.NeedToRefresh || library.ScanFiles2());
    }

    /// All that a user can see of the library, without keys, "R" codes and dates.
    QStringList Content()
    {
        QStringList lines;
        const auto add = [&](const QString& fLabel, const QString& fSql) {
            for (const QString& row : Rows(fSql))
                lines << fLabel + ": " + row;
        };
        QString columns = "FILEDIR, FILENAME, MD5";
        for (const TEnumTags tag : AllTags)
            columns += ", " + TitleColumn(tag);
        add("title", "SELECT " + columns + " FROM TITLES");
        for (const TEnumTags tag : LookupKinds) {
            const TDBLookup& table = *library.TableForTag(tag);
            // Genres and instruments form trees, so their codes, parents and "IO" column are
            // compared too. Codes starting with "R" are blanked but their rows stay in the list.
            const QString tree = tag == etGenre || tag == etInstruments
                                     ? ", IIF(CODE STARTING 'R', '', CODE), PARENTCODE, " + table.IndexOfField + "IO"
                                     : "";
            add(table.TableName, "SELECT " + table.IndexOfField + tree + " FROM " + table.TableName);
            // Some kinds have their key in TITLES itself, and the others have a table of links
            // with any number of rows for a title. The query takes the shape that fits the kind.
            const QString from = KeyedKinds.Contains(tag) ? "TITLES L" : table.IndexOfField + "_TITLES L";
            // The left joins keep a link whose title or name has gone, so it shows up as a
            // difference. SIGN tells key 0 from a real one without showing the number, which
            // depends on the order of storing.
            add(table.TableName + " link",
                QString("SELECT T.FILEDIR, T.FILENAME, A.%1, SIGN(L.%1NDX) FROM %2 LEFT JOIN TITLES T ON T.NDX = L.%3"
                        " LEFT JOIN %4 A ON A.NDX = L.%1NDX")
                    .arg(table.IndexOfField, from, KeyedKinds.Contains(tag) ? "NDX" : "TITLENDX", table.TableName));
        }
        for (const char* word : {"bach", "dvorak", "viol", "doe", "opera", "flac", "concerto"}) {
            // The search puts its hits into SBUFFER, so this compares what the search index finds
            // and not only what the tables hold.
            library.SetSearchParametersNew2(word);
            add(word, "SELECT FILEDIR, FILENAME FROM SBUFFER LEFT JOIN TITLES ON NDX = TITLESNDX");
        }
        // The queries give no order of their own, so the lines are sorted to make two libraries
        // comparable.
        lines.sort();
        return lines;
    }

    // Lets the given number of reports pass and stops at the next one. With 2 the counter goes 1,
    // 0, -1, so the third report raises the flag, and once raised it stays so.
    void StopAfter(int fReports)
    {
        library.CallBack_Progress = [this, fReports](const QString&) mutable { stop = stop || --fReports < 0; };
    }
};

class AnyHistory : public Scanning, public testing::WithParamInterface<int>
{
protected:
    TFieldValues RandomValues()
    {
        // The values are chosen to clash: names that differ only in case, one code with two names,
        // paths with and without their parents, repeated and blank lines, and a composer of 301
        // characters, which is over the limit of 255.
        static const QList<std::pair<TEnumTags, QStringList>> choices{
            {etComposer, {"", "Bach", "bach", "Dvořák", "O'Neil", QString(300, 'x') + "1", "( Unassigned )"}},
            {etAlbum, {"", "One", "Two"}},
            {etcust2, {"", "", "Mine"}},
            {etTrackNumber, {"", "03", "4"}},
            {etEpoque, {"", "(03) Baroque", "Modern"}},
            {etGenre,
             {"", "Jazz", "(02) Vocal", "(02) Sung", "(02.01) Vocal>Opera", "(02.01.03) Vocal>Opera>Seria",
              "(02.01) Vocal", "(05.01) Concerto>Grosso"}},
            {etAlbumArtists, {"", "Jane Doe", "Jane Doe\r\nChoir\r\nJane Doe", "Choir\r\n \r\nJo Doe [piano]"}},
            {etInstruments,
             {"", "Violin;Piano", "(01.02) Strings>Viola\r\nViolin", "(01) Strings", "(01.02.01) Strings>Viola>Pomposa",
              "/"}}};
        TFieldValues values;
        // A text that stands twice in its list is drawn twice as often: etcust2 is empty in two
        // cases of three.
        for (const auto& [tag, texts] : choices)
            values.emplace_back(tag, texts[random.bounded(texts.size())]);
        return values;
    }

    void ChangeFiles()
    {
        for (int change = 0; change < 6; ++change) {
            // Only 2 x 2 x 2 x 2 = 16 paths can come out, so the same files are often added,
            // changed and removed again. Some folder names differ only by a blank at the end.
            const QString name = QString("Album %1%2/%3.%4")
                                     .arg(random.bounded(2))
                                     .arg(random.bounded(2) ? " " : "")
                                     .arg(random.bounded(2))
                                     .arg(random.bounded(3) ? "flac" : "aiff");
            // One change in four removes a file. If there is none of that name, nothing happens.
            if (random.bounded(4) == 0)
                QFile::remove(music + '/' + name);
            else
                Track(name, RandomValues(), random.bounded(2) ? MakePicture(Qt::red) : QByteArray());
        }
        if (random.bounded(4) == 0)
            QDir(music + "/Album 1").removeRecursively();
    }

    // The seed is the test's parameter, so a failing history can be run again just as it was.
    QRandomGenerator random{quint32(GetParam())};
};

} // namespace

// The end of the range is left out, so the seeds are 0 to 5.
INSTANTIATE_TEST_SUITE_P(Seeds, AnyHistory, testing::Range(0, 6));

TEST_P(AnyHistory, EndsAsAScanFromScratchDoes)
{
    // Even seeds run with the label for missing values and odd ones without it.
    useLabel = GetParam() % 2 == 0;
    // Keeps the music folder from ever being empty, since synchronising refuses an empty root
    // folder.
    PutFile(music + "/not empty.txt");
    // Any of these may be stopped halfway, so their results are not looked at. What counts is that
    // the synchronisation after them puts things right.
    const std::function<void()> runs[] = {
        [&] { library.ScanFiles2(); }, [&] { Scan(); }, [&] { Synchronise(); }, [&] { library.ReCrossIndexLibrary(); },
        [&] { ChooseFolders({music + "/Album 0"}), library.DeletefromTitleschosenFolders(); }};
    for (int round = 0; round < 5; ++round) {
        ChangeFiles();
        ChooseFolders({music});
        // The stop comes after 0 to 29 reports. A run that makes fewer of them ends by itself.
        StopAfter(random.bounded(30));
        runs[random.bounded(5)]();
        library.CallBack_Progress = {};
        stop = false;
        TakeErrors(); // truncations
        // The files change once more after the interrupted run, so the synchronisation has to deal
        // with both at once.
        ChangeFiles();
        ASSERT_TRUE(Synchronise());
        EXPECT_THAT(TakeErrors().filter("Database"), IsEmpty());
        const QStringList incremental = Content();

        ChooseFolders({music});
        // The same files are scanned into a new library made from the template, which serves as
        // the measure for the one with a history.
        ASSERT_TRUE(library.CopyLibFromTemplate(Scratch("fresh.fdb")) && library.ConnectToLib(Scratch("fresh.fdb")));
        ASSERT_TRUE(Scan());
        EXPECT_THAT(TakeErrors().filter("Database"), IsEmpty());
        ASSERT_THAT(incremental, testing::ContainerEq(Content())) << "round " << round;
        // Goes back to the first library, so each round builds on what the earlier ones left in
        // it.
        ASSERT_TRUE(library.ConnectToLib(file));
    }
}

TEST_F(Scanning, EveryWayInReportsWhatItCuts)
{
    // The limits count characters, so the reported length is 100000 although each é takes two
    // bytes in UTF-8.
    const QString title(100'000, u'é'), composer(1000, 'c');
    Track("A/1.flac", {{etTitle, title}, {etComposer, composer}});
    const QStringList cuts{"Field TITLE truncation (length 100000 of max. allowed 500) " + title,
                           "Field COMPOSER truncation (length 1000 of max. allowed 255) " + composer};
    ChooseFolders({music});
    ASSERT_TRUE(library.ScanFiles2()); // "Add some folders" and the hand-off from the tag editor
    EXPECT_EQ(TakeErrors(), cuts);
    // An unchanged file is not read again, so its cuts are not reported a second time. The full
    // scan below does read it and reports them again.
    ASSERT_TRUE(library.ScanFiles2()); // nothing new
    EXPECT_THAT(TakeErrors(), IsEmpty());
    ASSERT_TRUE(Scan());
    EXPECT_EQ(TakeErrors(), cuts);
}

TEST_F(Scanning, StoresEveryFormatSharesCoversAndASecondRefreshWritesNothing)
{
    QStringList expected;
    for (const QString& extension : AudioExtensions) {
        // Every format gets the same picture, so all these files must share one row in COVERS.
        Track("A/1." + extension, {{etTitle, "L'écho; 100%"}, {etTrackNumber, "03"}, {etComposer, "Dvořák"}},
              MakePicture(Qt::red, 600));
        // The text "03" is stored as the number 3, and the album that no file names stays null.
        expected << "1." + extension + "|L'écho; 100%|3|Dvořák|<null>";
    }
    Track("B/1.flac", {{etTitle, QString(600, u'é')}});
    PutFile(music + "/B/cover.jpg", MakePicture(Qt::blue));
    Track("C/1.flac");
    PutFile(music + "/C/broken.flac", "not audio");
    // Removed before the scan, so the picture that NoCoverMD5 gives further down cannot come from
    // a copy that lay here already.
    QFile::remove(ProgramDataFolder() + "NoCover128.png");
    ASSERT_TRUE(Scan());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Field TITLE truncation (length 600 of max. allowed 500) " + QString(600, u'é')));
    EXPECT_TRUE(messages.Texts.value(0).contains("broken.flac"));

    expected.sort();
    EXPECT_EQ(
        Isql(file,
             "SELECT FILENAME, TITLE, TRACKNUMBER, COMPOSER, ALBUM FROM TITLES WHERE FILEDIR LIKE '%/A' ORDER BY 1"),
        expected);
    // The three covers are the red picture, the blue one found as cover.jpg in its folder, and the
    // entry for files without a cover.
    EXPECT_THAT(Rows("SELECT COUNT(*) FROM COVERS"), ElementsAre("3"));
    EXPECT_EQ(
        library.Covers().AssignCoverToPicture(Rows("SELECT MD5 FROM TITLES WHERE FILEDIR LIKE '%/B'").value(0)).width(),
        256);
    EXPECT_FALSE(library.Covers().AssignCoverToPicture(NoCoverMD5).isNull());
    // A full scan puts indexes out of force while it works, and none may stay that way.
    EXPECT_THAT(Rows("SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1"), IsEmpty());

    // The record version names the transaction that last wrote a row. It changes even when a row
    // is written with the values it already had, so equal versions mean that nothing was written.
    const QString versions = "SELECT RDB$RECORD_VERSION FROM TITLES UNION ALL SELECT RDB$RECORD_VERSION FROM COVERS"
                             " UNION ALL SELECT RDB$RECORD_VERSION FROM COMPOSERS";
    const QStringList before = Rows(versions);
    const QByteArray index = FileBytes(library.FTS().FTSFileName());
    ASSERT_TRUE(library.ScanFiles2());
    EXPECT_EQ(Rows(versions), before);
    EXPECT_EQ(FileBytes(library.FTS().FTSFileName()), index);
}

TEST_F(Scanning, StoresWhatOtherProgramsReadInFilesThatTheyWrote)
{
    const QString tone = PutFile(Scratch("tone.wav"), BlankAudio("wav", 7.3));
    // Returns the path, so that a call can stand inside the call of the program that tags the
    // file. The file then exists before that program starts.
    const auto encode = [&](const QString& fName, const QStringList& fOptions) {
        const QString path = music + '/' + fName;
        RunWitness("ffmpeg", QStringList{"-v", "error", "-i", tone} + fOptions + QStringList{path});
        return path;
    };
    struct TCase
    {
        QString Name;
        std::function<void(const QString&)> Make;
        QString Row; // FYEAR|TRACKNUMBER|TRACKCOUNT|CDNUMBER|CDCOUNT|ARTIST
    };
    const QList<TCase> cases{
        // mutagen keeps the recording time's name in a tag of version 2.3
        {"mutagen23.mp3",
         [&](const QString& fName) {
             MutagenWrite(encode(fName, {}), {{"TDRC", {"1991"}}}, 3);
         },
         "1991|<null>|<null>|<null>|<null>|<null>"},
        {"mutagen24.mp3",
         [&](const QString& fName) {
             // Pairs such as "3/12" have to be split into number and count, only the year is taken
             // from the date, and two artists are kept as two lines.
             MutagenWrite(
                 encode(fName, {}),
                 {{"TDRC", {"2001-05-06"}}, {"TRCK", {"3/12"}}, {"TPOS", {"1/2"}}, {"TPE1", {"Soprano", "Alto"}}}, 4);
         },
         "2001|3|12|1|2|Soprano\\nAlto"},
        // ffmpeg writes STREAMINFO before it has encoded, so without a count of samples
        {"ffmpeg.flac",
         [&](const QString& fName) {
             encode(fName, {"-c:a", "flac", "-f", "ogg"});
         },
         "<null>|<null>|<null>|<null>|<null>|<null>"},
        {"metaflac.flac",
         [&](const QString& fName) {
             // Here the count of tracks has a tag of its own while the discs come as "1/2". Both
             // forms must fill the same columns.
             RunWitness("metaflac", {"--set-tag=DATE=2001-05-06", "--set-tag=TRACKNUMBER=3", "--set-tag=TRACKTOTAL=12",
                                     "--set-tag=DISCNUMBER=1/2", "--set-tag=ARTIST=Soprano", "--set-tag=ARTIST=Alto",
                                     encode(fName, {})});
         },
         "2001|3|12|1|2|Soprano\\nAlto"},
        {"lame.mp3",
         [&](const QString& fName) {
             RunWitness("lame", {"--quiet", "-V", "4", tone, music + '/' + fName});
         },
         "<null>|<null>|<null>|<null>|<null>|<null>"},
        {"mutagen.m4a",
         [&](const QString& fName) {
             MutagenWrite(encode(fName, {"-c:a", "aac"}),
                          {{"trkn", {"3/12"}}, {"disk", {"1/2"}}, {"\u00a9day", {"1999"}}});
         },
         "1999|3|12|1|2|<null>"},
    };
    for (const TCase& one : cases)
        one.Make(one.Name);
    ASSERT_TRUE(Scan());

    for (const TCase& one : cases) {
        const QString path = music + '/' + one.Name;
        // NULLIF makes 0 and null look alike, so the expected rows say only that a number is
        // missing, not how that is stored.
        const QStringList row = Isql(file, "SELECT FYEAR, NULLIF(TRACKNUMBER, 0), NULLIF(TRACKCOUNT, 0), "
                                           "NULLIF(CDNUMBER, 0), NULLIF(CDCOUNT, 0), ARTIST, DURATION, BITRATE, "
                                           "SAMPLERATE FROM TITLES WHERE FILENAME = '" +
                                               one.Name + "'");
        // Checked first, because the row is taken apart by position right after.
        ASSERT_EQ(row.size(), 1) << qPrintable(one.Name);
        const QStringList values = row[0].split('|');
        // The first six values are the tags. Positions 6, 7 and 8 hold the duration, the bit rate
        // and the sample rate.
        EXPECT_EQ(values.mid(0, 6).join('|'), one.Row) << qPrintable(one.Name);

        // ffprobe's view of the audio: the duration to the nearest second, the rates of the stream.
        const QStringList probed = QString(RunWitness("ffprobe", {"-v", "error", "-show_entries",
                                                                  "format=duration:stream=bit_rate,sample_rate", "-of",
                                                                  "default=noprint_wrappers=1", path}))
                                       .split('\n', Qt::SkipEmptyParts);
        QMap<QString, double> witness;
        for (const QString& line : probed)
            witness[line.section('=', 0, 0)] = line.section('=', 1).toDouble();
        const auto seconds = std::lrint(witness["duration"]);
        // A duration of 7.3 seconds is rounded to 7 and written "00:07", with both parts padded to
        // two digits.
        EXPECT_EQ(values.value(6),
                  QString("%1:%2").arg(seconds / 60, 2, 10, QChar('0')).arg(seconds % 60, 2, 10, QChar('0')))
            << qPrintable(one.Name);
        EXPECT_EQ(values.value(8).toDouble(), witness["sample_rate"]) << qPrintable(one.Name);
        // A stream that states no rate of its own has that of its bytes over its duration.
        const double rate = witness["bit_rate"] > 0 ? witness["bit_rate"] / 1000
                                                    : QFileInfo(path).size() * 8 / 1000.0 / witness["duration"];
        // In kbit/s, 100,000 bytes over 8 seconds make 100. The tenth allowed either way leaves
        // room for tags and headers, which count among the bytes of the file.
        EXPECT_NEAR(values.value(7).toDouble(), rate, rate * 0.1) << qPrintable(one.Name);
    }
}

TEST_F(Scanning, EachOddFileIsStoredOnceOrNamedInAReport)
{
    // These names are awkward for SQL text, format strings, command lines, path handling and the
    // comparison of extensions.
    const QStringList odd{"quote'single.flac",  "quote\"double.flac", "new\nline.flac", "100% %s %n.flac",
                          "-leading-dash.flac", "back\\slash.flac",   "UPPER.FLAC"};
    QStringList expected;
    for (const QString& name : odd) {
        const QString path = PutFile(music + "/odd/" + name, BlankAudio("flac"));
        RunWitness("metaflac", {"--set-tag=TITLE=" + QString(name).replace('\n', ' '), path});
        // The line feed is written as "<LF>" in the expected name, because isql prints one row to
        // a line. The title has a blank there instead.
        expected << QString(name).replace('\n', "<LF>") + '|' + QString(name).replace('\n', ' ');
    }
    const QByteArray tagged = FileBytes(music + "/odd/UPPER.FLAC");
    // These are an empty file, a picture under an audio name, a file cut off after 60 bytes and a
    // whole one without permissions. The last has valid contents, so only the denied access can
    // keep it out.
    const QStringList broken{
        PutFile(music + "/broken/zero.flac"), PutFile(music + "/broken/picture.flac", MakePicture(Qt::red)),
        PutFile(music + "/broken/cut.flac", tagged.first(60)), PutFile(music + "/broken/locked.flac", tagged)};
    ASSERT_TRUE(QFile::setPermissions(broken.last(), {}));
    ::mkfifo(QFile::encodeName(music + "/broken/pipe.flac"), 0600);
    // The link has no target, so the name is listed but there is nothing to read.
    QFile::link("missing.flac", music + "/broken/dangling.flac");
    // This link leads back to the music folder, so following it blindly would never come to an end
    // and would find the files again and again.
    QFile::link("..", music + "/broken/loop");
    // A name that is not UTF-8, which Qt cannot make.
    const int named = ::open(QFile::encodeName(music + "/broken/") + "caf\xE9.flac", O_CREAT | O_WRONLY, 0600);
    ASSERT_TRUE(named >= 0 && ::write(named, tagged.data(), tagged.size()) == tagged.size() && ::close(named) == 0);

    ASSERT_TRUE(Scan());
    expected.sort();
    QStringList stored = Isql(file, "SELECT REPLACE(FILENAME, ASCII_CHAR(10), '<LF>'), TITLE FROM TITLES");
    stored.sort();
    EXPECT_EQ(stored, expected);
    const QString reports = messages.Texts.join('\n');
    // For the name that is not UTF-8 only "caf" is looked for, as the byte after it has no fixed
    // form in a report.
    for (const QString& path : broken + QStringList{"pipe.flac", "dangling.flac", "caf"})
        EXPECT_TRUE(reports.contains(ExtractFileName(path))) << qPrintable(path) << "\n" << qPrintable(reports);
}

TEST_F(Scanning, AnOverLongPathIsReportedAndSkipped)
{
    // One folder name of 250 letters is allowed. The four together make 4 x 251 = 1004 characters
    // before the file's name, so only the whole path is too long.
    Track((QString(250, 'd') + '/').repeated(4) + "1.flac");
    Track("1.flac");
    Scan();
    EXPECT_FALSE(library.ScanFiles2());
    // The full scan and the update each report the path once.
    EXPECT_EQ(TakeErrors().filter("path is too long").size(), 2);
    // The file with the short path is stored once, so the other one does not hold it back.
    EXPECT_EQ(library.Titles().CountRecords(), 1);
}

TEST_F(Scanning, RefreshCountsSkipsDuplicatesAndKeepsWhatCameBeforeAKill)
{
    const QString twice = Track("twice.flac", {{etTitle, "Old"}});
    // Stores the same file under a second key, which makes the duplicate that the next check names
    // with "(X 2)".
    ASSERT_TRUE(Scan() && library.Titles().EditARecord(library.Titles().GetNextNDXNumber(), twice, ReadRecord(twice)));
    EXPECT_THAT(library.CheckForDuplicates(), ElementsAre(twice + " (X 2)"));
    Track("twice.flac", {{etTitle, "New"}});

    TTagger tagger;
    TLibRefresh refresh(library, tagger, file);
    QStringList lines;
    refresh.ShowProgressCallBack = [&](const QString& fLine) { lines << fLine; };
    ASSERT_TRUE(refresh.IsConnected());
    // The total only serves the text "[1/3]". It may be higher than the number of files that are
    // really processed.
    refresh.SetTotal(3);
    refresh.ProcessInitiate();
    refresh.ProcessFile(twice);
    refresh.ProcessFile(Track("a.mp3", {{etTitle, "A"}}));
    // From here on files are passed over without a progress line, but what was stored before is
    // kept and ProcessStop still reports success.
    refresh.KillProcess();
    refresh.ProcessFile(Track("b.mp3", {{etTitle, "B"}}));
    EXPECT_TRUE(refresh.ProcessStop());
    EXPECT_THAT(lines, ElementsAre("[1/3] " + twice, "[2/3] " + music + "/a.mp3"));
    // Both rows of the doubled file still say "Old": with two records for one path the refresh
    // changes neither of them.
    EXPECT_THAT(Isql(file, "SELECT TITLE FROM TITLES ORDER BY 1"), ElementsAre("A", "Old", "Old"));
}

TEST_F(Scanning, TheNamesThatARefusedTitleAddedGoWithItAndTheNextTitleAddsThemAgain)
{
    // The engine refuses the link of the first file's album artist, after the new names of both kinds are stored.
    for (const char* sql :
         {"CREATE EXCEPTION REFUSED 'refused'",
          "CREATE TRIGGER REFUSE FOR ALBUMARTIST_TITLES BEFORE INSERT AS BEGIN IF (EXISTS (SELECT 1 "
          "FROM TITLES WHERE NDX = NEW.TITLENDX AND FILENAME = '1.flac')) THEN EXCEPTION REFUSED; END"})
        ASSERT_TRUE(db.EXECQuery(sql)) << sql;
    const TFieldValues values{{etComposer, "New Composer"}, {etAlbumArtists, "New Choir\r\nJo Doe"}};
    // Both files bring the same new names. The refusal of the first title takes the names back, so
    // the second must store them again and not rely on keys remembered from the first.
    Track("A/1.flac", values);
    Track("A/2.flac", values);
    ChooseFolders({music});
    // The second file is stored, but one refused title is enough for the update to report failure.
    EXPECT_FALSE(library.ScanFiles2());
    EXPECT_THAT(TakeErrors().join(u'\n').toStdString(), HasSubstr("The library could not be updated"));
    EXPECT_THAT(Rows("SELECT T.FILENAME || ': ' || C.COMPOSER FROM TITLES T JOIN COMPOSERS C ON C.NDX = T.COMPOSERNDX"),
                ElementsAre("2.flac: New Composer"));
    // A text of two lines gives two links. If one pointed to a name that was taken back, the join
    // would drop it and the list would be too short.
    EXPECT_THAT(Rows("SELECT T.FILENAME || ': ' || A.ALBUMARTIST FROM ALBUMARTIST_TITLES L JOIN TITLES T ON T.NDX = "
                     "L.TITLENDX JOIN ALBUMARTISTS A ON A.NDX = L.ALBUMARTISTNDX ORDER BY 1"),
                ElementsAre("2.flac: Jo Doe", "2.flac: New Choir"));
}

TEST_F(Scanning, ARefreshThatTheLibraryRefusesSaysWhyInItsBox)
{
    // As the player and the tag editor run it, with no list of errors of their own.
    library.SetCallBack_Error({});
    const QString track = Track("1.flac", {{etTitle, "A"}});
    TTagger tagger;
    TLibRefresh refresh(library, tagger, file);
    ASSERT_TRUE(refresh.IsConnected());
    // Linux lets a file be removed while it is open, so the connection itself would go on working
    // on a file that no path leads to any more.
    ASSERT_TRUE(QFile::remove(file));
    refresh.ProcessInitiate();
    refresh.ProcessFile(track);
    EXPECT_FALSE(refresh.ProcessStop());
    // With no list of errors to go to, the reason must come in the one message box and not in a
    // second one.
    ASSERT_EQ(messages.Texts.size(), 1);
    const QString box = messages.Texts[0];
    EXPECT_THAT(box.toStdString(), HasSubstr("has been deleted or replaced by another program"));
    EXPECT_EQ(box.count(file), 2) << box.toStdString(); // once among the failures, once in the reason
}

TEST_F(Scanning, StopWhileAddingFilesOneByOneKeepsThoseStoredAndAddsNoMore)
{
    for (int track = 1; track <= 6; ++track)
        Track(QString("A/%1.flac").arg(track), {{etTitle, QString("Movement %1").arg(track)}});
    ChooseFolders({music});
    // The user stops while the second file is being added.
    int files = 0;
    // Only the lines that begin with "[" stand for files. Because of && the others do not move the
    // counter.
    library.SetCallBack_Progress([&](const QString& fLine) { stop = stop || (fLine.startsWith('[') && ++files == 2); });
    EXPECT_FALSE(library.ScanFiles2());
    // The file that was being added when the stop came is finished, and the four after it are not
    // begun.
    EXPECT_THAT(Rows("SELECT COUNT(*) FROM TITLES"), ElementsAre("2"));
}

TEST_F(Scanning, AStopWhileTheFilesAreListedOrAtTheLastFileAddedOneByOneIsNoSuccess)
{
    for (int track = 1; track <= 3; ++track)
        Track(QString("A/%1.flac").arg(track));
    // A name that is no UTF-8 is reported once the files are listed, and the user stops meanwhile.
    const QByteArray badName = QFile::encodeName(music + "/A/") + "\xff.flac";
    // This stop comes from the report on the bad name, before any file is added. Without that name
    // the report does not come, and the progress callback stops at the third file.
    library.Tagger().CB_ShowReport = [&](const QString&) { stop = true; };
    const struct
    {
        const char* Case;
        bool WhileListing;
        const char* Stored;
    } cases[] = {{"while listing", true, "0"}, {"at the last file", false, "3"}};
    for (const auto& [name, whileListing, stored] : cases) {
        SCOPED_TRACE(name);
        // The file with the bad name exists for the first case only. Opening it with O_CREAT and
        // closing it leaves it empty.
        if (whileListing)
            ASSERT_EQ(::close(::open(badName.constData(), O_CREAT | O_WRONLY, 0644)), 0);
        else
            ASSERT_EQ(::unlink(badName.constData()), 0);
        ChooseFolders({music});
        stop = false;
        int files = 0;
        library.SetCallBack_Progress(
            [&](const QString& fLine) { stop = stop || (fLine.startsWith('[') && ++files == 3); });
        // In the second case all three files are stored, but the call still returns false: a stop
        // counts as a stop even with nothing left to do.
        EXPECT_FALSE(library.ScanFiles2());
        EXPECT_THAT(Rows("SELECT COUNT(*) FROM TITLES"), ElementsAre(stored));
    }
    library.Tagger().CB_ShowReport = {};
    // The callback refers to a counter that lives for one round of the loop, so it must not stay
    // in place after the test.
    library.SetCallBack_Progress({});
}

TEST_F(Scanning, AFileGoneSinceTheFilesWereListedIsShownAndCountedInItsPlaceWhenAddedOneByOne)
{
    // The files are read ahead of the one being added; the one that goes lies further on than that.
    constexpr int tracks = 42;
    // This is an index into the paths, so the file is 41.flac, the last but one.
    constexpr int gone = 40;
    QStringList paths{Track("A/01.flac", {{etTitle, "Movement"}})};
    for (int track = 2; track <= tracks; ++track) {
        paths << music + QString("/A/%1.flac").arg(track, 2, 10, QChar('0'));
        // Copying one file is quicker than making 42 of them, and the equal titles do no harm
        // since the paths differ.
        ASSERT_TRUE(QFile::copy(paths[0], paths.back()));
    }
    ChooseFolders({music});
    QStringList lines;
    library.SetCallBack_Progress([&](const QString& fLine) {
        if (!fLine.startsWith('['))
            return;
        // By the first line the list of files has been made, so the file goes missing between the
        // listing and its turn.
        if (lines.isEmpty())
            QFile::remove(paths[gone]);
        lines << fLine;
    });
    EXPECT_TRUE(library.ScanFiles2());
    QStringList expected;
    // Numbering starts at 0. The missing file keeps its line "[40]", so the one after it is still
    // "[41]".
    for (int index = 0; index < tracks; ++index)
        expected << QString("[%1] ").arg(index) + paths[index];
    EXPECT_EQ(lines, expected);
    EXPECT_THAT(Rows("SELECT COUNT(*) FROM TITLES"), ElementsAre(QString::number(tracks - 1)));
}

TEST_F(Scanning, AnIndexThatACrashLeftOutOfStepIsMendedByTheNextRefreshOrSynchronisation)
{
    Track("A/1.flac", {{etTitle, "Allegro"}});
    Track("A/2.flac", {{etTitle, "Largo"}});
    const QString gone = Track("A/3.flac", {{etTitle, "Presto"}});
    ASSERT_TRUE(Scan());
    // Gives 0 when there is no such title, as value(0) is then an empty text.
    const auto keyOf = [&](const QString& fTitle) {
        return Rows("SELECT NDX FROM TITLES WHERE TITLE = '" + fTitle + "'").value(0).toInt();
    };
    const auto titleKeys = [&] {
        QSet<int> keys;
        for (const QString& key : Rows("SELECT NDX FROM TITLES"))
            keys << key.toInt();
        return keys;
    };
    // As a kill leaves it between the two commits: a removed title still in the index, a new one not yet in it, and
    // a key that the library gave out in a batch that it then lost.
    const auto breakIndex = [&] {
        ASSERT_TRUE(QFile::remove(gone));
        // Only the row is deleted here. The index keeps the key of "Presto", as it would if the
        // program had died between the two commits.
        ASSERT_TRUE(library.FTS().ConnectFTSDB() && titles.DeleteRecords({keyOf("Presto")}));
        ASSERT_TRUE(library.FTS().Delete(keyOf("Largo")) && library.FTS().InsertReplace(99'999, "Ghost"));
    };
    // Either way alone must mend the index, so each gets a damaged one of its own.
    const std::function<bool()> mends[] = {[&] { return library.ScanFiles2(); }, [&] { return library.SynchLib(); }};
    for (const auto& mend : mends) {
        breakIndex();
        ASSERT_TRUE(mend());
        // Comparing the sets of keys finds both missing and surplus entries, whatever words they
        // hold.
        EXPECT_EQ(library.FTS().Keys(), titleKeys());
        // An optional result keeps a search that failed apart from one that found nothing. Only
        // the second is accepted.
        EXPECT_THAT(library.FTS().Search("presto"), testing::Optional(IsEmpty()));
        EXPECT_THAT(library.FTS().Search("ghost"), testing::Optional(IsEmpty()));
        EXPECT_THAT(library.FTS().Search("largo"), testing::Optional(ElementsAre(keyOf("Largo"))));
        // Brings the third file back and scans afresh, so the next round starts from the same
        // three titles.
        Track("A/3.flac", {{etTitle, "Presto"}});
        ASSERT_TRUE(Scan());
    }
}

/// A victim's manager on the library that the test names, with the test's music folder to scan.
void ConnectVictim(TLibManager& fLibrary)
{
    // The process starts with nothing of the test's state, so the settings and the folder to scan
    // are written before it connects.
    PutProgramSettings();
    ASSERT_TRUE(TXMLClassic::WriteScanPathsToXML(ProductName, {qEnvironmentVariable("VICTIM_FOLDER")}, true));
    ASSERT_TRUE(fLibrary.ConnectToLib(qEnvironmentVariable("VICTIM_LIBRARY")));
}

// Run by the next test.
TEST(RefreshVictim, DISABLED_DiesWhileTidyingTheLookups)
{
    TDBFirebirdIBDAC db;
    TLibManager library(db);
    // An ASSERT inside the helper leaves only the helper. This wrapper ends the victim as well
    // when it could not connect.
    ASSERT_NO_FATAL_FAILURE(ConnectVictim(library));
    // Once as the titles of the folder are taken out, then after the files have been read again.
    DieAtProgress(library, [seen = 0](const QString& fLine) mutable {
        return fLine == TagCaption(etInstruments) && ++seen == 2;
    });
    library.UpdateScanFolders(false);
}

TEST_F(Scanning, ARefreshKilledAfterStoringItsTitlesIsFinishedByTheNext)
{
    // Below the folder to scan, where the refresh takes no title out before it reads the files again.
    Track("A/1.flac", {{etTitle, "Allegro"}});
    ASSERT_TRUE(Scan());
    Track("A/2.flac", {{etTitle, "Largo"}});
    // The test gives up its own connection while the victim works on the library, and takes it up
    // again afterwards.
    db.DisConnect();
    const TProcessResult result = RunVictims("RefreshVictim", file, {"VICTIM_FOLDER=" + music});
    ASSERT_EQ(result.Outcome, TProcessResult::TOutcome::Crashed);
    ASSERT_TRUE(db.Connect());
    // Makes sure that the kill came late enough: the new title is stored, and only the tidying
    // after it is missing.
    ASSERT_THAT(Rows("SELECT TITLE FROM TITLES ORDER BY 1"), ElementsAre("Allegro", "Largo"));

    // The new title, found unchanged now, still gets the label of a missing value, as a scan gives it.
    ASSERT_TRUE(library.UpdateScanFolders(false));
    // Key 0 stands for a missing value, so a title without instruments should have a link to it.
    const QString unassigned = "SELECT T.TITLE FROM INSTRUMENT_TITLES X JOIN TITLES T ON T.NDX = X.TITLENDX WHERE "
                               "X.INSTRUMENTNDX = 0 ORDER BY 1";
    EXPECT_THAT(Rows(unassigned), ElementsAre("Allegro", "Largo"));
}

// Run by the next test.
TEST(ScanVictim, DISABLED_DiesWhileReadingTheFiles)
{
    TDBFirebirdIBDAC db;
    TLibManager library(db);
    ASSERT_NO_FATAL_FAILURE(ConnectVictim(library));
    // The first progress line that holds the folder's path ends the process, when the scan has put
    // its mark but not finished.
    DieAtProgress(library, [](const QString& fLine) { return fLine.contains(qEnvironmentVariable("VICTIM_FOLDER")); });
    library.ScanFiles(true, true, false);
}

TEST_F(Scanning, AKilledScanIsFinishedByTheNextUpdateThoughItsMarkNamesItsConnection)
{
    for (int number = 0; number < 5; ++number)
        Track(QString("A/%1.flac").arg(number), {{etTitle, "Largo"}});
    db.DisConnect();
    const TProcessResult result = RunVictims("ScanVictim", file, {"VICTIM_FOLDER=" + music});
    ASSERT_EQ(result.Outcome, TProcessResult::TOutcome::Crashed) << result.Errors.toStdString();
    ASSERT_TRUE(db.Connect());
    // The mark is there and names a connection, which is what a scan still at work would show as
    // well.
    ASSERT_THAT(Rows("SELECT REVVAL FROM REVISIONS WHERE VNAME = 'unfinished scan'"), ElementsAre(testing::Ne("")));
    // The connection that the mark names has gone with its program: this is no scan under way.
    EXPECT_TRUE(library.ScanFiles2());
    // Equal counts show that files stored before the kill were not stored a second time.
    EXPECT_THAT(Rows("SELECT COUNT(*), COUNT(DISTINCT FILENAME) FROM TITLES"), ElementsAre("5|5"));
    EXPECT_THAT(Rows("SELECT VNAME FROM REVISIONS WHERE VNAME = 'unfinished scan'"), IsEmpty());
}

TEST_F(Scanning, IndexesThatAScanRestsAreInForceAgainAfterItOrAfterTheUpdateThatFollowsAKill)
{
    Track("A/1.flac", {{etTitle, "Allegro"}, {etAlbumArtists, "Choir\r\nJane Doe"}, {etInstruments, "Organ"}});
    Track("A/2.flac", {{etTitle, "Largo"}, {etAlbumArtists, "Choir"}});
    ASSERT_TRUE(Scan());
    const QString resting = "SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1";
    EXPECT_THAT(Rows(resting), IsEmpty());
    // Taken while everything is in order, as the measure for the library after the repair.
    const QStringList content = Content();

    // As a kill in the middle of the scan's end leaves the library.
    ASSERT_TRUE(titles.Keys().Suspend());
    for (const char* sql :
         {"ALTER INDEX ALBUMARTIST_TITLES_TITLENDX INACTIVE", "ALTER INDEX INSTRUMENT_TITLES_TITLENDX INACTIVE",
          "INSERT INTO REVISIONS (VNAME) VALUES ('unfinished scan')"})
        ASSERT_TRUE(db.EXECQuery(sql)) << sql;
    // Two of the eight are the link indexes put out of force by hand, and the other six come from
    // Suspend.
    ASSERT_THAT(Rows(resting), testing::SizeIs(8));
    ASSERT_TRUE(library.UpdateScanFolders(false));
    EXPECT_THAT(Rows(resting), IsEmpty());
    // Indexes in force are not enough: the update must also leave every title, link and search
    // result as the full scan made it.
    EXPECT_EQ(Content(), content);
}

TEST_F(Scanning, WhileAnotherProgramFillsTheLibraryAnUpdateIsRefusedAndNoTitleIsStoredTwice)
{
    for (int number = 0; number < 30; ++number)
        Track(QString("A/%1.flac").arg(number), {{etTitle, "Old"}});
    const QString edited = music + "/A/0.flac";
    // The tag editor's update of a file that it has just written, as another program.
    const auto update = [&](QStringList& fErrors) {
        TDBFirebirdIBDAC tagEditor;
        TLibCoreManager manager(tagEditor);
        manager.SetCallBack_Error([&](const TErrorEntry& fEntry) { fErrors << fEntry.Value; });
        TTagger tagger;
        TLibRefresh refresh(manager, tagger, file);
        if (!refresh.IsConnected())
            return false;
        refresh.ProcessInitiate();
        refresh.ProcessFile(edited);
        return refresh.ProcessStop();
    };
    // A scan of the same files, as another program.
    const auto scan = [&](QStringList& fErrors) {
        TDBFirebirdIBDAC player;
        TLibManager manager(player);
        manager.SetCallBack_Error([&](const TErrorEntry& fEntry) { fErrors << fEntry.Value; });
        return player.ConnectTo(file) && manager.ScanFiles(true, true, false);
    };
    QStringList refusals;
    std::optional<bool> updated;
    std::optional<bool> scanned;
    // Both other programs run inside the scan's progress callback, so the scan stands still at a
    // known point while they try.
    library.CallBack_Progress = [&](const QString& fLine) {
        // Once the result is set the condition is false, so the attempts are made at the first
        // file only.
        if (!updated && fLine.contains(music)) { // the scan reads the files, after emptying the library
            Track("A/0.flac", {{etTitle, "New"}});
            updated = update(refusals);
            scanned = scan(refusals);
        }
    };
    ASSERT_TRUE(Scan());
    library.CallBack_Progress = {};
    // Without this the test could pass although no progress line ever named the folder and nobody
    // tried.
    ASSERT_TRUE(updated.has_value() && scanned.has_value());
    EXPECT_FALSE(*updated);
    EXPECT_FALSE(*scanned);
    // One refusal is from the tag editor and one from the second scan, and both give the same
    // reason.
    EXPECT_EQ(refusals.count("Another program is filling the library just now. Update the library again once it is "
                             "done."),
              2)
        << refusals.join('\n').toStdString();
    // The file that was rewritten during the scan is there once too, like the 29 others.
    EXPECT_THAT(Rows("SELECT COUNT(*), COUNT(DISTINCT FILENAME) FROM TITLES"), ElementsAre("30|30"));

    // Once the scan is done, so is the update.
    Track("A/0.flac", {{etTitle, "Newer"}});
    QStringList errors;
    EXPECT_TRUE(update(errors));
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(Rows("SELECT TITLE FROM TITLES WHERE FILENAME = '0.flac'"), ElementsAre("Newer"));

    // A scan that the user stops, in a program that stays open, leaves its end to the next update of any program.
    library.CallBack_ProgressTitle = [&](const QString& fTitle) { stop = stop || fTitle == "Importing Titles"; };
    {
        // Records the messages of the stopped scan for this block only.
        const TMessageRecorder interrupted;
        EXPECT_FALSE(Scan());
    }
    library.CallBack_ProgressTitle = {};
    stop = false;
    Track("A/0.flac", {{etTitle, "Newest"}});
    // The program that was stopped is still connected, but its scan is over. The update of a
    // single file must not be refused here, and it has to finish what the scan left.
    EXPECT_TRUE(update(errors));
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(Rows("SELECT TITLE FROM TITLES WHERE FILENAME = '0.flac'"), ElementsAre("Newest"));
    EXPECT_THAT(Rows("SELECT VNAME FROM REVISIONS WHERE VNAME = 'unfinished scan'"), IsEmpty());
}

TEST_F(Scanning, AnUpdateRefusedWhileAnotherProgramFillsTheLibraryChangesNothing)
{
    const QString moved = Track("A/1.flac", {{etTitle, "Moved"}});
    Track("A/2.flac", {{etTitle, "Kept"}});
    ASSERT_TRUE(Scan());
    const QStringList before = Content();
    const QString to = music + "/A/3.flac";
    // The file is moved behind the library's back, so its record still has the old path.
    ASSERT_TRUE(QFile::rename(moved, to));
    // Another program's scan under way, as its mark says: it stores the new path itself.
    TDBFirebirdIBDAC scanner;
    ASSERT_TRUE(scanner.ConnectTo(file));
    // The mark names the scanner's own connection, which stays open to the end of the test. That
    // is what sets it apart from the mark of a killed scan.
    ASSERT_TRUE(scanner.EXECQuery("UPDATE OR INSERT INTO REVISIONS (VNAME, REVVAL) VALUES ('unfinished scan', "
                                  "CURRENT_CONNECTION)"));

    // As the tag editor follows a file that it moved.
    TTagger tagger;
    TLibRefresh refresh(library, tagger, file);
    ASSERT_TRUE(refresh.IsConnected());
    refresh.ProcessInitiate();
    refresh.ProcessFile(to);
    // The new path comes first and the old one is reported as vanished. Carrying out just one of
    // the two would leave the title doubled or lost.
    refresh.ProcessVanished(moved);
    EXPECT_FALSE(refresh.ProcessStop());
    EXPECT_THAT((TakeErrors() + messages.Texts).join('\n').toStdString(),
                HasSubstr("Another program is filling the library just now"));
    // Neither the new path is added nor the old one removed, so the record is still whole for the
    // other program.
    EXPECT_EQ(Content(), before);
    EXPECT_THAT(Rows("SELECT VNAME FROM REVISIONS WHERE VNAME STARTING 'unfinished'"), ElementsAre("unfinished scan"));
}

TEST_F(Scanning, ARefreshStopsAtRowsThatAnotherProgramHoldsInsteadOfWaitingAsLongForEachFile)
{
    for (int number = 0; number < 3; ++number)
        Track(QString("A/%1.flac").arg(number), {{etTitle, "Old"}});
    ASSERT_TRUE(Scan());
    for (int number = 0; number < 3; ++number)
        Track(QString("A/%1.flac").arg(number), {{etTitle, "New"}});
    // The engine's own client changes every title and keeps its transaction open.
    QProcess holder;
    holder.start("isql-fb", {"-q", "-user", "SYSDBA", file});
    ASSERT_TRUE(holder.waitForStarted());
    // The answer 'held' comes only after the change has been made, so once it is read the rows are
    // known to be held.
    holder.write("UPDATE TITLES SET RATING = '1';\nSELECT 'held' FROM RDB$DATABASE;\n");
    QByteArray said;
    ASSERT_TRUE(WaitUntil([&] { return said.append(holder.readAllStandardOutput()).contains("held"); }));
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(library.ScanFiles2());
    // Measured before the holder lets go, so that its end does not count.
    const qint64 took = timer.elapsed();
    holder.write("ROLLBACK;\nQUIT;\n");
    holder.closeWriteChannel();
    holder.waitForFinished();
    // A wait for each of the three files would take 3 x 10 = 30 seconds, which is over the limit.
    EXPECT_LT(took, 25'000) << "one wait for the rows of 10 s, not one for each file";
    EXPECT_THAT(TakeErrors().join('\n').toStdString(), HasSubstr("Another program is changing the same rows"));
    EXPECT_THAT(Rows("SELECT TITLE FROM TITLES"), testing::Each("Old"));

    // With the rows free again the same call picks up all three files, so the refusal did not mark
    // them as done.
    ASSERT_TRUE(library.ScanFiles2());
    EXPECT_THAT(Rows("SELECT TITLE FROM TITLES"), ElementsAre("New", "New", "New"));
}

TEST_F(Scanning, AFileTouchedWithoutAChangeGetsItsNewTimeSoThatSynchronisingLeavesItAlone)
{
    const QString track = Track("A/1.flac", {{etTitle, "Largo"}});
    ASSERT_TRUE(Scan());
    QFile file(track);
    // The time moves an hour ahead while the contents stay the same, so the file only looks
    // changed.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                file.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    file.close();
    ASSERT_TRUE(library.SynchLib());
    // Synchronising goes by the time and therefore asks for an update. If that update did not
    // store the new time, each later synchronisation would ask again.
    EXPECT_TRUE(library.NeedToRefresh);
    ASSERT_TRUE(library.ScanFiles2());
    ASSERT_TRUE(library.SynchLib());
    EXPECT_FALSE(library.NeedToRefresh);
    EXPECT_THAT(Rows("SELECT TITLE FROM TITLES"), ElementsAre("Largo"));
}

TEST_F(Scanning, SynchronisingRemovesOnlyWhatIsKnownToBeGone)
{
    // Each title has its own path as its composer, so the names left at the end tell which titles
    // are still there.
    for (const char* name : {"A/1.flac", "A/2.aiff", "Locked/1.flac"})
        Track(name, {{etComposer, name}});
    const QString drive = Scratch("drive");
    MakeAudioFile(drive + "/Linked/1.flac");
    MakeAudioFile(drive + "/Outside/1.flac");
    // One folder of the drive is reached by a link inside the music folder and the other is chosen
    // directly. With the three files above that makes five titles.
    QFile::link(drive + "/Linked", music + "/Link");
    ChooseFolders({music, drive + "/Outside"});
    ASSERT_TRUE(Scan());
    ASSERT_EQ(library.Titles().CountRecords(), 5);

    // Each refusal must name the root folder, and the count at the end shows that none of them
    // removed a title.
    const auto expectRefusal = [&] {
        messages.Texts.clear();
        EXPECT_FALSE(Synchronise());
        EXPECT_TRUE(messages.Texts.value(0).startsWith("One of the music root folder\n" + music));
    };
    ASSERT_TRUE(QDir().rename(music, Scratch("away")));
    expectRefusal();
    QDir().mkdir(music); // a mount point without its drive
    expectRefusal();
    ASSERT_TRUE(QDir().rmdir(music) && QDir().rename(Scratch("away"), music));
    // The folder exists but cannot be read, so nothing can be said about the files in it.
    QFile::setPermissions(music, {});
    expectRefusal();
    QFile::setPermissions(music, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Three different losses come together now: a folder that cannot be read, a drive that is away
    // and a file that was renamed.
    QFile::setPermissions(music + "/Locked", {});
    QDir(drive).removeRecursively();
    QFile::rename(music + "/A/1.flac", music + "/A/3.flac");
    ASSERT_TRUE(library.SynchLib());
    TakeErrors();
    // Of five titles only A/1.flac goes, as its folder can be read and the file is not in it.
    // A/3.flac is not in yet, since synchronising alone adds nothing.
    EXPECT_EQ(library.Titles().CountRecords(), 4);
    // The folders to scan are narrowed to the one where something changed.
    EXPECT_THAT(ReadScanPaths(), ElementsAre(music + "/A"));
    // The composer of the removed title goes with it, and the one from the locked folder stays.
    EXPECT_THAT(Rows("SELECT COMPOSER FROM COMPOSERS WHERE NDX > 0 ORDER BY 1"),
                ElementsAre("A/2.aiff", "Locked/1.flac"));
    EXPECT_THAT(
        FileBytes(ProgramDataFolder() + "SynchLib.log").toStdString(),
        HasSubstr(("Removed from library: " + music + "/A/1.flac\r\nFolder refreshed in library: " + music + "/A\r\n")
                      .toStdString()));
}

TEST_F(Scanning, ADriveThatIsAwayKeepsItsTitles)
{
    Track("1.flac");
    const QString mountPoint = Scratch("nas");
    MakeAudioFile(mountPoint + "/Album/1.flac");
    QFile::link(mountPoint, music + "/Link");
    ASSERT_TRUE(Scan());
    // The mount point is still there but empty, which looks like a drive that is not mounted and
    // not like deleted files.
    QDir(mountPoint + "/Album").removeRecursively();
    ASSERT_TRUE(library.SynchLib());
    EXPECT_EQ(library.Titles().CountRecords(), 2);

    ASSERT_TRUE(QDir().rename(music, Scratch("away")));
    // A full scan empties the library before it reads the files, so it has to refuse while a root
    // folder is missing.
    EXPECT_FALSE(Scan());
    EXPECT_TRUE(messages.Texts.value(0).startsWith("One of the music root folder\n" + music));
    EXPECT_EQ(library.Titles().CountRecords(), 2);
}

TEST_F(Scanning, AFullUpdateOfAFolderDoesNotDoubleThoseBelowIt)
{
    Track("Box/1.flac", {{etTitle, "Overture"}});
    Track("Box/CD2/1.flac", {{etTitle, "Old"}, {etAlbumArtists, "Jane Doe"}});
    ASSERT_TRUE(Scan());
    Track("Box/CD2/1.flac", {{etTitle, "New"}});
    ChooseFolders({music + "/Box"});
    // The titles of the chosen folder are taken out and then read again. Those of folders below it
    // must go too, or "Old" would stand beside "New".
    ASSERT_TRUE(library.DeletefromTitleschosenFolders() && library.ScanFiles(true, false, false));
    EXPECT_THAT(Rows("SELECT TITLE FROM TITLES ORDER BY 1"), ElementsAre("New", "Overture"));
    // The album artist was only in the old tags, so a hit would mean that the old title is still
    // in the search index.
    EXPECT_THAT(library.FTS().Search("doe"), testing::Optional(IsEmpty()));
}

TEST_F(Scanning, APortablePicturePathGivesTheCover)
{
    const QString picture = PutFile(Scratch("art/front.jpg"), MakePicture(Qt::blue));
    // The tag holds the portable form of the path, which must be turned back into a real one
    // before the picture can be read.
    Track("1.flac", {{etPictureFileName, library.Titles().Paths().PortableForm(picture).value()}});
    ASSERT_TRUE(Scan());
    // A digest other than 'N/A' shows that the picture was found.
    EXPECT_THAT(Rows("SELECT COUNT(*) FROM TITLES WHERE MD5 <> 'N/A'"), ElementsAre("1"));
}

TEST_F(Scanning, APortableLibraryFindsItsFiles)
{
    const QString track = Track("A/1.flac", {{etTitle, "Old"}});
    ASSERT_TRUE(Scan());
    // Puts ".." in place of the mount point, so the folders in the library no longer begin at the
    // root.
    ASSERT_TRUE(library.Titles().ChangePathPrefix(MountPointOf(file), ".."));
    const QStringList folder = Rows("SELECT FILEDIR FROM TITLES");
    ASSERT_TRUE(folder.value(0).startsWith("../"));

    ASSERT_TRUE(library.SynchLib());
    // If the portable folders were not matched with the real files, every title would look gone
    // and every file new.
    EXPECT_FALSE(library.NeedToRefresh);
    Track("A/1.flac", {{etTitle, "New"}});
    ASSERT_TRUE(library.ScanFiles2());
    // There is still one row and its folder keeps the portable form: the update found the record
    // and did not add one under the full path.
    EXPECT_THAT(Rows("SELECT FILEDIR, TITLE FROM TITLES"), ElementsAre(folder[0] + "|New"));
    // The full path of a folder must find records kept in portable form too. A failed call gives
    // an empty list here and so a size of 0.
    EXPECT_EQ(library.Titles().DeleteRecord(music + "/A").value_or(QList<int>()).size(), 1);
}

TEST_F(Scanning, ClearingOrReplacingALibraryEmptiesItsIndex)
{
    Track("1.flac", {{etTitle, "Requiem"}});
    ASSERT_TRUE(Scan() && library.ClearDataBase() && library.ConnectFTSDB_Build());
    EXPECT_THAT(library.FTS().Search("requiem"), testing::Optional(IsEmpty()));
    ASSERT_TRUE(library.ScanFiles2());
    // The key is 1 again, so the numbering starts anew in a cleared library.
    EXPECT_THAT(library.FTS().Search("requiem"), testing::Optional(ElementsAre(1)));

    EXPECT_FALSE(library.ConnectToLib(Scratch("none.fdb")));
    // A library that could not be opened must not take the place of the last good one in the
    // settings.
    EXPECT_EQ(ReadXMLSettingValue("database//filename"), file);
    // The new library has the same path as the old, so the index beside it would fit by name while
    // its keys belong to titles that are gone.
    ASSERT_TRUE(library.CopyLibFromTemplate(file) && library.ConnectToLib(file));
    EXPECT_THAT(library.FTS().Search("requiem"), testing::Optional(IsEmpty()));
}

TEST_F(Scanning, AFullScanTellsOtherProgramsAndWorksWhileOneReads)
{
    Track("1.flac", {{etAlbum, "A"}});
    Track("2.flac", {{etAlbum, "A"}});
    ASSERT_TRUE(Scan());
    TDBFirebirdIBDAC player;
    ASSERT_TRUE(player.ConnectTo(file));
    const auto titles = player.CreateDataset();
    // The player keeps a query on TITLES ready, and the scan must not be held up by it.
    ASSERT_TRUE(player.PrepareDataset(*titles, "SELECT * FROM TITLES WHERE ALBUMNDX = 1", true));
    const auto alerter = player.CreateEventAlerter();
    QSet<QString> events;
    player.SetEventProc(
        *alerter, [&](const QString& fName, int) { events << fName; }, library.EventNames());

    ASSERT_TRUE(Scan());
    // Events arrive in their own time and may repeat, so they are gathered in a set and waited
    // for.
    EXPECT_TRUE(WaitUntil([&] { return events == QSet<QString>{"C@MA MUSIQUE", "O@MA MUSIQUE"}; }));
    // The reading program's own connection sees both titles after the library has been filled
    // again.
    EXPECT_EQ(player.RecordsCount("TITLES WHERE ALBUMNDX = 1"), 2);
}

TEST_F(Scanning, TheFoldersToScanAndTheLibraryAreHandedOverInTheSettingsFile)
{
    // The folders come in one text, divided by "|". A blank inside a name does not divide it.
    ASSERT_TRUE(WriteScanHandOff("/a|/b c", file));
    const QString settings = ProgramDataFolder() + "QuorlinLib.xml";
    const TScanSettings handedOver = ReadScanSettings(ProductName, settings);
    EXPECT_THAT(handedOver.Folders, ElementsAre("/a", "/b c"));
    EXPECT_TRUE(handedOver.Extensions.contains("aiff") && handedOver.Extensions.contains("flac"));
    TXMLIO xml;
    ASSERT_TRUE(xml.SetFilename(settings));
    EXPECT_EQ(xml.CoreGetValue("database//filename"), file);

    // XML has no way to hold the control character 01. The refusal has to come before anything is
    // written, so the earlier folders are still there afterwards.
    EXPECT_FALSE(WriteScanHandOff("/a|/b\x01", file)) << "a folder the settings cannot hold is refused";
    EXPECT_THAT(ReadScanSettings(ProductName, settings).Folders, ElementsAre("/a", "/b c"));
}

TEST_F(Scanning, PlayersAreToldToLoadTheLibrary)
{
    TDBFirebirdIBDAC player;
    ASSERT_TRUE(player.ConnectTo(file));
    const auto alerter = player.CreateEventAlerter();
    QStringList events;
    player.SetEventProc(
        *alerter, [&](const QString& fName, int) { events << fName; }, "LOADLIB");
    // The events are kept in a list here, so a second one would be noticed if it had arrived by
    // then.
    library.SendEventToPlayerLoadLib();
    EXPECT_TRUE(WaitUntil([&] { return events == QStringList{"LOADLIB"}; }));
}

TEST_F(Scanning, ATracksCoverDigestIsTheOneTheScanStores)
{
    const QString covered = Track("A/1.flac", {}, MakePicture(Qt::red, 600));
    const QString named =
        Track("B/1.flac",
              {{etPictureFileName, PutFile(music + "/B/front.png", MakePicture(Qt::blue, 300, TGraphicClass::Png))}});
    const QString bare = Track("C/1.flac");
    ASSERT_TRUE(Scan());
    // The three files get their cover from an embedded picture, from a picture that a tag names,
    // and from nowhere.
    for (const QString& path : {covered, named, bare}) {
        const QString stored =
            db.SelectValue("SELECT MD5 FROM TITLES WHERE FILEDIR || '/' || FILENAME = ?", {path}).toString().trimmed();
        // The digest is worked out from the file alone, without the library, and must match what
        // the scan stored, or a track could not be led to its cover.
        EXPECT_EQ(TDBTitles::ComputeResize_ComputeMD5(ReadRecord(path, true)), stored) << path.toStdString();
    }
    // Fixes the value for a file without a cover, which the comparison above would not do if both
    // sides were wrong in the same way.
    EXPECT_EQ(TDBTitles::ComputeResize_ComputeMD5(ReadRecord(bare, true)), NoCoverMD5);
}
