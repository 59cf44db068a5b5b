#include "base/Event.h"

namespace brixo {

void detail::Subscribers::add(std::shared_ptr<Subscriber> subscriber) {
  const std::scoped_lock lock(mutex_);
  std::erase_if(list_, [](const auto& old) { return !old->listens; });
  list_.push_back(std::move(subscriber));
}

std::vector<std::shared_ptr<detail::Subscriber>> detail::Subscribers::listening() const {
  const std::scoped_lock lock(mutex_);
  std::vector<std::shared_ptr<Subscriber>> copy;
  for (const auto& subscriber : list_) {
    if (subscriber->listens) copy.push_back(subscriber);
  }
  return copy;
}

void detail::Subscribers::clear() {
  const std::scoped_lock lock(mutex_);
  for (const auto& subscriber : list_) subscriber->listens = false;
  list_.clear();
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    end();
    subscriber_ = std::move(other.subscriber_);
  }
  return *this;
}

void Subscription::end() {
  if (const auto subscriber = std::exchange(subscriber_, {}).lock()) subscriber->listens = false;
}

Subscription::operator bool() const {
  const auto subscriber = subscriber_.lock();
  return subscriber && subscriber->listens;
}

} // namespace brixo
