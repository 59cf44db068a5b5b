/*
 * One worker thread takes jobs from a queue, and one mutex guards the queue and the busy flag. The
 * same condition variable announces new jobs to the worker and finished ones to waitUntilIdle.
 */
#include "sandbox/PluginThread.h"

#include <utility>

#include "base/Log.h"

namespace brixo {

// The thread starts here. As thread_ is the last member declared, the mutex, queue and flag that
// run uses already exist.
PluginThread::PluginThread() : thread_([this](std::stop_token stop) { run(stop); }) {}

void PluginThread::post(std::function<void()> job) {
  const std::scoped_lock lock(mutex_);
  jobs_.push_back(std::move(job));
  changed_.notify_all();
}

void PluginThread::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  // After stop nothing empties the queue any more, so a thread that was joined counts as idle;
  // otherwise jobs left behind would block this for good.
  changed_.wait(lock, [this] { return !thread_.joinable() || (jobs_.empty() && !busy_); });
}

void PluginThread::stop() {
  thread_.request_stop();
  if (thread_.joinable()) thread_.join();
}

void PluginThread::run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    // The job runs unlocked, so it may post others. The exchange also destroys its captures before
    // busy_ is cleared and the mutex is taken again.
    runGuarded(std::exchange(job, nullptr));
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

} // namespace brixo
