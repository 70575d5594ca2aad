/*
 * Turns passwords into self-contained texts and checks passwords against them. Both directions go
 * through derive, so hashing and checking share the same parameters; the text stores only salt and
 * tag, so changing those limits would make existing hashes stop matching.
 */
#include "app/PasswordHash.h"

#include <QByteArray>
#include <sodium.h>

namespace app {
namespace {

constexpr int kSaltBytes = crypto_pwhash_SALTBYTES;   // 16
constexpr int kTagBytes = 16;                         // crypto_pwhash_BYTES_MIN
const QLatin1String kPrefix("a2$");                   // Argon2id, interactive limits

bool sodiumReady()
{
    // sodium_init returns 1 when the library is already initialized, so only a negative result is
    // a failure.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

bool derive(const QByteArray& password, const unsigned char* salt, unsigned char* tag)
{
    return crypto_pwhash(tag, kTagBytes, password.constData(),
                         static_cast<unsigned long long>(password.size()), salt,
                         crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
}

}  // namespace

QString hashPassword(const QString& password)
{
    if (!sodiumReady())
        return {};
    unsigned char buf[kSaltBytes + kTagBytes];
    randombytes_buf(buf, kSaltBytes);
    const QByteArray utf8 = password.toUtf8();
    // The salt fills the first 16 bytes and the tag the next 16; these 32 bytes make 44 Base64
    // characters, 47 with the prefix.
    if (!derive(utf8, buf, buf + kSaltBytes))
        return {};
    const QByteArray raw(reinterpret_cast<const char*>(buf), sizeof buf);
    sodium_memzero(buf, sizeof buf);
    return kPrefix + QString::fromLatin1(raw.toBase64());
}

bool isPasswordHash(const QString& stored)
{
    if (!stored.startsWith(kPrefix))
        return false;
    const QByteArray raw = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    return raw.size() == kSaltBytes + kTagBytes;
}

bool verifyPassword(const QString& stored, const QString& password)
{
    if (!sodiumReady() || !isPasswordHash(stored))
        return false;
    // isPasswordHash has proved the length, so the salt and tag offsets below stay in range.
    const QByteArray raw = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1());
    const auto* salt = reinterpret_cast<const unsigned char*>(raw.constData());
    unsigned char tag[kTagBytes];
    if (!derive(password.toUtf8(), salt, tag))
        return false;
    // sodium_memcmp takes the same time wherever the bytes differ.
    const bool same = sodium_memcmp(tag, salt + kSaltBytes, kTagBytes) == 0;
    sodium_memzero(tag, sizeof tag);
    return same;
}

}  // namespace app
