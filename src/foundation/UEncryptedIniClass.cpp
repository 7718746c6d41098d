/*
 * Decrypts an INI file when constructed, leaves parsing and lookups to the base class, and
 * encrypts the whole text again in UpdateFile. A missing file counts as empty text, while text
 * that fails to decrypt becomes nullopt and marks the object as unreadable.
 */
#include "foundation/UEncryptedIniClass.h"

#include "foundation/UMyText.h"
#include "foundation/UMyXMLClass.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "platform/desktop/USecrets.h"

#include <QFileInfo>

namespace quorlin {

namespace {

void RequirePassphrase(const QString& fPassphrase)
{
    if (fPassphrase.trimmed().isEmpty())
        throw TMissingPassphraseError();
}

std::optional<QString> ReadEncrypted(const QString& fFileName, const QString& fPassphrase)
{
    // Runs before the existence check, so a blank pass phrase throws even when there is no file
    // yet.
    RequirePassphrase(fPassphrase);
    if (!QFileInfo::exists(fFileName))
        return QString();
    const auto plain = BlowfishDecrypt(ReadWholeFile(fFileName).value_or(QByteArray()), fPassphrase);
    return plain ? std::optional(QString::fromUtf8(*plain)) : std::nullopt;
}

bool WriteEncrypted(const QString& fFileName, const QString& fText, const QString& fPassphrase)
{
    return WriteWholeFile(fFileName, BlowfishEncrypt(ToStoredLineBreaks(fText).toUtf8(), fPassphrase));
}

} // namespace

TEncryptedIniFile::TEncryptedIniFile(const QString& fFileName, const QString& fPassphrase)
    : TIniFile(fFileName, ReadEncrypted(fFileName, fPassphrase)), oPassphrase(fPassphrase)
{}

bool TEncryptedIniFile::UpdateFile() const
{
    // IsReadable comes first: after a failed decryption the text in memory is empty and would
    // replace the real settings.
    return IsReadable() && WriteEncrypted(FileName(), Text(), oPassphrase);
}

TINIEncrypor::TINIEncrypor() : CryptoKey(ReadSecretSetting("database//inikey")) {}

QString TINIEncrypor::ReadString(const QString& fSection, const QString& fKey, const QString& fDefault) const
{
    // Before OpenFile and after CloseFile there is no oIni, so fDefault is returned.
    return oIni ? oIni->ReadString(fSection, fKey, fDefault) : fDefault;
}

} // namespace quorlin
