/*
 * Runs coroutines as tasks, each with one TaskState. start() takes a routine to its first wait,
 * where Wait::await_suspend() records what it waits for; after that resumeDue() and
 * resumeAtEndOfFrame() step the tasks whose wait is over. Routines that await one another share
 * the TaskState, which tracks the innermost. Tasks that are over stay listed until the
 * end-of-frame pass has run, so its indices hold.
 */
#include "engine/time/Scheduler.h"

#include "base/Log.h"
#include "engine/time/FrameClock.h"

namespace brixo {

struct TaskState {
  Owner owner;
  Routine routine;
  /// The innermost of the routines that await one another.
  Routine::Handle current;
  Wait::Kind waitsFor = Wait::Kind::GameTime;
  double dueAt = 0;
  int64_t waitsSince = 0;
  bool waiting = false, stopped = false;

  bool isOver() const { return stopped || !owner; }

  /// Steps into and out of awaited routines until one really waits.
  void resume() {
    // Awaiting another routine moves `current` but leaves `waiting` false, so the loop goes
    // straight on into the inner one. Only a Wait sets the flag and ends the loop.
    for (waiting = false; !waiting;) {
      current.resume();
      if (!current.done()) continue;
      if (!current.promise().caller) return finish();
      current = current.promise().caller;
    }
  }

  // Only the outermost routine gets here. await_resume() is called just to rethrow a failure that
  // it kept; an inner one's failure surfaces in its caller instead.
  void finish() {
    stopped = true;
    runGuarded([this] { routine.await_resume(); });
  }
};

namespace {

double now(Wait::Kind kind) { return kind == Wait::Kind::GameTime ? frameClock().time() : frameClock().unscaledTime(); }

Routine callAfter(float seconds, std::function<void()> callback) {
  co_await waitSeconds(seconds);
  if (callback) callback();
}

} // namespace

void Routine::await_suspend(Handle caller) const {
  TaskState* task = caller.promise().task;
  handle_.promise().task = task;
  handle_.promise().caller = caller;
  task->current = handle_;
}

void Routine::await_resume() const {
  if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

void Wait::await_suspend(Routine::Handle routine) const {
  TaskState& task = *routine.promise().task;
  task.waiting = true;
  task.waitsFor = kind_;
  task.dueAt = now(kind_) + seconds_;
  // resumeDue() wants a later frame than this one, so a wait of 0 seconds made in frame 10 goes on
  // in frame 11 at the earliest.
  task.waitsSince = frameClock().frame();
}

bool Task::isRunning() const {
  const auto state = state_.lock();
  return state && !state->isOver();
}

void Task::stop() {
  // Only a mark: a task that stops itself still runs on to its next wait.
  if (const auto state = state_.lock()) state->stopped = true;
}

Task Scheduler::start(Owner owner, Routine routine) {
  const Routine::Handle handle = routine.handle_;
  // A copy of the pointer, as the first step may start other tasks and make the list move its
  // slots.
  const auto task = tasks_.emplace_back(new TaskState{owner, std::move(routine), handle});
  handle.promise().task = task.get();
  task->resume();
  return Task(task);
}

Task Scheduler::after(Owner owner, float seconds, std::function<void()> callback) {
  return start(owner, callAfter(seconds, std::move(callback)));
}

void Scheduler::resumeDue() {
  resumeWhere([](const TaskState& task) {
    return task.waitsFor != Wait::Kind::EndOfFrame && task.waitsSince < frameClock().frame() &&
           now(task.waitsFor) >= task.dueAt;
  });
}

void Scheduler::resumeAtEndOfFrame() {
  resumeWhere([](const TaskState& task) { return task.waitsFor == Wait::Kind::EndOfFrame; });
  std::erase_if(tasks_, [](const auto& task) { return task->isOver(); });
}

void Scheduler::resumeWhere(bool (*isDue)(const TaskState&)) {
  const size_t count = tasks_.size(); // a step may start more
  for (size_t i = 0; i < count; ++i) {
    TaskState& task = *tasks_[i];
    if (!task.isOver() && isDue(task)) task.resume();
  }
}

} // namespace brixo
