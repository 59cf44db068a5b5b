#pragma once

#include <string>
#include <vector>

namespace brixo::playtest {

/// The real cost of the frames since the last mark.
class FrameStats {
public:
  void add(double milliseconds, int drawCalls);
  void mark();
  std::string json(int nodes) const;

private:
  std::vector<double> frames_;
  int mostDrawCalls_ = 0;
  double firstFrameAt_ = 0;
};

} // namespace brixo::playtest
