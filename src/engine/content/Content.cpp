/*
 * Builds templates into backstage nodes and loads tables, keeping both by path for later calls. A
 * template is entered in the map before it is built, and its entry moves from no root, to a root
 * with unread fields, to finished. These stages let templates refer to each other while a template
 * that contains itself is caught.
 */
#include "engine/content/Content.h"

#include <fmt/format.h>

#include "engine/content/ContentFiles.h"
#include "engine/content/NodeBuilder.h"
#include "engine/content/Register.h"
#include "engine/scene/Scene.h"

namespace brixo {
namespace {

std::string templateFile(std::string_view path) { return fmt::format("templates/{}.json", path); }

/// `built` hears of the root before its fields are read. A file that fails leaves nothing behind.
Node& buildBackstage(const ContentReader& description, auto&& built) {
  Node& holder = scene().backstage().addChild("");
  try {
    NodeBuilder builder;
    Node& root = builder.build(description, holder);
    built(root);
    builder.readFields();
    // The root must leave the holder first, or it would be destroyed along with it.
    root.setParent(scene().backstage(), Keep::Local);
    holder.destroyNow();
    return root;
  } catch (...) {
    holder.destroyNow();
    throw;
  }
}

} // namespace

REGISTER_CONTENT("templates/", ".json", [](std::string_view path) { content().templateAt(path); });

Node& Content::templateAt(std::string_view path) {
  if (const auto known = templates_.find(path); known != templates_.end()) {
    // An entry without a root is still having its nodes built, so asking for it now means that it
    // is nested in itself.
    if (!known->second.root) throw ContentError(fmt::format("{} contains itself", templateFile(path)));
    return *known->second.root;
  }
  // Loading may add other templates meanwhile; a map's iterators stay valid through that.
  const auto entry = templates_.emplace(path, Template{}).first;
  try {
    buildBackstage(ContentReader::open(templateFile(path)), [&](Node& root) {
      // "Popups/Rate" gives "Rate". Without a slash, rfind gives npos, which plus 1 is 0, so the
      // whole path is the name.
      if (root.name.empty()) root.name = path.substr(path.rfind('/') + 1);
      entry->second.root = root; // from here on, templates that it names may name it in turn
    });
  } catch (...) {
    // Without this, the next request would find the rootless entry and wrongly report a template
    // that contains itself.
    templates_.erase(entry);
    throw;
  }
  entry->second.finished = true;
  return *entry->second.root;
}

bool Content::hasTemplate(std::string_view path) const { return contentFiles().exists(templateFile(path)); }

Node& Content::finishedTemplate(std::string_view path) {
  Node& root = templateAt(path);
  if (!templates_.find(path)->second.finished) {
    throw ContentError(fmt::format("{} is nested in a template that it names", templateFile(path)));
  }
  return root;
}

Node& Content::build(const ContentReader& description) {
  return buildBackstage(description, [](Node&) {});
}

const void* Content::table(std::string_view path, const std::type_info& type, TableLoader load) {
  // Tables are kept by type first, so one file read as two types gives two separate tables.
  auto& ofType = tables_[type];
  if (const auto known = ofType.find(path); known != ofType.end()) return known->second.get();
  // The load runs before the entry is made, so a failed load leaves none and the next call tries
  // again.
  return ofType.emplace(path, load(ContentReader::open(fmt::format("{}.json", path)))).first->second.get();
}

// Lets the `table` template in ContentReader.h reach the cache without including Content.h.
const void* detail::cachedTable(std::string_view path, const std::type_info& type, Content::TableLoader load) {
  return content().table(path, type, load);
}

} // namespace brixo
