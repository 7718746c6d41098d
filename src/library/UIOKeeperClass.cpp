/*
 * Keeps a library's screen settings in row 0 of its table IOSETTINGS: COLIO holds an XML document
 * of named settings, GRIDIO the grid's layout as bytes. Reads and writes of single columns go
 * through Load and Save, and Save creates the table when it is missing. One list of places ties
 * each XML path to its field, for reading and writing alike.
 */
#include "library/UIOKeeperClass.h"

#include "foundation/UMyXMLClass.h"

namespace quorlin {

namespace {

struct TSettingPlace
{
    const char* Path;
    QString TColumnsSettingRec::*Field;
    bool IsLayout;
};

// Loading and saving both walk this list, so a setting added here is handled in both directions.
// Changing a path makes values stored under the old one unreachable.
constexpr TSettingPlace SettingPlaces[] = {
    {"iosettings//panelorder", &TColumnsSettingRec::panelorder, true},
    {"iosettings//panelwidth", &TColumnsSettingRec::panelwidth, true},
    {"iosettings//picwidth", &TColumnsSettingRec::picwidth, true},
    {"iosettings//panelfixed", &TColumnsSettingRec::panelfixed, true},
    {"flavor", &TColumnsSettingRec::flavor, true},
    {"playrecord", &TColumnsSettingRec::playrecord, true},
    {"playingQ//class", &TColumnsSettingRec::LinesClassical, false},
    {"playingQ//classnot", &TColumnsSettingRec::LinesNonClassical, false},
    {"rpath", &TColumnsSettingRec::RootPath, false},
};

const QString DefaultNonClassicalLines = QStringLiteral("YY@etArtist;etAlbum@etTitle;etAlbumArtists");

} // namespace

QVariant TIOKeeperClass::Load(const QString& fColumn) const
{
    return HasTable() ? oDBobj.SelectValue("SELECT " + fColumn + " FROM IOSETTINGS WHERE NDX = 0") : QVariant();
}

bool TIOKeeperClass::Save(const QString& fColumn, const QVariant& fValue)
{
    // UPDATE OR INSERT matches on the primary key NDX: the first save makes row 0, and later ones
    // leave the other column untouched.
    return oDBobj.Connected() &&
           (HasTable() ||
            oDBobj.EXECQuery("CREATE TABLE IOSETTINGS (NDX SMALLINT NOT NULL CONSTRAINT PK_IOSETTINGS PRIMARY KEY,"
                             " COLIO BLOB SUB_TYPE 1 CHARACTER SET UTF8, GRIDIO BLOB SUB_TYPE 0)")) &&
           oDBobj.EXECQuery("UPDATE OR INSERT INTO IOSETTINGS (" + fColumn + ", NDX) VALUES (?, 0)", {fValue});
}

TIOKeeperClass::TLoaded TIOKeeperClass::LoadColumnsSettings() const
{
    TLoaded loaded{{.LinesClassical = "YY@etComposer;etComposition@etTitle;etAlbumArtists",
                    .LinesNonClassical = DefaultNonClassicalLines}};
    TXMLIO document;
    document.LoadFromString(Load("COLIO").toString().trimmed());
    for (const TSettingPlace& place : SettingPlaces) {
        // A blank value counts as not stored: empty queue lines come back as their default, and an
        // empty rpath stays empty.
        if (const QString value = document.CoreGetValue(place.Path).trimmed(); !value.isEmpty()) {
            loaded.Settings.*place.Field = value;
            loaded.HasLayout |= place.IsLayout;
        }
    }
    return loaded;
}

bool TIOKeeperClass::SaveColumnsSettings(const TColumnsSettingRec& fSettings)
{
    TXMLIO document;
    document.LoadFromString(TXMLIO::FileHeaderUTF8() + "<root/>");
    for (const TSettingPlace& place : SettingPlaces)
        document.SetOrCreateWithParents(place.Path, fSettings.*place.Field);
    return Save("COLIO", QString::fromUtf8(document.SaveToStream()));
}

bool TIOKeeperClass::Clear()
{
    // Emptying the table also discards GRIDIO; the save then writes COLIO anew, creating the table
    // if it was dropped.
    return oDBobj.Connected() && (!HasTable() || oDBobj.EmptyTable("IOSETTINGS")) &&
           SaveColumnsSettings({.LinesClassical = "YY@etComposer;etComposition@etTitle",
                                .LinesNonClassical = DefaultNonClassicalLines});
}

bool TIOKeeperClass::DropTable()
{
    return oDBobj.Connected() && (!HasTable() || oDBobj.EXECQuery("DROP TABLE IOSETTINGS"));
}

bool TIOKeeperClass::NullData()
{
    // The row stays, and with COLIO null the next load gives the defaults and no layout.
    return oDBobj.Connected() && (!HasTable() || oDBobj.EXECQuery("UPDATE IOSETTINGS SET COLIO = NULL, GRIDIO = NULL"));
}

QString TIOKeeperClass::GetRootPath(TDBObjectRoot& fDBobj)
{
    return TIOKeeperClass(fDBobj).LoadColumnsSettings().Settings.RootPath;
}

bool TIOKeeperClass::SetRootPath(TDBObjectRoot& fDBobj, const QString& fPath)
{
    TIOKeeperClass keeper(fDBobj);
    // COLIO is written as a whole, so the other settings are read first and saved again with the
    // new path.
    TColumnsSettingRec settings = keeper.LoadColumnsSettings().Settings;
    settings.RootPath = fPath;
    return keeper.SaveColumnsSettings(settings);
}

} // namespace quorlin
