#pragma once

#include <string>
#include <string_view>

/// RSA signatures over SHA-1, the form in which the store signs receipts. Keys and signatures are Base64 of DER.
namespace brixo::rsa {

struct KeyPair {
  std::string privateKey, publicKey;
};

/// 2048 bits. Takes a noticeable part of a second.
KeyPair generateKeyPair();
/// Throws when the key is unreadable.
std::string sign(std::string_view privateKey, std::string_view message);
/// False too for an unreadable key or signature.
bool verify(std::string_view publicKey, std::string_view message, std::string_view signature);

} // namespace brixo::rsa
