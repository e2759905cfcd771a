/*
 * Wraps libsodium for password hashing, checking and random secrets. Each public function calls
 * ensureSodium() first, as the library must be initialised before use.
 */
#include "platform/crypto/PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

namespace crypto {

namespace {
void ensureSodium() {
  // Initialised once, on the first call; a failure is remembered too, so later calls throw as
  // well.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("libsodium could not be initialised");
}
}  // namespace

// Each call draws a new salt, so equal passwords give different strings: check them with
// verifyPassword(), not by comparing hashes.
QString hashPassword(const QString& password, HashCost cost) {
  ensureSodium();
  const QByteArray utf8 = password.toUtf8();
  char out[crypto_pwhash_STRBYTES];
  const unsigned long long ops =
      cost == HashCost::Interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN;
  const size_t mem = cost == HashCost::Interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN;
  if (crypto_pwhash_str_alg(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()), ops, mem,
                            crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw std::runtime_error("out of memory while hashing a password");
  return QString::fromLatin1(out);
}

bool verifyPassword(const QString& hash, const QString& password) {
  ensureSodium();
  const QByteArray h = hash.toLatin1();
  // A hash string with its closing zero fits in crypto_pwhash_STRBYTES, so a text of that length
  // or more cannot be one.
  if (h.isEmpty() || h.size() >= crypto_pwhash_STRBYTES) return false;
  const QByteArray utf8 = password.toUtf8();
  return crypto_pwhash_str_verify(h.constData(), utf8.constData(), static_cast<unsigned long long>(utf8.size())) == 0;
}

QString randomSecret(int bytes) {
  ensureSodium();
  QByteArray raw(bytes, Qt::Uninitialized);
  randombytes_buf(raw.data(), static_cast<size_t>(raw.size()));
  // Three bytes become four characters: the default 24 bytes give 32, and 6 bytes give 8.
  return QString::fromLatin1(raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}  // namespace crypto
