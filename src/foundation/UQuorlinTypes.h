// Small types that all four programs share.
#pragma once

#include <QFlags>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace quorlin {

/// The common callback for progress lines and paths.
using TMethod1String = std::function<void(const QString&)>;

/// How a dialog or a message box ended.
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

/// Whether a picked cover is embedded into the files.
enum TenumEmbedChoice { etnever, etquestion, etallways };
QString EmbedChoiceName(TenumEmbedChoice fChoice);
std::optional<TenumEmbedChoice> EmbedChoiceFromName(const QString& fName);

/// The options of a tag read. etrStoredForms keeps each field's frames as the file stores them, for a change that
/// may be undone.
enum TenumTaggerRead { etrBackup = 1, etrReadCover = 2, etrResizeCover = 4, etrStoredForms = 8 };
Q_DECLARE_FLAGS(TenumTaggerReadSet, TenumTaggerRead)
Q_DECLARE_OPERATORS_FOR_FLAGS(TenumTaggerReadSet)

/// The help topics of the tag editor's field list.
enum TTagListHelp { ehAlbumArtist, ehAlbumCover, ehComposition, ehOArtists, ehTrackCount };
using TTagListHelpArray = std::array<int, ehTrackCount + 1>;

/// The kind of music that a display is set up for.
enum TEnumflavor { ecdclassical, ecdjazz };

/// The screen settings of one library.
struct TColumnsSettingRec
{
    QString panelorder;
    QString panelwidth;
    QString picwidth;
    QString panelfixed;
    QString flavor;
    QString playrecord;
    QString LinesClassical;
    QString LinesNonClassical;
    QString RootPath;

    void Blank() { *this = {}; }
};

/// What a line of the playing queue shows.
struct TLineRecord
{
    bool TrackNumber = false;
    bool Rating = false;
    bool Thumbnail = false;
    QString Line1;
    QString Line2;
};
using TLinesRecord = std::array<TLineRecord, ecdjazz + 1>;

} // namespace quorlin
