/*
 * Drives the sign-in to the game services and checks which calls reach them, in order. Requests
 * made before the sign-in wait for it, and the listener notes each answer it gets.
 */
#include "sdk/shell/social/SocialHelper.h"
#include "support/SdkCoreTest.h"

namespace brixo {
namespace {

using testing::ElementsAre;

struct Social : SdkCoreTest {
  LoginCallback listener() {
    return [this](int status, const std::string&, const std::string& name, const std::string&) {
      // Joins status, name and the stored id: "1Wreng-4417" is 1, Wren and g-4417. Reading the
      // preference here also proves that the id is stored before the listener is called.
      heard.push_back(std::to_string(status) + name + prefs().getText("GameUserId"));
    };
  }

  SocialHelper& social = scene().createNode("Social").add<SocialHelper>();
  std::vector<std::string> heard;
};

TEST_F(Social, TheLastRequestBeforeTheSignInRunsAfterIt) {
  social.submitScore(LEADER_BOARD_TYPE::TYPE_LEVEL, 7);
  EXPECT_THAT(traced("services"), ElementsAre("activate()"));
  // Just one request can wait, so each of these replaces the one before, and the increment alone
  // runs after the sign-in.
  social.showLeaderBoard();
  social.incrementAchievement("wins", 2);
  play("wait 1");
  social.submitScore(LEADER_BOARD_TYPE::TYPE_LEVEL, 9);
  EXPECT_THAT(traced("services"),
              ElementsAre("activate()", "signIn()", R"(incrementAchievement("wins", 2))", R"(reportScore(9, ""))"));
  play("expect seen log 'social _incrementAchievement True'\nexpect pref GameUserName Wren");
}

TEST_F(Social, AFailedSignInDropsWhatWaitedAndOnlyADirectOneTriesAgain) {
  play("offline");
  // Offline, this and the two delayed requests lead to a single signIn() and a single "0". Back
  // online, showArchivement adds no call, while authentSocial signs in again.
  social.showArchivement();
  social.startRoutine(social.authentSocialDelay(listener(), 0.1f));
  social.startRoutine(social.authentSocialDelay(listener(), 0.5f));
  play("wait 1\nonline");
  social.showArchivement();
  social.authentSocial(listener());
  play("wait 1");
  EXPECT_THAT(heard, ElementsAre("0", "1Wreng-4417"));
  EXPECT_THAT(traced("services"), ElementsAre("activate()", "signIn()", "signIn()"));
}

TEST_F(Social, TheAvatarNeedsAPlayer) {
  Image& image = social.node().add<Image>();
  EXPECT_EQ(SocialHelper::getImgUrl(), "");
  std::vector<bool> answers;
  SocialHelper::showAvatar(image, [&](bool shown) { answers.push_back(shown); });
  social.authentSocial();
  play("wait 1");
  // The same call answered false before the sign-in and answers true now that there is a player.
  SocialHelper::showAvatar(image, [&](bool shown) { answers.push_back(shown); });
  play("wait 1");
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_TRUE(image.picture);
}

} // namespace

} // namespace brixo
