// Small tagged audio files for tests and benchmarks, and mutagen as their witness. Link audio_fixtures.
// Whatever cannot be made here throws std::runtime_error.
#pragma once

#include "tagio/UAudioDataClass.h"

#include <QMap>

namespace quorlin::test {

inline const QStringList AudioExtensions{"flac", "mp3", "wav", "aiff", "m4a", "wma", "ape"};

using TFieldValues = QList<std::pair<TEnumTags, QString>>;

/// A record with these values, each of them flagged.
TAudioDataWrite MakeRecord(const TFieldValues& fValues, const QString& fPath = {});
/// A square picture of one colour, as the bytes of its file.
QByteArray MakePicture(const QColor& fColor, int fSide = 32, TGraphicClass fClass = TGraphicClass::Jpeg);

/// A stereo tone at 44.1 kHz without tags (silence in APE). Each format and length is encoded once per process.
QByteArray BlankAudio(const QString& fExtension, double fSeconds = 0.2);
/// Writes a file in the format of its extension, creating its folders, and gives the path back.
QString MakeAudioFile(const QString& fPath, const TFieldValues& fValues = {}, const QByteArray& fCover = {},
                      double fSeconds = 0.2);
/// The file as the suite reads it.
TAudioDataWrite ReadRecord(const QString& fPath, bool fWithCover = false);

/// Tags by mutagen's keys: "TITLE", "TIT2", "TXXX:Period", "COMM::eng", "POPM:Quorlin", "©nam", "WM/Genre". MP4's
/// pairs read "3/12", a rating frame its rating and any play count. Pictures are under "pictures", each as PictureKey
/// gives it.
using TWitnessTags = QMap<QString, QStringList>;

TWitnessTags MutagenTags(const QString& fPath);
/// Adds or replaces these tags; here "pictures" takes "type:path of the file", and a rating frame gets the play
/// count 7. A new ID3v2 tag gets that version.
void MutagenWrite(const QString& fPath, const TWitnessTags& fTags, int fID3Version = 3);
/// "type:MIME type:MD5"
QString PictureKey(const QByteArray& fPicture, int fType = 3);

/// A digest of the audio as ffmpeg decodes it.
QByteArray AudioDigest(const QString& fPath);

} // namespace quorlin::test
