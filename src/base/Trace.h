#pragma once

#include <functional>
#include <string_view>

namespace brixo {

/// Records one thing that leaves the app: a line of the log, a request, a stored value, a sound. Any thread may call.
void trace(std::string_view kind, std::string_view text);

/// Hears every traced line while it lives, one line at a time.
class TraceListener {
public:
  using Handler = std::function<void(std::string_view kind, std::string_view text)>;

  explicit TraceListener(Handler handler);
  TraceListener(const TraceListener&) = delete;
  ~TraceListener();

private:
  Handler handler_;
};

} // namespace brixo
