#pragma once

#include <sys/resource.h>

#include <csignal>

namespace brixo {

/// No file can grow past `room` bytes while this lives: by default, no file can grow at all.
class FullDisk {
public:
  explicit FullDisk(rlim_t room = 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{room, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
  rlimit before_{};
};

} // namespace brixo
