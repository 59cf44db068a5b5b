/*
 * Turns the texts and JSON values of the ad conditions into numbers and source lists, and writes
 * the special and day-active ones back. A day-active condition has a stored form, split at ";",
 * and a remote form in JSON; one table serves both, which keeps them in step. The other three
 * types read inside logFailureOf, and what they assigned before a failure stays.
 */
#include "sdk/ads/config/AdConditions.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "sdk/core/LoggedFailure.h"

namespace brixo {
namespace {

// member is the key in the remote form and storedPrefix the mark in the stored text: "banner" and
// "bn:" both fill bnStep.
struct DayStep {
  std::string_view member, storedPrefix;
  std::optional<StepShow> DayActiveCondition::*step;
};

constexpr DayStep daySteps[] = {
    {"banner", "bn:", &DayActiveCondition::bnStep},
    {"full", "full:", &DayActiveCondition::fullStep},
    {"gift", "gift:", &DayActiveCondition::giftStep},
};

} // namespace

void StepLevelShowfull::fromStringData(std::string_view data) {
  // Cleared before the field check, so a short text leaves no sources from an earlier one.
  fullStep.clearStep();
  const auto fields = text::split(data, ";");
  if (fields.size() < 3) return;
  const auto read = [&] {
    startlevel = text::parseInt(fields[0]);
    endLevel = text::parseInt(fields[1]);
    fullStep.parSerStep(fields[2]);
  };
  logFailureOf(read, "corvelkit: StepLevelShowfull fromStringData ex=");
}

void IntervalLevelShowfull::fromStringData(std::string_view data) {
  // Set first, so that a wrong field count, or a start not below the end as in "10,10,2", leaves
  // the item marked.
  deltal4Show = -1;
  const auto fields = text::split(data, ",");
  if (fields.size() != 3) return;
  const auto read = [&] {
    startlevel = text::parseInt(fields[0]);
    endLevel = text::parseInt(fields[1]);
    const int every = text::parseInt(fields[2]);
    if (startlevel < endLevel) deltal4Show = every;
  };
  logFailureOf(read, "corvelkit: fromStringData ex=");
}

void SpecialConditionShow::fromStringData(const JsonValue& data) {
  deltal4Show = 0;
  stepFull = stepGift = "";
  const auto read = [&] {
    if (const auto start = data.find("start")) startCon = start->asInt();
    if (const auto end = data.find("end")) endCon = end->asInt();
    if (const auto delta = data.find("delta")) deltal4Show = delta->asInt();
    if (const auto full = data.find("full")) stepFull = full->asText();
    if (const auto gift = data.find("gift")) stepGift = gift->asText();
  };
  logFailureOf(read, "corvelkit: fromStringData ex=");
}

std::string SpecialConditionShow::toJsonOb() const {
  // The object stays open for the optional members, and the return adds the last brace. A step
  // text of 3 characters or fewer is left out.
  std::string json = fmt::format(R"({{"start":{},"end":{},"delta":{})", startCon, endCon, deltal4Show);
  if (stepFull.size() > 3) json += R"(,"full":)" + jsonQuote(stepFull);
  if (stepGift.size() > 3) json += R"(,"gift":)" + jsonQuote(stepGift);
  return json + "}";
}

void DayActiveCondition::fromStringData(std::string_view data) {
  const auto fields = text::splitNonEmpty(data, ";");
  if (fields.size() < 4) return;
  dayStart = text::toInt(fields[0]).value_or(0);
  dayEnd = text::toInt(fields[1]).value_or(0);
  setDeltaTime(text::toInt(fields[2]).value_or(0));
  deltaCall = text::toInt(fields[3]).value_or(0);
  // The size check above makes subspan(4) valid. "full:cir:6" loses its prefix and gives "cir:6"
  // to fullStep; a field with no known prefix is passed over.
  for (const std::string& field : std::span(fields).subspan(4)) {
    for (const auto& [member, prefix, step] : daySteps) {
      if (field.starts_with(prefix)) (this->*step).emplace().parSerStep(field.substr(prefix.size()));
    }
  }
}

// The day range is not touched, and an absent member keeps its earlier value.
void DayActiveCondition::readValues(const JsonValue& values) {
  if (!values.isObject()) throw JsonError("a day-active condition must be an object");
  if (const auto seconds = values.find("dtShow")) setDeltaTime(seconds->asLong());
  if (const auto every = values.find("dCall")) deltaCall = every->asInt();
  for (const auto& [member, prefix, step] : daySteps) {
    if (const auto given = values.find(member)) (this->*step).emplace().parSerStep(given->asText());
  }
}

std::string DayActiveCondition::toString() const {
  if (dayEnd <= 0) return "";
  // 45000 ms is written as 45, the unit that fromStringData expects.
  std::string data = fmt::format("{};{};{};{}", dayStart, dayEnd, std::max(deltaTime / 1000, 0), deltaCall);
  for (const auto& [member, prefix, step] : daySteps) {
    const auto& lists = this->*step;
    if (lists && !lists->isEmpty()) data += fmt::format(";{}{}", prefix, lists->toDataString());
  }
  return data;
}

// Capped instead of wrapping: 3000000 seconds would be 3000000000 ms, more than a 32-bit int
// holds.
void DayActiveCondition::setDeltaTime(int64_t seconds) { deltaTime = saturate<int>(saturatingMultiply(seconds, 1000)); }

} // namespace brixo
