#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "base/Service.h"
#include "engine/scene/Copy.h"

namespace brixo {

class ContentReader;

/// The templates and tables that have been read. Each is read on first use and kept.
class Content {
public:
  using TableLoader = std::shared_ptr<const void> (*)(const ContentReader&);

  /// The original of content/templates/<path>.json, to be copied. It is not in the scene and gets no hooks.
  /// Throws ContentError when it is missing or wrong.
  Node& templateAt(std::string_view path);
  bool hasTemplate(std::string_view path) const;
  /// Like `templateAt`, for one that is about to be nested in another and so must not be half read.
  Node& finishedTemplate(std::string_view path);
  /// Builds the nodes that a description in the form of a template gives, backstage.
  static Node& build(const ContentReader& description);

  const void* table(std::string_view path, const std::type_info& type, TableLoader load);

private:
  struct Template {
    Ref<Node> root;
    bool finished = false;
  };

  Provided<Content> provided_{*this};
  std::map<std::string, Template, std::less<>> templates_;
  std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> tables_;
};

inline Content& content() { return service<Content>(); }

/// A copy of content/templates/<path>.json in the scene.
inline Node& create(std::string_view path, const CopyOptions& options = {}) {
  return copyOf(content().templateAt(path), options);
}

/// The same, answering a component of its root: `create<PopupRate>("Popups/Rate", {.parent = canvas})`.
template <class T>
T& create(std::string_view path, const CopyOptions& options = {}) {
  return create(path, options).get<T>();
}

} // namespace brixo
