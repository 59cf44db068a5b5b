#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace brixo {

struct TaskState;

/// A function that waits between its steps. It does nothing until it is started, or awaited by another routine.
///
/// Take parameters by value. g++ 12 frees twice what a `co_await` expression builds in place (a lambda that owns a
/// capture, an aggregate with a string): name such a thing on the line before. A capturing lambda must not be a
/// routine.
class [[nodiscard]] Routine {
public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    TaskState* task = nullptr;
    Handle caller;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // `co_await another()` runs it to its end, and passes its exception on.
  bool await_ready() const { return false; }
  void await_suspend(Handle caller) const;
  void await_resume() const;

private:
  friend class Scheduler;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// What a routine awaits. Except for the end of the frame, it goes on in a later frame at the earliest.
class [[nodiscard]] Wait {
public:
  enum class Kind { GameTime, UnscaledTime, EndOfFrame };

  Wait(Kind kind, float seconds) : kind_(kind), seconds_(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}

private:
  Kind kind_;
  float seconds_;
};

inline Wait nextFrame() { return {Wait::Kind::UnscaledTime, 0}; }
inline Wait waitSeconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
/// Also ends at time scale 0.
inline Wait waitUnscaled(float seconds) { return {Wait::Kind::UnscaledTime, seconds}; }
/// After late updates and layout, before destruction.
inline Wait endOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

/// Looks now, and then once a frame.
template <class Condition>
requires std::is_trivially_copyable_v<Condition> Routine waitUntil(Condition holds) {
  while (!holds()) co_await nextFrame();
}

/// A handle to a started routine or a delayed call. Dropping it stops nothing.
class Task {
public:
  Task() = default;
  explicit Task(std::weak_ptr<TaskState> state) : state_(std::move(state)) {}

  bool isRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void stop();

private:
  std::weak_ptr<TaskState> state_;
};

} // namespace brixo
