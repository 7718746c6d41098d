#pragma once

#include "library/database/UDBObjectClass.h"

namespace quorlin {

struct TCleanPreset
{
    QString Label;
    QString Notes;
    /// A settings document, as TCompositionFormater writes it.
    QByteArray XML;
};

/// The user's named composition formats, in the database of the saved text-processing rules.
class TQcleanUsrSetting
{
public:
    explicit TQcleanUsrSetting(TDBObjectRoot& fDBobj) : oDBobj(fDBobj) {}

    /// When it is missing.
    bool CreateTable();
    /// By name.
    QList<TCleanPreset> SelectAll();
    QStringList GetSavedSettingsNames();
    /// Replaces a preset of the same name.
    [[nodiscard]] bool SaveSettingsToDB(const TCleanPreset& fPreset);
    [[nodiscard]] bool Delete(const QString& fLabel);
    QString LastError() const { return oDBobj.Connection().LastError(); }

private:
    TDBObjectRoot& oDBobj;
};

} // namespace quorlin
