/*
 * Turns secrets into text that can be stored and back, and encrypts byte strings under a
 * passphrase. Stored secrets use AES-GCM with a random key kept in a file of the user's, which is
 * created the first time a secret is protected and read again for every call. The passphrase
 * functions keep nothing on disk: they derive a Blowfish key from the passphrase and the random
 * vector at the head of the stream. Both formats carry a check value, compared before any
 * decrypted content is returned.
 */
#include "platform/desktop/USecrets.h"

#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>

#include <nettle/blowfish.h>
#include <nettle/cbc.h>
#include <nettle/gcm.h>
#include <nettle/pbkdf2.h>

namespace quorlin {

namespace {

constexpr QLatin1StringView ProtectedPrefix("protected:");
// The count is not written into the stream, so changing it makes existing streams undecryptable.
constexpr unsigned KeyDerivationRounds = 20'000;
constexpr qsizetype DigestSize = 32;

const uint8_t* In(const QByteArray& fBytes)
{
    return reinterpret_cast<const uint8_t*>(fBytes.constData());
}

uint8_t* Out(QByteArray& fBytes)
{
    return reinterpret_cast<uint8_t*>(fBytes.data());
}

QByteArray RandomBytes(qsizetype fCount)
{
    QByteArray bytes(fCount, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(QRandomGenerator::system()->generate());
    return bytes;
}

QString UserKeyFileName()
{
    return ProgramDataFolder() + ".key";
}

// Gives nothing when the file cannot be read or has another length, since the AES setup reads
// exactly that many bytes from the pointer.
std::optional<QByteArray> UserKey()
{
    const auto key = ReadWholeFile(UserKeyFileName());
    return key && key->size() == AES256_KEY_SIZE ? key : std::nullopt;
}

void CreateUserKeyIfMissing()
{
    // An existing file is kept even if its length is wrong; ProtectValue then fails rather than
    // replace it.
    if (QFile::exists(UserKeyFileName()) || !QDir().mkpath(ProgramDataFolder()))
        return;
    // When two programs race, the first key stands and both read it back.
    TReplacingFile file(UserKeyFileName(), TReplacingFile::TAccess::OwnerOnly);
    file.Write(RandomBytes(AES256_KEY_SIZE));
    // A failed write sticks and makes this fail too. The result can be ignored because
    // ProtectValue reads the key back afterwards.
    std::ignore = file.CommitAsNew();
}

/// Runs one direction of AES-GCM over the data, in place, and gives the authentication tag.
QByteArray RunGcm(decltype(gcm_aes256_encrypt) fDirection, const QByteArray& fKey, const QByteArray& fNonce,
                  QByteArray& fData)
{
    gcm_aes256_ctx context;
    gcm_aes256_set_key(&context, In(fKey));
    gcm_aes256_set_iv(&context, fNonce.size(), In(fNonce));
    // Asking for writable data detaches the array, so other copies sharing its bytes stay as they
    // were.
    uint8_t* data = Out(fData);
    fDirection(&context, fData.size(), data, data);
    QByteArray tag(GCM_DIGEST_SIZE, Qt::Uninitialized);
    gcm_aes256_digest(&context, tag.size(), Out(tag));
    return tag;
}

/// Runs one direction of Blowfish-CBC over whole blocks. The initial vector also salts the key.
QByteArray RunBlowfish(decltype(cbc_encrypt) fMode, decltype(blowfish_encrypt) fDirection, const QString& fPassphrase,
                       QByteArray fVector, const QByteArray& fData)
{
    const QByteArray passphrase = fPassphrase.toUtf8();
    QByteArray key(DigestSize, Qt::Uninitialized);
    pbkdf2_hmac_sha256(passphrase.size(), In(passphrase), KeyDerivationRounds, fVector.size(), In(fVector), key.size(),
                       Out(key));
    blowfish_ctx context;
    blowfish_set_key(&context, key.size(), In(key));
    QByteArray result(fData.size(), Qt::Uninitialized);
    // CBC overwrites the vector as it goes, so it is a copy and the key is derived from it
    // beforehand.
    fMode(&context, reinterpret_cast<nettle_cipher_func*>(fDirection), BLOWFISH_BLOCK_SIZE, Out(fVector), fData.size(),
          Out(result), In(fData));
    return result;
}

QByteArray Digest(const QByteArray& fBytes)
{
    return QCryptographicHash::hash(fBytes, QCryptographicHash::Sha256);
}

} // namespace

std::optional<QString> ProtectValue(const QString& fSecret)
{
    // An empty secret stays empty and needs no key; UnprotectValue returns it through its branch
    // for unprotected text.
    if (fSecret.isEmpty())
        return QString();
    CreateUserKeyIfMissing();
    const auto key = UserKey();
    if (!key)
        return std::nullopt;

    const QByteArray nonce = RandomBytes(GCM_IV_SIZE);
    QByteArray data = fSecret.toUtf8();
    const QByteArray tag = RunGcm(gcm_aes256_encrypt, *key, nonce, data);
    // With a 12-byte nonce and 16-byte tag, a 5-byte secret packs into 33 bytes, or 44 Base64
    // characters after the prefix.
    return ProtectedPrefix + QString::fromLatin1((nonce + tag + data).toBase64());
}

QString UnprotectValue(const QString& fStored)
{
    if (!IsProtectedValue(fStored))
        return fStored;
    const QByteArray packed = QByteArray::fromBase64(fStored.mid(ProtectedPrefix.size()).toLatin1());
    const auto key = UserKey();
    if (!key || packed.size() < GCM_IV_SIZE + GCM_DIGEST_SIZE)
        return {};

    QByteArray data = packed.mid(GCM_IV_SIZE + GCM_DIGEST_SIZE);
    const QByteArray tag = RunGcm(gcm_aes256_decrypt, *key, packed.left(GCM_IV_SIZE), data);
    // Decryption has already run by now, so a mismatched tag discards its output. The caller sees
    // an empty string, as for a missing key.
    return tag == packed.mid(GCM_IV_SIZE, GCM_DIGEST_SIZE) ? QString::fromUtf8(data) : QString();
}

bool IsProtectedValue(const QString& fStored)
{
    return fStored.startsWith(ProtectedPrefix);
}

// The stream is a random vector, then the encrypted digest, text and PKCS#7 padding. The digest tells a wrong key.
QByteArray BlowfishEncrypt(const QByteArray& fPlain, const QString& fPassphrase)
{
    QByteArray data = Digest(fPlain) + fPlain;
    // Always 1 to 8 bytes: a 5-byte text makes 37 with its digest and gets 3, while an 8-byte text
    // makes 40 and gets a full block of 8.
    const qsizetype padding = BLOWFISH_BLOCK_SIZE - data.size() % BLOWFISH_BLOCK_SIZE;
    data.append(padding, static_cast<char>(padding));
    const QByteArray vector = RandomBytes(BLOWFISH_BLOCK_SIZE);
    return vector + RunBlowfish(cbc_encrypt, blowfish_encrypt, fPassphrase, vector, data);
}

std::optional<QByteArray> BlowfishDecrypt(const QByteArray& fEncrypted, const QString& fPassphrase)
{
    // Even an empty text gives 48 bytes: vector 8, digest 32, padding 8.
    if (fEncrypted.size() % BLOWFISH_BLOCK_SIZE != 0 || fEncrypted.size() <= BLOWFISH_BLOCK_SIZE + DigestSize)
        return std::nullopt;
    const QByteArray data = RunBlowfish(cbc_decrypt, blowfish_decrypt, fPassphrase,
                                        fEncrypted.left(BLOWFISH_BLOCK_SIZE), fEncrypted.mid(BLOWFISH_BLOCK_SIZE));
    const qsizetype padding = static_cast<uint8_t>(data.back());
    // At least 40 bytes were decrypted, so with this limit the text length below cannot become
    // negative.
    if (padding > BLOWFISH_BLOCK_SIZE)
        return std::nullopt;
    const QByteArray plain = data.mid(DigestSize, data.size() - DigestSize - padding);
    if (Digest(plain) != data.left(DigestSize))
        return std::nullopt;
    return plain;
}

} // namespace quorlin
