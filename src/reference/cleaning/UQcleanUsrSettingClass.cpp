/*
 * Keeps presets as rows of one table, keyed by label, and sends each statement through the
 * database object received at construction. The other methods need the table, so CreateTable has
 * to succeed on a database before they are used.
 */
#include "reference/cleaning/UQcleanUsrSettingClass.h"

namespace quorlin {

bool TQcleanUsrSetting::CreateTable()
{
    // The || stops at an existing table, so its rows are left alone.
    return oDBobj.TableExist("USRCLEANSETTINGS") ||
           oDBobj.EXECQuery("CREATE TABLE [USRCLEANSETTINGS] ([LABEL] TEXT NOT NULL,[NOTES] TEXT ,[XML] TEXT NOT NULL,"
                            "CONSTRAINT [] PRIMARY KEY ([LABEL]));");
}

QList<TCleanPreset> TQcleanUsrSetting::SelectAll()
{
    QList<TCleanPreset> presets;
    for (TStatement rows = oDBobj.OpenQuery("SELECT LABEL, NOTES, XML FROM USRCLEANSETTINGS ORDER BY LABEL");
         rows.Next();)
        presets.append({rows.Text(0), rows.Text(1), rows.Text(2).toUtf8()});
    return presets;
}

QStringList TQcleanUsrSetting::GetSavedSettingsNames()
{
    return oDBobj.SelectTexts("SELECT LABEL FROM USRCLEANSETTINGS");
}

bool TQcleanUsrSetting::SaveSettingsToDB(const TCleanPreset& fPreset)
{
    // LABEL is the primary key, so OR REPLACE removes the old row of that label together with its
    // notes.
    return oDBobj.EXECQuery("INSERT OR REPLACE INTO USRCLEANSETTINGS (LABEL,NOTES,XML) VALUES (:LABEL,:NOTES,:XML)",
                            {fPreset.Label, fPreset.Notes, QString::fromUtf8(fPreset.XML)});
}

bool TQcleanUsrSetting::Delete(const QString& fLabel)
{
    return oDBobj.EXECQuery("DELETE FROM USRCLEANSETTINGS WHERE LABEL = ?", {fLabel});
}

} // namespace quorlin
