/*
 * Turns the texts and JSON of an ad configuration into the fields of ObjectAdsCf, and writes some
 * of its lists back as text. Step texts run through parseStep, for some ad kinds after
 * withRegionalSource, and end as a circle list and a rest list. Whether empty input clears a field
 * or keeps its old value differs from parser to parser, so callers depend on each one's early
 * returns. Day conditions pass through clearDayActive and addDayActive, which keep cfDayActiveIdx
 * in step with cfDayActiveCon.
 */
#include "base/Log.h"
#include "base/Text.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/ads/config/ObjectAdsCf.h"
#include "sdk/core/DeviceClass.h"
#include "sdk/core/LoggedFailure.h"
#include "sdk/core/SessionClock.h"

namespace brixo {
namespace {

// An empty text is no change: both lists keep what an earlier configuration gave them.
void parseStep(std::string_view logPrefix, std::string_view step, std::vector<int>& circle, std::vector<int>& rest) {
  if (step.empty()) return;
  logLine("{}{}", logPrefix, step);
  parseStepGroups(step, circle, rest);
}

/// "1,3" as a condition for those days.
std::optional<DayActiveCondition> parseDayRange(std::string_view range) {
  const auto fields = text::splitNonEmpty(range, ",");
  if (fields.size() != 2) return std::nullopt;
  const auto start = text::toInt(fields[0]), end = text::toInt(fields[1]);
  // Refuses a reversed range such as "3,1" and one that ends at day 0 or before, such as "0,0". A
  // single day is written "2,2".
  if (!start || !end || *end < *start || *end <= 0) return std::nullopt;
  return DayActiveCondition{.dayStart = *start, .dayEnd = *end};
}

template <class Item>
std::string joinWritten(const std::vector<Item>& items, auto write, std::string_view separator) {
  // std::invoke lets `write` be either a lambda or a pointer to a member function; the callers
  // below use both.
  std::vector<std::string> texts;
  texts.reserve(items.size());
  for (const Item& item : items) texts.push_back(std::invoke(write, item));
  return text::join(texts, separator);
}

} // namespace

/// Russian installs that IronSource brought are served by it first, and by myTarget last.
std::string ObjectAdsCf::withRegionalSource(std::string_view step) const {
  const AdsHelper* ads = AdsHelper::Find();
  if (!ads || ads->statusLogicIron != 1 || countrycode != "ru" || !step.starts_with("cir:8")) return std::string(step);
  // "cir:8,6#re:10" becomes "cir:3,6#re:10", which has no 8 left, so ",8" goes to the end of the
  // text and thus into its last group: circle 3,6 and rest 10,8.
  const std::string changed = text::replaceAll(step, "cir:8", "cir:3");
  return text::contains(changed, "8") ? changed : changed + ",8";
}

void ObjectAdsCf::parSerStepBN(std::string_view step) {
  parseStep("corvelkit: parSerStepBN=", withRegionalSource(step), bnStepShowCircle, bnStepShowRe);
}

void ObjectAdsCf::parSerStepFull(std::string_view step) {
  // On such a device any given step is replaced by source 10 alone. The replacement has no "re:"
  // group, so fullStepShowRe is not touched by it. An empty step stays empty and still changes
  // nothing.
  if (!step.empty() && DeviceClass::isChangeLogicAdsLowRam == 101) step = "cir:10";
  parseStep("corvelkit: parSerStepFull=", withRegionalSource(step), fullStepShowCircle, fullStepShowRe);
}

void ObjectAdsCf::parSerStepFull2(std::string_view step) {
  // Unlike its neighbours, this step is taken as written, without the regional exchange.
  parseStep("corvelkit: parSerStepFull2=", step, full2StepShowCircle, full2StepShowRe);
}

void ObjectAdsCf::parSerStepGift(std::string_view step) {
  parseStep("corvelkit: parSerStepGift=", withRegionalSource(step), giftStepShowCircle, giftStepShowRe);
}

void ObjectAdsCf::parSerStepNative(std::string_view ids) {
  // A flat id list without groups. A text that holds no number at all empties the list, while an
  // empty text keeps it.
  if (!ids.empty()) nativeStepShow = parseIdList(ids);
}

void ObjectAdsCf::parSerExcluseFull(std::string_view ids) {
  if (ids.empty()) return;
  logLine("corvelkit: parSerExcluseFull={}", ids);
  fullExcluseShowRunning = parseIdList(ids);
}

void ObjectAdsCf::parserIntervalnumoverShow(std::string_view data, bool isFull) {
  auto& list = isFull ? fullListIntervalShow : clListIntervalShow;
  // Cleared before reading, so an empty text leaves no intervals, unlike the step parsers above.
  list.clear();
  for (const std::string& item : text::split(data, ";")) {
    // An entry with a negative deltal4Show is dropped; zero is a valid value.
    if (const IntervalLevelShowfull interval(item); interval.deltal4Show >= 0) list.push_back(interval);
  }
}

std::string ObjectAdsCf::listIntervaltoString(const std::vector<IntervalLevelShowfull>& list) {
  const auto write = [](const auto& item) {
    // The order start, end, interval gives texts such as "1,5,30;6,10,20", split at the same ";"
    // that parserIntervalnumoverShow uses.
    return fmt::format("{},{},{}", item.startlevel, item.endLevel, item.deltal4Show);
  };
  return joinWritten(list, write, ";");
}

void ObjectAdsCf::parserFullStepLevelShow(std::string_view data) {
  fullListStepLevelShow.clear();
  for (const std::string& item : text::split(data, "&")) {
    // A range whose step names no source in either group is of no use to a waterfall and is left
    // out.
    if (const StepLevelShowfull range(item); !range.fullStep.isEmpty()) fullListStepLevelShow.push_back(range);
  }
}

void ObjectAdsCf::parserFullRw(std::string_view data) {
  const auto fields = text::split(data, ",");
  // The order here is the order of the fields in the text, so moving an entry changes what stored
  // texts mean.
  const std::array numbers{&fullRwType,      &fullRwNumSession,  &fullRwNumTotal,
                           &fullRwTimeStart, &fullRwTimeSession, &fullRwDeltatime};
  // Fewer than six fields change nothing; fields past the sixth are ignored.
  if (fields.size() < numbers.size()) return;
  const auto read = [&] {
    // Numbers are written one at a time, so if the fourth cannot be read, the first three have
    // already been replaced.
    for (size_t i = 0; i < numbers.size(); ++i) *numbers[i] = text::parseInt(fields[i]);
  };
  logFailureOf(read, "corvelkit: ObjectAdsCf parserFullRw ex=");
}

void ObjectAdsCf::parSerSpecial(const JsonValue& special) {
  listSpecialShow.clear();
  specialData.clear();
  // Null or an empty object removes the special windows but leaves specialType alone; an object
  // without "type" sets it to 0.
  if (special.isNull() || special.members().empty()) return;
  specialType = special.has("type") ? special["type"].asInt() : 0;
  if (!special.has("data")) return;
  for (const JsonValue& element : special["data"].elements()) {
    // Thrown to the caller. The elements before this one stay in listSpecialShow and in
    // specialData.
    if (!element.isObject()) throw JsonError("a special condition must be an object");
    listSpecialShow.emplace_back(element);
    // After each one, so that the list and its stored form agree when a later element is refused.
    specialData = "[" + joinWritten(listSpecialShow, &SpecialConditionShow::toJsonOb, ",") + "]";
  }
}

void ObjectAdsCf::parSerSpecialStep(std::string_view data) {
  // A text of up to three characters, such as "[]", counts as nothing stored and leaves the list
  // as it is. A longer one that fails to parse as an array leaves the list empty.
  if (data.size() <= 3) return;
  listSpecialShow.clear();
  const auto stored = JsonValue::tryParse(data);
  if (!stored || !stored->isArray()) return;
  for (const JsonValue& element : stored->elements()) {
    // Reads the array form that parSerSpecial keeps in specialData, but skips an element that is
    // no object instead of throwing.
    if (element.isObject()) listSpecialShow.emplace_back(element);
  }
}

void ObjectAdsCf::parserDayActive(const JsonValue& days) {
  // Null or an empty object keeps the present conditions; the overload for texts clears them in
  // any case.
  if (days.isNull() || days.members().empty()) return;
  clearDayActive();
  for (const auto& [ranges, values] : days.members()) {
    // One key may name several ranges: "1,3;7,9" makes two conditions, both with the same values.
    for (const std::string& range : text::split(ranges, ";")) {
      const auto condition = parseDayRange(range);
      if (!condition) continue;
      addDayActive(*condition);
      // addDayActive has just appended the condition, so back() is the copy in the list, and the
      // values have to be read into that one.
      cfDayActiveCon.back().readValues(values);
    }
  }
}

void ObjectAdsCf::parserDayActive(std::string_view data) {
  clearDayActive();
  for (const std::string& piece : text::split(data, "&")) {
    DayActiveCondition condition;
    condition.fromStringData(piece);
    // A piece that yields no positive last day is dropped.
    if (condition.dayEnd > 0) addDayActive(condition);
  }
}

std::string ObjectAdsCf::dayActiveToString() const {
  return joinWritten(cfDayActiveCon, &DayActiveCondition::toString, "&");
}

void ObjectAdsCf::clearDayActive() {
  cfDayActiveCon.clear();
  // The index goes with the list; left behind, it could point past the end of the new one.
  cfDayActiveIdx = -1;
}

void ObjectAdsCf::addDayActive(const DayActiveCondition& condition) {
  // The size before push_back is the index the condition is about to get. When several conditions
  // cover the active day, the last one added wins; when none does, the index stays -1.
  if (condition.covers(sessionClock().activeDay)) cfDayActiveIdx = static_cast<int>(cfDayActiveCon.size());
  cfDayActiveCon.push_back(condition);
}

} // namespace brixo
