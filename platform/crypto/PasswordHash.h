#pragma once
#include <QString>

namespace crypto {

// Salted one-way password hashes (argon2id). The hash string holds the salt and the cost, so verification
// needs nothing else.
enum class HashCost {
  Interactive,  // for stored passwords
  Minimal,      // for test fixtures only: the same format, far cheaper to compute
};

QString hashPassword(const QString& password, HashCost cost = HashCost::Interactive);
// False for a wrong password and for a text that is not a hash string.
bool verifyPassword(const QString& hash, const QString& password);
// A random secret of `bytes` random bytes, as URL-safe base64 without padding.
QString randomSecret(int bytes = 24);

}  // namespace crypto
