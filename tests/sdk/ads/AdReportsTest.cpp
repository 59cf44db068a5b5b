/*
 * Calls the hooks of the ad reports twice in a row with the same arguments, so that the second
 * call finds a load or show already begun or already ended, and checks that it is logged under the
 * hook's name.
 */
#include "sdk/ads/AdReports.h"
#include "support/AdsTest.h"

namespace brixo {
namespace {

using testing::ElementsAre;

using AdTimers = AdsTest;

TEST_F(AdTimers, ASecondStartAndAnEndWithoutAStartAreLoggedUnderTheirHook) {
  play("mark");
  AdReports::onAdLoad("default", "full", "unit", "admob");
  AdReports::onAdLoad("default", "full", "unit", "admob");
  AdReports::onAdLoadResult("default", "full", "unit", "admob", "admob", true);
  // The result above ended the load, so this one has no start to belong to.
  AdReports::onAdLoadResult("default", "full", "unit", "admob", "admob", true);
  AdReports::onAdShowStart("default", "full", "admob", "unit");
  AdReports::onAdShowStart("default", "full", "admob", "unit");
  AdReports::onAdShowEnd("default", "full", "admob", "admob", "unit", true, "");
  AdReports::onAdShowEnd("default", "full", "admob", "admob", "unit", true, "");
  // A load's key is built from format, network and unit; a show's from placement, format and
  // network.
  EXPECT_THAT(traced("log", "errrr"),
              ElementsAre("corvelkit: ads onAdLoad key=full_admob_unit errrrrrrrrrrrr!!!!!",
                          "corvelkit: ads onAdLoadResult key=full_admob_unit errrrrrrrrrrrr!!!!!",
                          "corvelkit: ads onAdShowStart key=default_full_admob errrrrrrrrrrrr!!!!!",
                          "corvelkit: ads onAdShowEnd key=default_full_admob errrrrrrrrrrrr!!!!!"));
}

} // namespace
} // namespace brixo
