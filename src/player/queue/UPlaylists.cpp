/*
 * Reads and writes playlists in two forms, M3U text and a SMIL document, chosen by the file's
 * extension when writing. One table of attributes serves both directions of the SMIL form:
 * AttributeText turns a member into text and ReadAudioElement turns it back, so the two have to
 * change together. M3U keeps each path with a title line, and is read back as paths alone. Writing
 * goes through WriteText, and failures are returned to the caller, not shown.
 */
#include "player/queue/UPlaylists.h"

#include "foundation/UMyDates.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "foundation/UMyXMLClass.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace quorlin {

namespace {

/// Exactly one of the two members is set.
struct TAttribute
{
    const char* Name;
    QString TTrack::*Text = nullptr;
    int TTrack::*Number = nullptr;
};

// A row here is written and read without further code, unless the member needs a form of its own,
// as Duration and the paths do.
constexpr TAttribute Attributes[] = {
    {"src", &TTrack::FilePath},
    {"img", &TTrack::ImageFilePath},
    {"album", &TTrack::Album},
    {"artist", &TTrack::Artist},
    {"disc", nullptr, &TTrack::DiscNumber},
    {"track", nullptr, &TTrack::TrackNumber},
    {"title", &TTrack::Title},
    {"composer", &TTrack::Composer},
    {"composition", &TTrack::Composition},
    {"interpreters", &TTrack::Interpreters},
    {"rating", &TTrack::Rating},
    {"duration", nullptr, &TTrack::Duration},
    {"samplerate", nullptr, &TTrack::Samplerate},
    {"md5", &TTrack::MD5},
};

const QRegularExpression LineBreaks("[\r\n]+");

bool IsPath(const TAttribute& fAttribute)
{
    return fAttribute.Text == &TTrack::FilePath || fAttribute.Text == &TTrack::ImageFilePath;
}

QString AttributeText(const TTrack& fTrack, const TAttribute& fAttribute)
{
    if (fAttribute.Text) {
        const QString& text = fTrack.*fAttribute.Text;
        const QString kept = TXMLIO::WithoutForbiddenChars(text);
        // XML cannot hold most control characters; a path that has them goes as an address, or it would name
        // another file.
        if (IsPath(fAttribute) && kept != text)
            return QUrl::fromLocalFile(text).toString(QUrl::FullyEncoded);
        return kept;
    }
    const int number = fTrack.*fAttribute.Number;
    // Lists of tracks without a disc number stay as they were.
    if (fAttribute.Number == &TTrack::DiscNumber && number == 0)
        return {};
    if (fAttribute.Number != &TTrack::Duration)
        return QString::number(number);
    // 3725 seconds are split into 1 hour and a rest of 125 seconds. ReadAudioElement hands the
    // joined text to HMSTextToTime.
    return IntToTwoDigits(number / 3600) + ':' + SecondsToMinSec(number % 3600);
}

QString AudioElements(const TTrackList& fTracks)
{
    QString lines;
    for (const TTrack& track : fTracks) {
        QString attributes;
        for (const TAttribute& attribute : Attributes)
            attributes += TXMLIO::CoreAttibuteFormat(attribute.Name, AttributeText(track, attribute), true);
        // A parser would read these as blanks, and then not find the file.
        attributes.replace('\t', "&#9;").replace('\n', "&#10;").replace('\r', "&#13;");
        lines += "<audio " + attributes + "/>" + CRLF;
    }
    return lines;
}

TTrack ReadAudioElement(pugi::xml_node fElement)
{
    TTrack track;
    for (const TAttribute& attribute : Attributes) {
        const QString value = TXMLIO::DecodeSpecialChar(fElement.attribute(attribute.Name).value(), true);
        // An attribute that is missing or empty leaves the member at its default, so lists without
        // it still load.
        if (value.isEmpty())
            continue;
        if (attribute.Text)
            track.*attribute.Text =
                IsPath(attribute) && value.startsWith("file://") ? QUrl(value).toLocalFile() : value;
        else if (attribute.Number == &TTrack::Duration)
            track.Duration = static_cast<int>(HMSTextToTime(value).value_or(0));
        else
            track.*attribute.Number = StrToIntOrDefault(value, 0);
    }
    return track;
}

bool IsSmil(const TXMLIO& fDocument)
{
    return QByteArrayView(fDocument.Root().name()) == "smil";
}

QString M3uLines(const TTrackList& fTracks, TEnumflavor fFlavor)
{
    QString lines;
    for (const TTrack& track : fTracks) {
        const QString& name = fFlavor == ecdclassical ? track.Composer : track.Artist;
        QString info = QString("#EXTINF:%1,").arg(track.Duration) + name + " - " + track.Title;
        // A line break in a path would split it into two entries. ReadM3UFile turns the address
        // back into a path.
        const bool needsAddress = track.FilePath.contains(LineBreaks);
        lines += info.replace(LineBreaks, " ") + CRLF;
        lines +=
            (needsAddress ? QUrl::fromLocalFile(track.FilePath).toString(QUrl::FullyEncoded) : track.FilePath) + CRLF;
    }
    return lines;
}

bool WriteText(const QString& fFileName, const QString& fText)
{
    // Players that take ".m3u" for single-byte text would stumble over the mark.
    const QByteArray byteOrderMark = FileExtension(fFileName) == "m3u" ? "" : "\xEF\xBB\xBF";
    // mkpath also succeeds for a folder that exists already. If it fails, nothing is written.
    return QDir().mkpath(QFileInfo(fFileName).path()) && WriteWholeFile(fFileName, byteOrderMark + fText.toUtf8());
}

} // namespace

