#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace brixo {
namespace detail {

struct Subscriber {
  std::atomic<bool> listens = true;
};

/// The part of an event that does not depend on its arguments.
class Subscribers {
public:
  void add(std::shared_ptr<Subscriber> subscriber);
  std::vector<std::shared_ptr<Subscriber>> listening() const;
  void clear();

private:
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<Subscriber>> list_;
};

} // namespace detail

/// Keeps a subscriber subscribed. Its owner holds it as a member, so that the subscription ends with the owner.
class [[nodiscard]] Subscription {
public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::Subscriber> subscriber) : subscriber_(std::move(subscriber)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription() { end(); }

  void end();
  /// Lets the subscriber stay for as long as the event has it. For one that captures nothing that can die.
  void keepForever() { subscriber_.reset(); }
  explicit operator bool() const;

private:
  std::weak_ptr<detail::Subscriber> subscriber_;
};

/// Calls its subscribers in the order in which they came. Any thread may subscribe and raise.
template <class... Args>
class Event {
public:
  using Handler = std::function<void(Args...)>;

  Subscription subscribe(Handler handler) {
    auto subscriber = std::make_shared<Subscriber>();
    subscriber->handler = std::move(handler);
    subscribers_.add(subscriber);
    return Subscription(subscriber);
  }

  /// One that subscribes during the raise is not called by it, nor is one whose subscription ends before its turn.
  void raise(Args... args) const {
    for (const auto& subscriber : subscribers_.listening()) {
      if (subscriber->listens) static_cast<const Subscriber&>(*subscriber).handler(args...);
    }
  }

  bool hasSubscribers() const { return !subscribers_.listening().empty(); }
  /// Ends every subscription.
  void clear() { subscribers_.clear(); }

private:
  struct Subscriber : detail::Subscriber {
    Handler handler;
  };

  detail::Subscribers subscribers_;
};

} // namespace brixo
