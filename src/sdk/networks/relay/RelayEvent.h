#pragma once

#include "base/Event.h"
#include "sdk/core/AdsProcessCB.h"

namespace brixo {

/// How a plugin's callback reaches the subscribers: from the callback queue, or on the plugin's own thread.
enum class Delivery { Posted, AtOnce };

/// An event of a plugin relay. It must be static, since the queue refers to it. Any thread may deliver.
template <class... Values>
class RelayEvent : public Event<const Values&...> {
public:
  /// Raises it on the main thread with copies of the values. Without a subscriber nothing is queued.
  void post(const Values&... values) const {
    if (this->hasSubscribers()) AdsProcessCB::Instance().Enqueue([this, values...] { this->raise(values...); });
  }

  void deliver(Delivery delivery, const Values&... values) const {
    delivery == Delivery::Posted ? post(values...) : this->raise(values...);
  }
};

} // namespace brixo
