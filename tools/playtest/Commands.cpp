/*
 * Turns one command of a script into a Step. takeCommand finds the name in a table and calls that
 * entry's take function, which consumes and checks the arguments at once; the Step it returns
 * holds the parsed values and acts on the session only when it is run. A malformed number or an
 * unknown name therefore fails before anything is played, while an unmet condition or an app that
 * has not started shows only in running.
 */
#include "playtest/Commands.h"

#include <fmt/format.h>

#include <optional>

#include "base/Enum.h"
#include "base/Text.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "playtest/Autoplayer.h"
#include "playtest/Condition.h"
#include "playtest/Errors.h"
#include "playtest/Monkey.h"
#include "playtest/Place.h"
#include "playtest/Tree.h"

namespace brixo::playtest {
namespace {

// Unwraps a parse result or throws a ScriptError that quotes the word: `wheel up` ends with "up"
// is no number.
template <class T>
T required(const std::optional<T>& parsed, std::string_view word, std::string_view kind) {
  if (!parsed) throw ScriptError(fmt::format("\"{}\" is no {}", word, kind));
  return *parsed;
}

// The world

Preferences::Value takePreferenceValue(Words& words) {
  const std::string type = words.take("int, float or text");
  std::string value = words.take("VALUE");
  if (type == "int") return required(text::toInt(value), value, type);
  if (type == "float") return required(text::toFloat(value), value, type);
  if (type == "text") return value;
  throw ScriptError(fmt::format("\"{}\" is not int, float or text", type));
}

Step pref(Words& words) {
  const std::string key = words.take("KEY");
  return [key, value = takePreferenceValue(words)](Session& session) {
    // Muted so that the script's own write leaves no line that a later `seen pref` could take for
    // the app's. The commit is traced again.
    session.trace().muted = true;
    prefs().set(key, value);
    session.trace().muted = false;
    prefs().commit();
  };
}

Step remote(Words& words) {
  const std::string key = words.take("KEY");
  return [key, text = words.take("TEXT")](Session& session) { session.sandbox().setRemote(key, text); };
}

Step reply(Words& words) {
  const std::string urlPart = words.take("URLPART");
  const int status = words.takeInt("STATUS");
  return [=, body = words.take("BODY")](Session& session) { session.sandbox().web().reply(urlPart, status, body); };
}

Step set(Words& words) {
  const std::string path = words.take("PATH");
  const std::string json = words.take("JSON");
  return [path, value = required(JsonValue::tryParse(json), json, "JSON")](Session& session) {
    // The JSON was already parsed when the command was read; a JsonError from applying it to the
    // path can come only now, and is turned into a script error like the others.
    try {
      session.sandbox().set(path, value);
    } catch (const JsonError& error) {
      throw ScriptError(error.what());
    }
  };
}

Step clock(Words& words) {
  const std::string word = words.take("SECONDS");
  const double seconds = required(text::toDouble(word), word, "time");
  // Written as a negation so that NaN, for which every comparison is false, is refused too. The
  // bound also keeps the milliseconds below 1e15, well within int64_t.
  if (!(std::abs(seconds) < 1e12)) throw ScriptError(fmt::format("\"{}\" is no time", word));
  // A sign makes the time relative: +60 moves the clock on by a minute and -60 moves it back,
  // while a plain 60 sets it to 60000 milliseconds.
  if (word.starts_with('+') || word.starts_with('-')) return [=](Session&) { wallClock().advance(seconds); };
  return [=](Session&) { wallClock().set(static_cast<int64_t>(seconds * 1000)); };
}

Step zone(Words& words) {
  // The remainder is taken before the multiplication, so the product cannot overflow and the
  // offset stays within a day either way: 1500 minutes become 60, passed on as 3600 seconds, and
  // -90 becomes -5400.
  return [minutes = words.takeInt("MINUTES")](Session&) { wallClock().setZone(minutes % 1440 * 60); };
}

Step firstScene(Words& words) {
  return [name = words.take("NAME")](Session& session) { session.firstScene = name; };
}

// Playing

Step wait(Words& words) {
  return [seconds = words.takeSeconds()](Session& session) { session.wait(seconds); };
}

Step tap(Words& words) {
  // The word is read now, but the point is worked out when the step runs, so that it fits the
  // scene of that moment.
  return [place = Place(words.take("WHERE"))](Session& session) { session.tap(place.reachablePoint()); };
}

/// Each input command runs a frame, so that the app has seen it before the next one comes.
Step input(std::function<void(Input&)> feed) {
  return [feed = std::move(feed)](Session& session) {
    feed(session.pointer());
    session.frame();
  };
}

Step press(Words& words) {
  return input([place = Place(words.take("WHERE"))](Input& pointer) { pointer.press(place.reachablePoint()); });
}

Step move(Words& words) {
  return input([place = Place(words.take("WHERE"))](Input& pointer) { pointer.move(place.point()); });
}

Step wheel(Words& words) {
  const std::string word = words.take("STEPS");
  return input([steps = required(text::toFloat(word), word, "number")](Input& pointer) { pointer.turnWheel(steps); });
}

/// A line feed in the text is the Enter key.
Step type(Words& words) {
  // The separator is a written backslash followed by n, not a real line break: a\nb types a,
  // strikes Enter and types b.
  return input([lines = text::split(words.take("TEXT"), "\\n")](Input& keyboard) {
    for (const std::string& line : lines) {
      // Compares addresses, not texts, so that Enter is struck before each later piece even if it
      // equals the first.
      if (&line != &lines.front()) keyboard.strike(Key::Enter);
      if (!line.empty()) keyboard.type(line);
    }
  });
}

Step key(Words& words) {
  const std::string word = words.take("KEY");
  return input([struck = required(parseEnum<Key>(word), word, "key")](Input& keyboard) { keyboard.strike(struck); });
}

Step message(Words& words) {
  const std::string object = words.take("OBJECT");
  const std::string method = words.take("METHOD");
  return [=, text = words.take("TEXT")](Session& session) {
    session.sandbox().sendMessage(0, object, method, text);
    session.frame();
  };
}

// The function is a template argument, so each instance is a plain function whose pointer fits the
// command table; a lambda that captured it would not.
template <void (*play)(Session&, float)>
Step playFor(Words& words) {
  return [seconds = words.takeSeconds()](Session& session) { play(session, seconds); };
}

Step autoplay(Words& words) {
  const float seconds = words.takeSeconds();
  // The options have a fixed order, as in `autoplay 30 novice until shown Menu`: after `until`,
  // the next word is read as part of the condition.
  const Skill skill = words.takeIf("novice") ? Skill::Novice : Skill::Competent;
  std::optional<Condition> stop;
  if (words.takeIf("until")) stop = takeCondition(words);
  return [=](Session& session) {
    // Without `until` this stays false, and play goes on until the player is done or the time is
    // up.
    Autoplayer::play(session, seconds, skill, [&] { return stop && (*stop)(session).holds; });
  };
}

// Looking

Step waitFor(float seconds, Condition condition) {
  return [seconds, condition = std::move(condition)](Session& session) {
    // The condition is asked once more after the time is up, because the failure message needs the
    // text of what was found.
    if (!session.until(seconds, [&] { return condition(session).holds; })) throw Failure(condition(session).found);
  };
}

Step until(Words& words) {
  const float seconds = words.takeSeconds();
  return waitFor(seconds, takeCondition(words));
}

Step shot(Words& words) {
  return [file = words.take("FILE")](Session&) { renderer().screenshot(file); };
}

/// A command without arguments.
template <void (*run)(Session&)>
Step bare(Words&) {
  return run;
}

void start(Session& session) { session.start(); }
void offline(Session& session) { session.sandbox().setOnline(false); }
void online(Session& session) { session.sandbox().setOnline(true); }
void pause(Session&) { engine().setPaused(true); }
void resume(Session&) { engine().setPaused(false); }
void lowMemory(Session&) { scene().notifyLowMemory(); }
// Killed is no std::exception, so handlers for those let it pass on to whoever runs the script.
void kill(Session&) { throw Killed(); }
void mark(Session& session) { session.mark(); }
void tree(Session&) { fmt::print("{}", describeScene()); }

enum class Needs { Nothing, RunningApp };

struct Command {
  std::string_view name;
  Step (*take)(Words&);
  // An entry that says nothing gets the stricter rule, so a command that may run before the start
  // has to say so.
  Needs needs = Needs::RunningApp;
};

// `expect` is `until` with no time to wait, but it may also run before the start, for instance to
// check a stored preference.
constexpr Command commands[] = {
    {"pref", pref, Needs::Nothing},
    {"remote", remote, Needs::Nothing},
    {"reply", reply, Needs::Nothing},
    {"set", set, Needs::Nothing},
    {"offline", bare<offline>, Needs::Nothing},
    {"online", bare<online>, Needs::Nothing},
    {"clock", clock, Needs::Nothing},
    {"zone", zone, Needs::Nothing},
    {"scene", firstScene, Needs::Nothing},
    {"start", bare<start>, Needs::Nothing},
    {"wait", wait},
    {"tap", tap},
    {"press", press},
    {"move", move},
    {"release", [](Words&) { return input(&Input::release); }},
    {"wheel", wheel},
    {"type", type},
    {"key", key},
    {"pause", bare<pause>},
    {"resume", bare<resume>},
    {"lowmemory", bare<lowMemory>},
    {"message", message},
    {"autoplay", autoplay},
    {"monkey", playFor<playMonkey>},
    {"findmenu", playFor<findMenu>},
    {"kill", bare<kill>, Needs::Nothing},
    {"expect", [](Words& words) { return waitFor(0, takeCondition(words)); }, Needs::Nothing},
    {"until", until},
    {"mark", bare<mark>, Needs::Nothing},
    {"shot", shot},
    {"tree", bare<tree>},
};

} // namespace

Step takeCommand(Words& words) {
  const std::string name = words.take("the command");
  const auto* command = std::ranges::find(commands, name, &Command::name);
  if (command == std::end(commands)) throw ScriptError(fmt::format("\"{}\" is no command", name));
  // The captured pointer stays valid because the table has static storage. The arguments are
  // consumed here, once, so the step can run without the words.
  return [command, step = command->take(words)](Session& session) {
    // Checked in running and not in reading, because it depends on whether a `start` has run by
    // then.
    if (command->needs == Needs::RunningApp && !session.hasStarted()) throw ScriptError("the app has not started");
    step(session);
  };
}

} // namespace brixo::playtest
