#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/net/Http.h"
#include "engine/scene/Ref.h"

namespace brixo {

/// Runs downloads one at a time, in the order in which they were asked for.
class DownloadQueue {
public:
  struct Job {
    std::string url;
    /// Called when the job's turn comes; false when it needs no download after all.
    std::function<bool()> begin;
    Http::Callback done;
  };

  void add(Job job);
  bool isloading() const { return isloading_; }

private:
  void start(Job job);
  void finish(const Http::Callback& done, const HttpResponse& response);

  bool isloading_ = false;
  std::deque<Job> listLoad;
  Lifetime lifetime_;
};

} // namespace brixo