bool IsM3uFile(const QString& fFileName)
{
    return FileExtension(fFileName) == "m3u" || FileExtension(fFileName) == "m3u8";
}

bool WritePLayList(const QString& fFileName, const TPlayList& fList, TEnumflavor fFlavor)
{
    if (IsM3uFile(fFileName))
        return WriteText(fFileName, "#EXTM3U" + CRLF + M3uLines(fList.Tracks, fFlavor));
    const QStringList lines{TXMLIO::FileHeaderUTF8(),
                            "<smil>",
                            "<track>",
                            QString::number(fList.CurrentPlayTrack),
                            "</track>",
                            "<body>",
                            "<seq>",
                            AudioElements(fList.Tracks) + "</seq>",
                            "</body>",
                            "</smil>"};
    return WriteText(fFileName, lines.join(CRLF) + CRLF);
}

bool AddTracksToPlaylist(const QString& fFileName, const TTrackList& fTracks, TEnumflavor fFlavor)
{
    // A file that does not exist counts as empty and becomes a new list, but one that exists and
    // cannot be read ends the call, so it is not overwritten.
    const auto bytes = QFileInfo::exists(fFileName) ? ReadWholeFile(fFileName) : QByteArray();
    if (!bytes)
        return false;
    if (bytes->isEmpty())
        return WritePLayList(fFileName, {fTracks}, fFlavor);
    QString text = DecodeText(*bytes);
    // A last line without a line end gets one, or the first new entry would be joined to it.
    if (IsM3uFile(fFileName))
        return WriteText(fFileName, text + (text.endsWith('\n') ? "" : CRLF) + M3uLines(fTracks, fFlavor));
    TXMLIO document;
    // The elements go in as text, just before the last closing tag, so the list's other content
    // need not be rebuilt. The file must first parse and prove to be SMIL; otherwise it is left
    // untouched.
    const qsizetype end = text.lastIndexOf("</seq>");
    return end >= 0 && document.LoadFromStream(*bytes) && IsSmil(document) &&
           WriteText(fFileName, text.insert(end, AudioElements(fTracks)));
}

std::optional<TPlayList> ReadSmilPlayList(const QString& fFileName)
{
    TXMLIO document;
    if (!document.SetFilename(fFileName) || !IsSmil(document))
        return std::nullopt;
    TPlayList list;
    for (const pugi::xml_node element : document.SelectNodes("body//seq//audio"))
        list.Tracks.push_back(ReadAudioElement(element));
    // Six digits at most fit an int. Without a number the result is -1, which TPlayer takes as no
    // current track.
    list.CurrentPlayTrack = StrToIntOrDefault(RegexFirstMatch(document.CoreGetValue("track"), R"(-?\d{1,6})"), -1);
    return list;
}

std::optional<QStringList> ReadM3UFile(const QString& fFileName)
{
    const auto bytes = ReadWholeFile(fFileName);
    if (!bytes)
        return std::nullopt;
    const QDir folder = QFileInfo(fFileName).absoluteDir();
    QStringList files;
    for (const QString& line : DecodeText(*bytes).split(LineBreaks, Qt::SkipEmptyParts)) {
        // Skips the header and the title lines. Other lines are tried as paths, and are dropped
        // when no such file exists.
        if (line.startsWith("#EXT", Qt::CaseInsensitive))
            continue;
        const QString path = line.startsWith("file://") ? QUrl(line).toLocalFile() : line;
        // A relative path is tried against the list's own folder first, then against the working
        // directory. An absolute path gives the same file both times, and the break keeps it from
        // being added twice.
        for (const QFileInfo& candidate : {QFileInfo(folder, path), QFileInfo(path)}) {
            if (candidate.isFile()) {
                files.append(candidate.absoluteFilePath());
                break;
            }
        }
    }
    return files;
}

QString ComputeLastPlayFileName()
{
    return ProgramDataFolder() + "LastPlay.xml";
}

QString PlayListFolder()
{
    const QString folder = MyMusicFolder() + "/QuorlinLists";
    // If the subfolder cannot be made, lists go straight into the music folder.
    return WithTrailingSlash(QDir().mkpath(folder) ? folder : MyMusicFolder());
}

} // namespace quorlin
