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
    /// Replaces the file by the plain form of what it holds.
    [[nodiscard]] bool SaveUnencrypted() const;

private:
    QString oPassphrase;
};

/// Converts between the plain and the encrypted form, and reads the encrypted one. Its operations throw
/// TMissingPassphraseError, before any file is touched, while CryptoKey is blank.
class TINIEncrypor
{
public:
    /// Starts with the key of the setting "database//inikey".
    TINIEncrypor();

    QString CryptoKey;
    QString SourceUnencryptedFileName;
    QString EncryptedFileName;

    [[nodiscard]] bool GenerateEncryptedFile() const;
    /// Writes the plain text to the target, for its owner's eyes only, and gives that text.
    std::optional<QString> RecoverEncryptedFile(const QString& fTarget) const;

    void OpenFile() { oIni.emplace(EncryptedFileName, CryptoKey); }
    void CloseFile() { oIni.reset(); }
    QString ReadString(const QString& fSection, const QString& fKey, const QString& fDefault) const;

private:
    std::optional<TEncryptedIniFile> oIni;
};

} // namespace quorlin
