/*
 * Queues actions from any thread under a lock and runs the due ones from the component's frame
 * update.
 */
#include "sdk/core/AdsProcessCB.h"

#include <mutex>
#include <optional>
#include <vector>

#include "base/Numbers.h"
#include "engine/content/Register.h"
#include "sdk/core/SdkUtil.h"

namespace brixo {
namespace {

struct AdsCBPro {
  std::function<void()> cb;
  int64_t timeDelay;
  int64_t tAddCb;

  // Without a delay an entry is due even if the clock was set back after it was posted.
  bool isDue(int64_t tcurr) const { return timeDelay <= 0 || tcurr - tAddCb >= timeDelay; }
};

std::mutex queueLock;
std::vector<AdsCBPro> executionQueue;

/// Takes out the first due entry at `index` or behind it, and leaves `index` at its place.
std::optional<AdsCBPro> takeDue(size_t& index, int64_t tcurr) {
  // The lock covers just the removal. The action runs after it is released, so it may call
  // `Enqueue` without a deadlock.
  const std::scoped_lock lock(queueLock);
  while (index < executionQueue.size() && !executionQueue[index].isDue(tcurr)) ++index;
  if (index >= executionQueue.size()) return std::nullopt;
  AdsCBPro entry = std::move(executionQueue[index]);
  executionQueue.erase(executionQueue.begin() + static_cast<ptrdiff_t>(index));
  return entry;
}

} // namespace

REGISTER_COMPONENT(AdsProcessCB);

void AdsProcessCB::Enqueue(std::function<void()> action, float time) {
  // Seconds become whole milliseconds: 1.5 gives 1500.
  AdsCBPro entry{std::move(action), truncateToInt<int64_t>(time * 1000.f), SdkUtil::CurrentTimeMilis()};
  const std::scoped_lock lock(queueLock);
  executionQueue.push_back(std::move(entry));
}

void AdsProcessCB::onUpdate() {
  const int64_t tcurr = SdkUtil::CurrentTimeMilis();
  size_t index = 0;
  // `index` does not advance after a removal, because the next entry has moved into its place.
  while (const auto entry = takeDue(index, tcurr)) {
    if (entry->cb) entry->cb();
  }
}

} // namespace brixo
