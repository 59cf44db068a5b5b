#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brixo {

enum class LastFetchStatus { Success, Failure, Pending };

/// The service that delivers the remote configuration. It answers later, on the main thread.
class RemoteValues {
public:
  /// Always asks the server.
  virtual void fetch(std::function<void()> done) = 0;
  virtual LastFetchStatus lastFetchStatus() const = 0;
  /// Makes the fetched values visible.
  virtual void activate(std::function<void()> done) = 0;
  /// "" for a key that is absent.
  virtual std::string value(std::string_view key) const = 0;

protected:
  ~RemoteValues() = default;
};

} // namespace brixo
