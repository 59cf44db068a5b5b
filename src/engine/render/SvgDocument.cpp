/*
 * Splits an SVG text into the root tag's attributes and the rest, without parsing the elements
 * inside. The constructor reads the attributes first, as the size comes from them, and then
 * refuses elements that cannot be drawn. `sized` joins a rewritten root tag to the untouched rest.
 */
#include "engine/render/SvgDocument.h"

#include <fmt/format.h>
#include <stdexcept>

#include "base/Text.h"

namespace brixo {
namespace {

constexpr std::string_view undrawnElements[] = {"clipPath", "filter", "image", "mask", "pattern", "text", "use"};

} // namespace

SvgDocument::SvgDocument(std::string_view text) {
  const size_t root = text.find("<svg");
  if (root == text.npos) throw std::runtime_error("no <svg> element");
  // The body begins with the "/" or ">" that ends the root tag, so `sized` need not close the tag
  // itself.
  body_ = text.substr(readAttributes(text, root + 4));
  readSize();
  for (const std::string_view element : undrawnElements) {
    if (text::contains(body_, fmt::format("<{}", element))) {
      throw std::runtime_error(fmt::format("<{}> cannot be drawn", element));
    }
  }
}

size_t SvgDocument::readAttributes(std::string_view text, size_t at) {
  while (true) {
    const size_t equals = text.find_first_of("=/>", at);
    // A "/" or ">" inside a quoted value does not end the tag, since each search resumes after the
    // closing quote.
    if (equals != text.npos && text[equals] != '=') return equals;
    const size_t open = text.find_first_of("\"'", equals);
    const size_t close = open == text.npos ? open : text.find(text[open], open + 1);
    if (close == text.npos) throw std::runtime_error("the <svg> tag does not end");
    attributes_[text::trim(text.substr(at, equals - at))] = text.substr(open + 1, close - open - 1);
    at = close + 1;
  }
}

void SvgDocument::readSize() {
  const auto width = numbers("width"), height = numbers("height"), view = numbers("viewBox");
  if (view.size() == 4) size_ = {view[2], view[3]};
  // Width and height win over the viewBox, but only when both are given.
  if (width.size() == 1 && height.size() == 1) size_ = {width[0], height[0]};
  if (!(size_.x > 0 && size_.y > 0)) throw std::runtime_error("no width and height");
  // An existing viewBox stays. Without one, a new width and height would change the canvas but not
  // scale the drawing.
  attributes_.try_emplace("viewBox", fmt::format("0 0 {} {}", size_.x, size_.y));
}

std::vector<float> SvgDocument::numbers(const std::string& attribute) const {
  const auto found = attributes_.find(attribute);
  if (found == attributes_.end()) return {};
  std::vector<float> values;
  // Commas count as spaces, so "10,20" and "10 20" read alike.
  for (const std::string& word : text::splitNonEmpty(text::replaceAll(found->second, ",", " "), " ")) {
    const auto value = text::toFloat(word);
    if (!value) throw std::runtime_error(fmt::format("{}: \"{}\" is not a number", attribute, word));
    values.push_back(*value);
  }
  return values;
}

std::string SvgDocument::sized(int width, int height) const {
  auto attributes = attributes_;
  attributes["width"] = std::to_string(width);
  attributes["height"] = std::to_string(height);
  // Lets the drawing stretch to sides that were rounded separately, instead of leaving a gap along
  // one of them.
  attributes["preserveAspectRatio"] = "none";
  std::string tag = "<svg";
  for (const auto& [name, value] : attributes) tag += fmt::format(" {}=\"{}\"", name, value);
  return tag + body_;
}

} // namespace brixo
