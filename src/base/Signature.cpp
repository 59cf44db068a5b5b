/*
 * Turns Base64 text into OpenSSL keys and back, and signs and checks messages with them. The work
 * runs from text through decode to an owning Key, then through a digest context that lives for one
 * call, so nothing is kept between calls. Making keys and signing report failure through require
 * as a runtime_error, while verify answers false.
 */
#include "base/Signature.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>
#include <stdexcept>

#include "base/Digest.h"

namespace brixo::rsa {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* bytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

void require(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(what);
}

// Text that is not Base64 becomes empty DER, which the reader refuses, so the result is a null Key
// that callers must test. The reader moves the pointer it is given, hence the separate cursor.
Key decode(std::string_view base64, EVP_PKEY* (*read)(EVP_PKEY**, const unsigned char**, long)) {
  std::string der = fromBase64(base64).value_or("");
  const unsigned char* cursor = bytesOf(der);
  return {read(nullptr, &cursor, std::ssize(der)), EVP_PKEY_free};
}

std::string encode(const Key& key, int (*write)(const EVP_PKEY*, unsigned char**)) {
  // The first call, without a buffer, only measures. std::max keeps a negative error result from
  // turning into a huge length.
  std::string der(std::max(write(key.get(), nullptr), 0), '\0');
  unsigned char* cursor = bytesOf(der);
  require(write(key.get(), &cursor) > 0, "cannot write the key");
  return toBase64(der);
}

} // namespace

// The two output forms must match what sign and verify read: d2i_AutoPrivateKey and d2i_PUBKEY.
KeyPair generateKeyPair() {
  const Key key(EVP_RSA_gen(2048), EVP_PKEY_free);
  require(key != nullptr, "cannot make a key pair");
  return {encode(key, i2d_PrivateKey), encode(key, i2d_PUBKEY)};
}

std::string sign(std::string_view privateKey, std::string_view message) {
  const Key key = decode(privateKey, d2i_AutoPrivateKey);
  require(key != nullptr, "cannot read the private key");
  const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // EVP_PKEY_get_size gives the most a signature can take. EVP_DigestSign reads `length` as the
  // room available and sets it to the bytes written, so the buffer is cut to it afterwards.
  std::string signature(EVP_PKEY_get_size(key.get()), '\0');
  size_t length = signature.size();
  require(EVP_DigestSignInit(context.get(), nullptr, EVP_sha1(), nullptr, key.get()) == 1 &&
              EVP_DigestSign(context.get(), bytesOf(signature), &length, bytesOf(message), message.size()) == 1,
          "cannot sign");
  return toBase64(signature.substr(0, length));
}

bool verify(std::string_view publicKey, std::string_view message, std::string_view signature) {
  const Key key = decode(publicKey, d2i_PUBKEY);
  const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  std::string raw = fromBase64(signature).value_or("");
  // The key is tested first, so a null one never reaches OpenSSL.
  const bool holds = key && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha1(), nullptr, key.get()) == 1 &&
                     EVP_DigestVerify(context.get(), bytesOf(raw), raw.size(), bytesOf(message), message.size()) == 1;
  ERR_clear_error(); // a refusal must not show up in the next HTTPS request
  return holds;
}

} // namespace brixo::rsa
