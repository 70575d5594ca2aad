#pragma once
// User passwords are kept as salted slow hashes (Argon2id through libsodium),
// never in a form that can be turned back. The stored text fits the 50
// characters of Usr_KullaniciSifre: "a2$" + Base64(16-byte salt + 16-byte tag).

#include <QString>

namespace app {

// A new hash of the password, with a fresh random salt. Empty on failure
// (out of memory); callers refuse to save then.
QString hashPassword(const QString& password);

// True when the password gives the stored hash. A stored text in any other
// form (empty, an old scrambled password) never matches.
bool verifyPassword(const QString& stored, const QString& password);

// True when the text looks like a hash this program made.
bool isPasswordHash(const QString& stored);

}  // namespace app
