#include "sdk/core/DownloadQueue.h"

#include "base/Log.h"

namespace brixo {

void DownloadQueue::add(Job job) {
  if (isloading_) return listLoad.push_back(std::move(job));
  start(std::move(job));
}

void DownloadQueue::start(Job job) {
  if (!job.begin()) return;
  isloading_ = true;
  const auto finishJob = [this, done = std::move(job.done)](const HttpResponse& response) { finish(done, response); };
  http().send(HttpRequest::get(job.url), guarded(lifetime_, finishJob));
}

void DownloadQueue::finish(const Http::Callback& done, const HttpResponse& response) {
  isloading_ = false;
  runGuarded([&] { done(response); });
  while (!isloading_ && !listLoad.empty()) {
    Job next = std::move(listLoad.front());
    listLoad.pop_front();
    start(std::move(next));
  }
}

} // namespace brixo
