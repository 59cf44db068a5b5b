#pragma once

#include <vector>

#include "engine/ui/Margins.h"
#include "engine/ui/Widget.h"

namespace brixo {

class Box;

/// Gives each shown child that has a box a cell in a column, a row or a grid. A child anchors to its cell, and its
/// position is an offset from there.
class Layout : public Widget {
public:
  enum class Flow { Column, Row, Grid };
  enum class Align { Start, Center, End };

  Flow flow = Flow::Column;
  /// Of a grid. They share its width, and each row is as high as its highest child.
  int columns = 2;
  float spacing = 24;
  Margins padding;
  /// Where the children gather when there is room to spare. Start is the top or the left.
  Align align = Align::Center;
  /// The cells share all the room equally, whatever the children's sizes.
  bool spread = false;
  /// Makes its own box as long as the children need.
  bool fit = false;
  /// A box that its own stretches with, and which `fit` resizes in its place.
  Ref<Box> frame;

  static constexpr auto fields() {
    return Fields{FIELD(flow),  FIELD(columns), FIELD(spacing), FIELD(padding),
                  FIELD(align), FIELD(spread),  FIELD(fit),     FIELD(frame)};
  }

  /// Places the children now, without waiting for the end of the frame.
  void refresh();

  void measure() override;
  void arrange() override;

private:
  std::vector<Box*> boxes() const;
  size_t boxesPerLine() const;
  /// The extent of each line along the flow.
  std::vector<float> lineLengths(const std::vector<Box*>& boxes) const;
  float totalLength(const std::vector<float>& lines) const;
  Rect cell(const Rect& room, float start, float length, size_t column) const;
};

} // namespace brixo
