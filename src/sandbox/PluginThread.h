#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace brixo {

/// The thread on which the Java side calls back. Jobs run in the order they were posted.
class PluginThread {
public:
  PluginThread();

  void post(std::function<void()> job);
  /// Returns once every job posted so far has run.
  void waitUntilIdle();
  /// Waits for the job that is running; no other runs afterwards.
  void stop();

private:
  void run(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  std::jthread thread_;
};

} // namespace brixo
