// The pages of the welcome wizard, kept in a small database beside the settings.
#pragma once

#include "library/database/UDBSQLiteClass.h"

namespace quorlin {

/// "Wiz/Assistants.db3" in the data folder.
QString WizardDatabaseFile(const QString& fAppName = ProductName);

class TDMWiz
{
public:
    TDMWiz() { oDB.Mode = TSQLiteConnection::TMode::ReadOnly; }

    /// Does nothing when that file is the connected one. A failure is shown to the user.
    bool Connect(const QString& fFile);
    void DisConnect() { oDB.DisConnect(); }

    /// The languages are "EN" and "FR"; the library manager's application is "LIB".
    int NumberOfPages(const QString& fLanguage, const QString& fApplication);
    /// A body "COMMON>n" stands for page n of the shared pages in the same language. Empty for a missing page.
    QString Body(const QString& fLanguage, const QString& fApplication, int fPage);

    struct TPicture
    {
        QByteArray Data;
        QString Type;
    };
    /// Nothing for an unknown number.
    std::optional<TPicture> GetImages(int fNumber);
    QList<int> PictureNumbers() { return oDB.SelectKeys("SELECT NDX FROM SHOTS ORDER BY NDX"); }

private:
    TDBSQLite oDB;
};

} // namespace quorlin
