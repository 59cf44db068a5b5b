/*
 * Keeps a list of loaders and hands each checked file to the one that fits it best.
 */
#include "engine/content/ContentCheck.h"

#include <fmt/format.h>

#include <vector>

#include "engine/content/ContentFiles.h"

namespace brixo {
namespace {

std::vector<ContentCheck>& checks() {
  // Created on first use, so that `add` may be called while other source files initialise their
  // statics.
  static std::vector<ContentCheck> all;
  return all;
}

} // namespace

bool ContentCheck::add(ContentCheck check) {
  checks().push_back(std::move(check));
  return true;
}

void ContentCheck::run(std::string_view file) {
  const ContentCheck* best = nullptr;
  for (const ContentCheck& check : checks()) {
    // The suffix is sought only after the prefix, so the two cannot overlap. For equally long
    // prefixes the earlier registration wins. With "templates/" and ".json",
    // "templates/Popups/Rate.json" is loaded as "Popups/Rate".
    const bool fits = file.starts_with(check.prefix) && file.substr(check.prefix.size()).ends_with(check.suffix);
    if (fits && (!best || check.prefix.size() > best->prefix.size())) best = &check;
  }
  if (!best) throw ContentError(fmt::format("nothing is registered to load {}", file));
  file.remove_prefix(best->prefix.size());
  file.remove_suffix(best->suffix.size());
  best->load(file);
}

} // namespace brixo
