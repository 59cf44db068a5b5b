/*
 * Parses JSON into a shared document and reads typed values from it. A reader is a pointer to one
 * value plus a share in the document, so moving to a member or element copies no JSON. Readers do
 * not record their path: `fail` searches the document for the value's address and builds the path
 * from that.
 */
#include "engine/content/ContentReader.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/content/ContentFiles.h"
#include "engine/content/NodeLookup.h"

namespace brixo {
namespace {

/// The way from `at` down to `wanted`, such as ".children[Panel].Label.text". It is only looked for after a failure.
std::optional<std::string> wayTo(const Json* wanted, const Json& at) {
  // Compares addresses, not contents, since equal values may occur in many places.
  if (&at == wanted) return "";
  if (!at.is_structured()) return std::nullopt;
  for (const auto& [key, value] : at.items()) {
    const auto rest = wayTo(wanted, value);
    if (!rest) continue;
    if (at.is_object()) return "." + key + *rest;
    // List elements are shown by their "name" where they have one, otherwise by index, as in
    // "[2]".
    const bool named = value.contains("name") && value["name"].is_string();
    return "[" + (named ? value["name"].get<std::string>() : key) + "]" + *rest;
  }
  return std::nullopt;
}

} // namespace

// The tree must not change once a reader exists, because readers hold plain pointers into it.
struct ContentReader::Document {
  std::string fileName;
  Json root;
};

// Takes the root from document_, as the parameter has been moved from by then. This relies on
// document_ being declared before value_.
ContentReader::ContentReader(std::shared_ptr<const Document> document)
    : document_(std::move(document)), value_(&document_->root) {}

ContentReader ContentReader::open(std::string_view path) { return parse(contentFiles().read(path), std::string(path)); }

ContentReader ContentReader::parse(std::string_view json, std::string fileName) {
  auto document = std::make_shared<Document>();
  document->fileName = std::move(fileName);
  try {
    // The arguments after the text are: no callback, throw on errors, and ignore comments.
    document->root = Json::parse(json, nullptr, true, true);
  } catch (const Json::exception& error) {
    throw ContentError(fmt::format("{}: {}", document->fileName, error.what()));
  }
  return ContentReader(std::move(document));
}

bool ContentReader::isNull() const { return value_->is_null(); }
bool ContentReader::isBool() const { return value_->is_boolean(); }
bool ContentReader::isNumber() const { return value_->is_number(); }
bool ContentReader::isText() const { return value_->is_string(); }
bool ContentReader::isArray() const { return value_->is_array(); }
bool ContentReader::isObject() const { return value_->is_object(); }

// Copying this reader passes on the document and the holder, so everything below a `seenFrom`
// value looks up its Refs from the same node.
ContentReader ContentReader::child(const Json& value) const {
  ContentReader inner = *this;
  inner.value_ = &value;
  return inner;
}

ContentReader ContentReader::seenFrom(Node& holder) const {
  ContentReader same = *this;
  same.holder_ = &holder;
  return same;
}

ContentReader ContentReader::operator[](std::string_view name) const {
  const auto member = find(name);
  // Reported at the object itself, as a missing member has no place of its own.
  if (!member) fail(fmt::format("\"{}\" is missing", name));
  return *member;
}

// A member that is present but null is still found, so `valueOr` uses its fallback only when the
// name is absent.
std::optional<ContentReader> ContentReader::find(std::string_view name) const {
  require(isObject(), "an object");
  const auto member = value_->find(name);
  return member == value_->end() ? std::nullopt : std::optional(child(*member));
}

std::vector<ContentReader> ContentReader::elements() const {
  require(isArray(), "a list");
  std::vector<ContentReader> all;
  all.reserve(value_->size());
  for (const Json& element : *value_) all.push_back(child(element));
  return all;
}

// The names are views into the document's keys and last only while some reader keeps the document.
std::vector<std::pair<std::string_view, ContentReader>> ContentReader::members() const {
  require(isObject(), "an object");
  std::vector<std::pair<std::string_view, ContentReader>> all;
  all.reserve(value_->size());
  for (const auto& [name, member] : value_->get_ref<const Json::object_t&>()) all.emplace_back(name, child(member));
  return all;
}

void ContentReader::allowOnly(std::initializer_list<std::string_view> names) const {
  for (const auto& [name, member] : members()) {
    // The member fails rather than this object, so the message leads to the unknown name itself.
    if (std::ranges::find(names, name) == names.end()) member.fail("unknown field");
  }
}

// A problem with member "text" of the root object "Label" reads "file.json: Label.text: problem".
// For the root value the path is empty and its colon is left out.
void ContentReader::fail(std::string_view problem) const {
  std::string way = wayTo(value_, document_->root).value_or("");
  if (way.starts_with('.')) way.erase(0, 1);
  throw ContentError(fmt::format("{}: {}{}{}", document_->fileName, way, way.empty() ? "" : ": ", problem));
}

void ContentReader::require(bool holds, std::string_view kind) const {
  if (!holds) fail(fmt::format("must be {}", kind));
}

// Entries that the list leaves out become 0, up to `most`.
std::vector<float> ContentReader::numbers(size_t least, size_t most) const {
  if (!isArray() || value_->size() < least || value_->size() > most) fail(fmt::format("must be {} numbers", least));
  std::vector<float> all = as<std::vector<float>>();
  all.resize(most);
  return all;
}

void ContentReader::readPlain(bool& value) const {
  require(isBool(), "true or false");
  value = value_->get<bool>();
}

// Read as 64 bits first, so that 3000000000 is refused instead of being cut to a different number.
void ContentReader::readPlain(int& value) const {
  const auto wide = as<int64_t>();
  require(std::in_range<int>(wide), "a 32-bit number");
  value = static_cast<int>(wide);
}

// A number written with a fraction, even 2.0, is refused here.
void ContentReader::readPlain(int64_t& value) const {
  require(value_->is_number_integer(), "a whole number");
  value = value_->get<int64_t>();
}

// Goes through double, which also accepts whole numbers, so 1 and 1.0 both work.
void ContentReader::readPlain(float& value) const { value = static_cast<float>(as<double>()); }

void ContentReader::readPlain(double& value) const {
  require(isNumber(), "a number");
  value = value_->get<double>();
}

void ContentReader::readPlain(std::string& value) const {
  require(isText(), "a text");
  value = value_->get<std::string>();
}

// A single number fills both parts: 2 gives {2, 2}.
void ContentReader::readPlain(Vec2& value) const {
  const auto all = isNumber() ? std::vector(2, as<float>()) : numbers(2, 2);
  value = {all[0], all[1]};
}

// A single number fills all three parts, but a list of two leaves the last at 0: 2 gives {2, 2, 2}
// and [2, 2] gives {2, 2, 0}.
void ContentReader::readPlain(Vec3& value) const {
  const auto all = isNumber() ? std::vector(3, as<float>()) : numbers(2, 3);
  value = {all[0], all[1], all[2]};
}

// Unlike the vectors, a rectangle needs its full list; a single number is refused.
void ContentReader::readPlain(Rect& value) const {
  const auto all = numbers(4, 4);
  value = {all[0], all[1], all[2], all[3]};
}

void ContentReader::readPlain(Color& value) const {
  const auto color = Color::parse(as<std::string>());
  require(color.has_value(), "\"#rrggbb\", \"#rrggbbaa\" or a colour of the palette");
  value = *color;
}

// Null stands for no target. Otherwise the text is looked up from holder_, which is null unless
// `seenFrom` has set it.
Object* ContentReader::findTarget(const std::type_info& type, Object* (*pick)(Node&)) const {
  if (isNull()) return nullptr;
  const auto address = as<std::string>();
  // The lambda answers a pointer because `blame` returns by plain `auto`, which would turn a
  // reference into a copy.
  return blame([&] { return &lookUp(address, holder_, {type, pick}); });
}

} // namespace brixo
