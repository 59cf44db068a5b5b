/*
 * Tests the queue that holds analytics calls made through FIRhelper until the service is ready,
 * then delivers them in order. A failure of the service must stay inside it.
 */
#include "sdk/analytics/AnalyticsQueue.h"
#include "sdk/analytics/FIRhelper.h"
#include "support/SdkCoreTest.h"

namespace brixo {
namespace {

using AnalyticsQueueTest = SdkCoreTest;
using testing::ElementsAre;

TEST_F(AnalyticsQueueTest, ConvertsParametersByTheirExactType) {
  const EventParams params{{"f", 0.047f}, {"none", EventValue()}, {"i", 3}, {"b", true}, {"t", "text"}};
  // The float is widened, not rounded, so 0.047f arrives as 0.04699999839067459. A parameter
  // without a value is left out, and a bool becomes text.
  const std::vector<AnalyticsParameter> expected{
      {"f", 0.04699999839067459}, {"i", int64_t{3}}, {"b", "True"}, {"t", "text"}};
  EXPECT_EQ(AnalyticsQueue::DicParamsToParams(params), expected);
}

TEST_F(AnalyticsQueueTest, EverythingWaitsInOrderUntilTheServiceIsReady) {
  FIRhelper::logEvent("first", {{"level", 2}});
  FIRhelper::setUserProperty("tier", "1");
  FIRhelper::logAdEvent("ad");
  FIRhelper::logEvent4CheckErr("unwanted");
  // Before this line the call is dropped rather than queued: "unwanted" never appears, even after
  // the drain.
  FIRhelper::flagLog4CheckErr = 101;
  FIRhelper::logEvent4CheckErr("wanted");
  EXPECT_TRUE(traced("event").empty());

  analyticsQueue().setReady(true);
  analyticsQueue().drain();
  EXPECT_THAT(traced("event"), ElementsAre("first level=2", "ad", "wanted"));
  EXPECT_THAT(traced("property"), ElementsAre("tier=1"));
  // Ad events and error checks do not go to the engine's own analytics.
  EXPECT_THAT(traced("engine-event"), ElementsAre("first level=2"));
}

TEST_F(AnalyticsQueueTest, AFailingServiceNeverReachesTheCaller) {
  analyticsQueue().setReady(true);
  play("set analytics.failing true");
  EXPECT_NO_THROW(FIRhelper::logEvent("win"));
  play("expect seen engine-event win\nexpect not seen event win");
}

} // namespace
} // namespace brixo
