/*
 * Wraps OpenSSL's digests and Base64 coders to take and return strings. Both Base64 directions
 * share one helper, which sizes the buffer for the larger result, that of encoding, and cuts it to
 * the length reported.
 */
#include "base/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace brixo {
namespace {

std::string hexDigest(std::string_view bytes, const EVP_MD* kind) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, kind, nullptr)) {
    throw std::runtime_error("the digest is not available");
  }
  return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

/// Runs one of OpenSSL's block coders; none when it refuses the input.
std::optional<std::string> recode(int (*coder)(unsigned char*, const unsigned char*, int), std::string_view input) {
  // Four characters for each full group of three bytes, four for a partial group and one for the
  // closing zero that the encoder writes: 4 bytes give 9.
  std::string output(input.size() / 3 * 4 + 5, '\0');
  const int size = coder(reinterpret_cast<unsigned char*>(output.data()),
                         reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
  if (size < 0) return std::nullopt;
  output.resize(size);
  return output;
}

} // namespace

std::string md5Hex(std::string_view bytes) { return hexDigest(bytes, EVP_md5()); }
std::string sha256Hex(std::string_view bytes) { return hexDigest(bytes, EVP_sha256()); }

std::string toBase64(std::string_view bytes) { return recode(EVP_EncodeBlock, bytes).value(); }

std::optional<std::string> fromBase64(std::string_view encoded) {
  if (encoded.empty()) return "";
  auto bytes = recode(EVP_DecodeBlock, encoded);
  // OpenSSL decodes padding as zero bytes, wherever it stands.
  const size_t padding = encoded.size() - std::min(encoded.find('='), encoded.size());
  if (!bytes || padding > 2 || padding > bytes->size() || (padding > 0 && encoded.back() != '=')) return std::nullopt;
  bytes->resize(bytes->size() - padding);
  return bytes;
}

} // namespace brixo
