// Passwords and keys at rest.
#pragma once

#include <QString>

#include <optional>

namespace quorlin {

/// The form in which a secret is stored in a settings file. It is encrypted with a key that only this user can read,
/// so a settings file that is shown or passed on gives nothing away. Empty stays empty; nothing without a key.
std::optional<QString> ProtectValue(const QString& fSecret);
/// The secret behind a stored value. A value in clear is given as it is; a damaged or foreign one gives empty.
QString UnprotectValue(const QString& fStored);
bool IsProtectedValue(const QString& fStored);

/// Blowfish in CBC mode, with a key derived from the pass phrase.
QByteArray BlowfishEncrypt(const QByteArray& fPlain, const QString& fPassphrase);
/// Nothing for a wrong pass phrase or damaged data.
std::optional<QByteArray> BlowfishDecrypt(const QByteArray& fEncrypted, const QString& fPassphrase);

} // namespace quorlin
