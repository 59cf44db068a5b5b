/*
 * Reports one change of a resource twice, to the attribution service and to the event log, with
 * the direction taken from the sign of the amount.
 */
#include "sdk/analytics/ResourceReport.h"

#include "sdk/analytics/AdjustHelper.h"
#include "sdk/analytics/LogEventApi.h"

namespace brixo {

void reportResourceChange(const ResChange& change) {
  // The amount keeps its sign in both reports: -50 from 200 to 150 goes out as a "sink" with
  // amount -50. A change of 0 counts as spending.
  const bool isGain = change.value >= 1;
  AdjustHelper::LogEvent(isGain ? AdjustEventName::ResGet : AdjustEventName::ResSpend,
                         {{"gold", std::to_string(change.value)}, {"des", change.desUpdate}});
  Myapi::LogEventApi::Instance().logResource({.lv = GameRes::LevelCommon(),
                                              .flowtype = isGain ? "source" : "sink",
                                              .itemtype = change.name,
                                              .itemid = 1,
                                              .currency = change.name,
                                              .amount = change.value,
                                              .vaB = change.before,
                                              .vaA = change.after,
                                              .des = change.desUpdate});
}

} // namespace brixo
