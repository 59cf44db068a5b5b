/*
 * Turns words of a script into a Condition, a function that answers a Finding: whether it holds,
 * and a text of what was there. takeCondition picks a reader from a table; the reader consumes its
 * arguments at once, and the closure it returns looks at the scene, the preferences or the trace
 * anew each time it is called, so a waiting command can ask it repeatedly. An absent node or value
 * gives a Finding that does not hold, not an error.
 */
#include "playtest/Condition.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "playtest/Errors.h"
#include "playtest/Name.h"

namespace brixo::playtest {
namespace {

Condition shown(Words& words) {
  return [name = Name(words.take("NAME"))](Session&) -> Finding {
    if (name.isShown()) return {true, "it is shown"};
    return {false, name.find() ? "it is hidden" : "it is absent"};
  };
}

Condition usable(Words& words) {
  return [name = Name(words.take("NAME"))](Session&) -> Finding {
    // The check comes first because find answers null for an absent node, which must not be
    // dereferenced.
    const Ref<Button> button = name.isShown() ? name.find()->find<Button>() : nullptr;
    if (!button) return {false, "there is no such button in view"};
    return {button->usable, button->usable ? "it is usable" : "it is not usable"};
  };
}

// Serves two conditions that differ only in `fits`: `text` wants the whole caption to be equal,
// `says` wants it to contain the words.
Condition caption(Words& words, bool (*fits)(std::string_view found, std::string_view wanted)) {
  const Name name(words.take("NAME"));
  return [=, wanted = words.take("TEXT")](Session&) -> Finding {
    const auto found = name.caption();
    if (!found) return {false, "it has no text"};
    return {fits(*found, wanted), fmt::format("it says \"{}\"", *found)};
  };
}

Finding describePreference(const std::string& key, const std::optional<std::string>& wanted) {
  const auto value = prefs().stored(key);
  if (!value) return {false, "it is not stored"};
  const std::string found = Preferences::toText(*value);
  const float* number = std::get_if<float>(&*value);
  // Without a wanted value it is enough that the key is stored. A float is also compared as a
  // number, since the same value can be written in several ways: a wanted 0.50 matches a stored
  // 0.5. Wanted text that is no number parses to an empty optional, which equals no float.
  return {!wanted || found == *wanted || (number && text::toFloat(*wanted) == *number), "it is " + found};
}

Condition pref(Words& words) {
  const std::string key = words.take("KEY");
  return [key, wanted = words.take("VALUE")](Session&) { return describePreference(key, wanted); };
}

Condition stored(Words& words) {
  return [key = words.take("KEY")](Session&) { return describePreference(key, std::nullopt); };
}

/// A mistyped kind would make every `not seen` hold.
std::string takeKind(Words& words) {
  constexpr std::string_view kinds[] = {"log", "error", "event",    "engine-event", "property", "attribution", "java",
                                        "max", "store", "services", "http",         "pref",     "sound",       "url"};
  std::string kind = words.take("KIND");
  if (std::ranges::count(kinds, kind) == 0) throw ScriptError(fmt::format("\"{}\" is no kind of line", kind));
  return kind;
}

Condition traced(Words& words, bool counted) {
  const std::string kind = takeKind(words);
  const std::string part = words.take("TEXT");
  const auto wanted = counted ? std::optional(words.takeInt("N")) : std::nullopt;
  return [=](Session& session) -> Finding {
    const auto lines = session.trace().lines(kind, part);
    // `count` wants the exact number, so with 0 it holds when there is no such line; `seen` wants
    // at least one.
    const bool holds = wanted ? std::ssize(lines) == *wanted : !lines.empty();
    if (lines.empty()) return {holds, "there is no such line"};
    return {holds, fmt::format("there are {}, the last: {}", lines.size(), lines.back())};
  };
}

constexpr std::pair<std::string_view, Condition (*)(Words&)> conditions[] = {
    {"shown", shown},
    {"usable", usable},
    {"text", [](Words& words) { return caption(words, [](auto found, auto wanted) { return found == wanted; }); }},
    {"says", [](Words& words) { return caption(words, text::contains); }},
    {"pref", pref},
    {"stored", stored},
    {"seen", [](Words& words) { return traced(words, false); }},
    {"count", [](Words& words) { return traced(words, true); }},
};

} // namespace

Condition takeCondition(Words& words) {
  if (words.takeIf("not")) {
    // Reads a whole condition after the word, so a second `not` cancels the first. Only `holds` is
    // turned round; the text still tells what was found, so a failed `not shown Menu` reports "it
    // is shown".
    return [inner = takeCondition(words)](Session& session) {
      Finding finding = inner(session);
      finding.holds = !finding.holds;
      return finding;
    };
  }
  const std::string word = words.take("CONDITION");
  for (const auto& [name, take] : conditions) {
    if (name == word) return take(words);
  }
  throw ScriptError(fmt::format("\"{}\" is no condition", word));
}

} // namespace brixo::playtest
