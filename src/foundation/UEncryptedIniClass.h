// Connection settings in an INI file that is encrypted on disk.
#pragma once

#include "foundation/UIniFileClass.h"

#include <optional>
#include <stdexcept>

namespace quorlin {

class TMissingPassphraseError : public std::invalid_argument
{
public:
    TMissingPassphraseError() : std::invalid_argument("No Passphrase specified!") {}
};

/// With a wrong pass phrase the file is not readable, and every read gives its default.
class TEncryptedIniFile : public TIniFile
{
public:
    /// Throws TMissingPassphraseError for a blank pass phrase.
    TEncryptedIniFile(const QString& fFileName, const QString& fPassphrase);

    [[nodiscard]] bool UpdateFile() const override;

private:
    QString oPassphrase;
};

/// Reads the encrypted form. OpenFile throws TMissingPassphraseError, before any file is touched, while CryptoKey
/// is blank.
class TINIEncrypor
{
public:
    /// Starts with the key of the setting "database//inikey".
    TINIEncrypor();

    QString CryptoKey;
    QString EncryptedFileName;

    void OpenFile() { oIni.emplace(EncryptedFileName, CryptoKey); }
    void CloseFile() { oIni.reset(); }
    QString ReadString(const QString& fSection, const QString& fKey, const QString& fDefault) const;

private:
    std::optional<TEncryptedIniFile> oIni;
};

} // namespace quorlin
