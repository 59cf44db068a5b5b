/*
 * Checks the services that all screens share: the save record, colours, gold, sound and the
 * transitions between screens. Every test starts from the menu of a running app, with the trace
 * marked, so that sounds and requests from the start-up are not counted. Gold and sound are
 * checked on two sides, what is stored or playing at once and what the player sees or hears later.
 */
#include <optional>
#include <set>

#include "game/common/AudioManager.h"
#include "game/common/DataManager.h"
#include "game/common/TopUI.h"
#include "game/common/UIManager.h"
#include "game/common/Utilities.h"
#include "support/AppTest.h"

namespace brixo {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class Common : public AppTest {
protected:
  void SetUp() override { play("pref cf_open_ad_showat int 0\nstart\nuntil 10 shown MainScreen\nwait 2\nmark"); }
};

TEST_F(Common, TheSaveRecordSurvivesWhateverIsStored) {
  DataManager& data = *DataManager::Instance();
  const std::string rest = R"(","countryCode":"","avatarUrl":"","money":0,"battle":{"power":)";
  // Nothing stored and a list in place of a record both give the defaults. In the third case good
  // fields stay, the unknown one is dropped, and money and index, being of the wrong type, become
  // 0.
  const std::pair<std::string, std::string> cases[] = {
      {"", R"({"userId":"","userName":"Signed in)" + rest + R"(0,"troopInfos":[],"buildingInfos":[]}})"},
      {"[1]", R"({"userId":"","userName":"Signed in)" + rest + R"(0,"troopInfos":[],"buildingInfos":[]}})"},
      {R"({"userName":"Kept","money":[],"new":1,"battle":{"power":7,"troopInfos":[{"id":2,"index":{}}]}})",
       R"({"userId":"","userName":"Kept)" + rest + R"(7,"troopInfos":[{"id":2,"index":0}],"buildingInfos":[]}})"},
  };
  EXPECT_THAT(data.userDataObj.userName, MatchesRegex("user[0-9]{6}"));
  // The signed-in name only fills a gap: a record with a name of its own keeps it.
  prefs().setText("GameUserName", "Signed in");
  for (const auto& [stored, saved] : cases) {
    prefs().setText("zav_user_data", stored);
    data.LoadData();
    data.SaveData();
    EXPECT_EQ(prefs().getText("zav_user_data"), saved);
  }
  // The text ends inside a three-byte UTF-8 character, which must not make saving throw.
  EXPECT_NO_THROW(data.SetName("cut \xe5\x90"));
}

TEST_F(Common, TheColourIndexStaysInThePalette) {
  const DataManager& data = *DataManager::Instance();
  ASSERT_GE(data.color.size(), 21u);
  EXPECT_EQ(std::set(Utilities::names().begin(), Utilities::names().end()).size(), 71u);
  DataManager::indexColor = static_cast<int>(data.color.size()) - 1;
  EXPECT_EQ(data.ChangeColor(), data.color[0]);
  // A negative index acts like 0, so the next colour is the second; past the last, the palette
  // begins again.
  DataManager::indexColor = -4;
  EXPECT_EQ(data.GetCurrentColor(), data.color[0]);
  EXPECT_EQ(data.ChangeColor(), data.color[1]);
}

TEST_F(Common, GoldIsKeptAtOnceAndCountedUpAfterItsDelay) {
  DataManager::AddGold(1000, 0.5f, "Win");
  DataManager::AddGold(200, 0.5f, "Win"); // announced as 1000 to 1200, once the first count is cut short
  play("expect pref game_res_gold 1200\nexpect text TopUI.goldText 1000\nwait 2\nexpect text TopUI.goldText 1200");
  // The sum would overflow, so it stops at the largest int. A minus sign in the text would give
  // away a wrap on the way.
  DataManager::AddGold(std::numeric_limits<int>::max(), 0, "shop");
  play("wait 0.2\nexpect not says TopUI.goldText -\nwait 1\nexpect text TopUI.goldText 2147483647");
}

