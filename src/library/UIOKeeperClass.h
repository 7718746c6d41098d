#pragma once

#include "library/database/UDBObjectClass.h"

namespace quorlin {

/// The screen settings that a library carries with it. Without a connection nothing is read, and writing gives False.
class TIOKeeperClass
{
public:
    explicit TIOKeeperClass(TDBObjectRoot& fDBobj) : oDBobj(fDBobj) {}

    struct TLoaded
    {
        /// With defaults for what is not stored.
        TColumnsSettingRec Settings;
        /// Whether anything but the queue's lines and the root path was stored.
        bool HasLayout = false;
    };
    TLoaded LoadColumnsSettings() const;
    bool SaveColumnsSettings(const TColumnsSettingRec& fSettings);

    /// The titles grid's layout; empty when none is stored.
    QByteArray LoadGridSetting() const { return Load("GRIDIO").toByteArray(); }
    bool SaveGridSetting(const QByteArray& fLayout) { return Save("GRIDIO", fLayout); }

    /// Both leave the default settings.
    bool Clear();
    bool Reset() { return DropTable() && Clear(); }
    /// The next save creates it anew.
    bool DropTable();
    bool NullData();

    static bool Reset(TDBObjectRoot& fDBobj) { return TIOKeeperClass(fDBobj).DropTable(); }
    static bool ClearData(TDBObjectRoot& fDBobj) { return TIOKeeperClass(fDBobj).NullData(); }
    /// The music folders, joined by "|"; empty when none is stored.
    static QString GetRootPath(TDBObjectRoot& fDBobj);
    static bool SetRootPath(TDBObjectRoot& fDBobj, const QString& fPath);

private:
    bool HasTable() const { return oDBobj.TableExist("IOSETTINGS"); }
    QVariant Load(const QString& fColumn) const;
    bool Save(const QString& fColumn, const QVariant& fValue);

    TDBObjectRoot& oDBobj;
};

} // namespace quorlin
