#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brixo {

/// The pieces of a web address, as the transport itself reads them.
struct Url {
  /// None for anything but a well-formed http or https address.
  static std::optional<Url> parse(std::string_view address);

  /// The host is this machine.
  bool isLoopback() const;

  /// In lower case.
  std::string host;
  std::string path;
  /// Without the '?', still escaped: see decodeForm.
  std::string query;
};

/// Shows an http or https address in the user's browser, without a shell. False when it cannot.
bool openInBrowser(const std::string& address);

} // namespace brixo