TEST_F(Common, HeldGoldIsKeptAtOnceAndShownWhenItsScreenIsReady) {
  TopUI& top = *UIManager::Instance()->topUI;
  // Credited gold is stored and reported straight away, but the shown total leaves it out for as
  // long as its HeldGold holds it back.
  std::optional<HeldGold> won = DataManager::CreditGold(1000, "Win");
  HeldGold lost = DataManager::CreditGold(500, "Win");
  top.SetActive(true);
  play("expect pref game_res_gold 1500\nexpect text TopUI.goldText 0\nexpect seen http amount%22%3a1000");
  DataManager::AddGold(200, 0, "shop");
  // The stored total is 1700, of which 1500 is still held.
  play("wait 1.1\nexpect text TopUI.goldText 200");
  won->show(0.5f);
  // A second call adds nothing: the text goes from 200 to 1200 only once, after the delay.
  won->show(0.5f);
  play("wait 0.4\nexpect text TopUI.goldText 200\nwait 1.2\nexpect text TopUI.goldText 1200");
  won.reset();
  // Dropping a hold that was never shown releases its 500, and the next time the bar is activated
  // it shows the full total.
  lost = HeldGold();
  top.SetActive(true);
  play("expect text TopUI.goldText 1700\nexpect pref game_res_gold 1700");
}

TEST_F(Common, SoundsObeyTheSwitchesTheCameraAndTheirDelay) {
  AudioManager& audio = *AudioManager::Instance();
  audio.StopAll();
  // Makes everything count as out of view. Of the three clicks below, the first is switched off
  // and the second belongs to a node, so only the delayed one is heard.
  audio.CheckVisibleOnCamera = [](Vec3) { return false; };
  AudioManager::EnableSound(false);
  audio.PlayOneShot("Click Button");
  AudioManager::EnableSound(true);
  audio.PlayOneShot("Click Button", 1, 0, audio.node());
  audio.PlayOneShot("Click Button", 1, 0.3f);
  play("wait 0.25\nexpect not seen sound Click\nwait 0.1\nexpect count sound Click 1");
}

TEST_F(Common, MusicPlaysOnceAndSilentlyWhileItIsOff) {
  AudioManager& audio = *AudioManager::Instance();
  audio.StopAll();
  play("tap MainScreen.settingBtn\nwait 0.3\ntap SettingPopup.musicButton\nexpect shown SettingPopup.disableMusicObj");
  audio.PlayMusic("BGM3", 0.5f);
  // Asking for music that already plays must not start it again. It runs at volume 0 while
  // switched off, so that turning it on only has to raise the volume.
  audio.PlayMusic("BGM3", 0.5f);
  EXPECT_THAT(traced("sound", "BGM"), ElementsAre("BGM3"));
  EXPECT_EQ(audio.IsPlaying("BGM3")->currentVolume(), 0);
  play("tap SettingPopup.musicButton\nexpect pref music_setting 1\nexpect count sound Click 3");
  EXPECT_EQ(audio.IsPlaying("BGM3")->currentVolume(), 1);
  audio.StopMusic("BGM3");
  EXPECT_FALSE(audio.IsPlaying("BGM3"));
}

TEST_F(Common, TransitionsCallBackUnderCoverAndThenLeave) {
  TransitionUI& transition = *UIManager::Instance()->transition;
  int calls = 0;
  // The callback starts another transition while the first is still running, and both must finish;
  // the count reaches 1 only through the inner one.
  transition.StartTransition(1, [&] { transition.StartTransition(1, [&] { ++calls; }); });
  play("wait 1.2\nexpect shown TransitionUI.img\nwait 0.4\nexpect not shown TransitionUI.img");
  EXPECT_EQ(calls, 1);

  transition.TransitionPaper(1, [&] { ++calls; });
  play("wait 0.45");
  EXPECT_EQ(calls, 1);
  play("wait 1.5\nexpect shown TransitionUI.rect\nwait 0.1\nexpect not shown TransitionUI.rect");
  EXPECT_EQ(calls, 2);
}

TEST_F(Common, TheMenuAnswersAsSoonAsThePaperStartsToFade) {
  UIManager::Instance()->transition->TransitionPaper(1, {});
  // The paper still covers the menu at 1.2 seconds and swallows the tap. At 1.6 it is fading but
  // not yet gone, and the same tap has to get through.
  play("wait 1.2\n tap 490,48\n expect not shown SettingPopup");
  play("wait 0.4\n tap 490,48\n expect shown SettingPopup");
}

} // namespace
} // namespace brixo
