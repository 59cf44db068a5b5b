#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Vector.h"

namespace brixo {

/// An SVG file, of which only the attributes of the root are read.
class SvgDocument {
public:
  /// Throws if it has no root, states no size, or uses what the rasteriser would silently leave out.
  explicit SvgDocument(std::string_view text);

  Vec2 size() const { return size_; }
  const std::map<std::string, std::string>& attributes() const { return attributes_; }
  /// The numbers of an attribute; none if it is absent. Throws if it holds anything else.
  std::vector<float> numbers(const std::string& attribute) const;

  /// The document stretched to exactly this many pixels, so that tiles meet without a seam.
  std::string sized(int width, int height) const;

private:
  size_t readAttributes(std::string_view text, size_t at);
  void readSize();

  std::map<std::string, std::string> attributes_;
  std::string body_;
  Vec2 size_;
};

} // namespace brixo
