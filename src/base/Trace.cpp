/*
 * Passes each traced line to the registered handlers in order of registration. One mutex guards
 * both the list and the calls, so a handler must not trace or create or destroy a listener itself.
 */
#include "base/Trace.h"

#include <mutex>
#include <vector>

namespace brixo {
namespace {

struct Listeners {
  std::mutex mutex;
  std::vector<const TraceListener::Handler*> handlers;
};

Listeners& listeners() {
  static auto* const all = new Listeners; // never destroyed: lines may come while statics end
  return *all;
}

} // namespace

void trace(std::string_view kind, std::string_view text) {
  const std::scoped_lock lock(listeners().mutex);
  for (const auto* handler : listeners().handlers) (*handler)(kind, text);
}

TraceListener::TraceListener(Handler handler) : handler_(std::move(handler)) {
  const std::scoped_lock lock(listeners().mutex);
  // The list holds this member's address, so the destructor must remove it.
  listeners().handlers.push_back(&handler_);
}

TraceListener::~TraceListener() {
  const std::scoped_lock lock(listeners().mutex);
  std::erase(listeners().handlers, &handler_);
}

} // namespace brixo
