/*
 * Tests the small interface parts: an icon that switches and blinks, labels that follow the
 * language, and the tables from countries to languages and flags. Font and language settings are
 * shared statics or singletons, so a test sets those it needs before it builds its labels.
 */
#include "sdk/core/ReplacementFont.h"
#include "sdk/ui/CountryCodeUtil.h"
#include "sdk/ui/FlagManager.h"
#include "sdk/ui/ImageChange.h"
#include "sdk/ui/TextMutil.h"
#include "support/EngineTest.h"

namespace brixo {
namespace {

using SdkUi = EngineTest;

TEST_F(SdkUi, ImageChangeClampsBlinksAndIgnoresWhatItCannotShow) {
  Node& node = build(R"({"Sprite": {}, "Image": {}, "ImageChange": {"listSprite": ["Icons/Play", "Icons/Pause", ""]},
                         "children": [{"name": "Bare"}]})");
  auto& icon = node.get<ImageChange>();
  std::vector<int> heard;
  icon.changeCallBack = [&](int index) { heard.push_back(index); };
  icon.ChangeImage(7);
  // An index below zero is ignored and reported to nobody.
  icon.ChangeImage(-1);
  icon.ChangeImageUI(2);
  EXPECT_FALSE(node.get<Image>().isEnabled());
  icon.SetColorAll(palette::ink);
  icon.Fade();
  runSeconds(0.7f);
  icon.StopFade();
  runSeconds(1);
  // With an empty list, neither blinking nor changing the image may touch an entry or call back.
  // What was heard is one 2 from before the blinking and 1, 0, 1 during it.
  icon.listSprite.clear();
  icon.Fade();
  icon.ChangeImage(0);
  EXPECT_THAT(heard, testing::ElementsAre(2, 1, 0, 1));
}

TEST_F(SdkUi, CapitalisationKeepsLettersWhole) {
  // The é takes two bytes in UTF-8, so changing case byte by byte would miss or break it. FirstCap
  // leaves the other letters alone, while FirstCapOnly makes them small.
  const std::pair<StateCapText, const char*> cases[] = {{StateCapText::None, "élan VITAL"},
                                                        {StateCapText::FirstCap, "Élan VITAL"},
                                                        {StateCapText::FirstCapOnly, "Élan vital"},
                                                        {StateCapText::AllCap, "ÉLAN VITAL"},
                                                        {StateCapText::AllLow, "élan vital"}};
  for (const auto& [cap, expected] : cases) {
    EXPECT_EQ(MutilLanguage::getStringWithKey("key", cap, FormatText::None, "", "élan VITAL"), expected);
    EXPECT_EQ(MutilLanguage::getStringWithKey("key", cap, FormatText::None, "", ""), "");
  }
}

TEST_F(SdkUi, KeyedLabelsFollowTheLanguageWhileTheyLive) {
  ReplacementFont::fontReplace = "DejaVu Sans";
  ReplacementFont::fontSize = 0.9f;
  MutilLanguage::Instance().isChangeFont = true;
  Node& keyed = build(R"({"Label": {"text": "Play", "size": 45}, "TextMutil": {"key": "play"}})");
  Node& plain = build(R"({"Label": {"text": "Play"}, "TextMutil": {}})");
  runFrames();
  // The node can still be read right after this and goes in a later frame. The change of language
  // further down must then no longer reach its label.
  plain.destroy();
  EXPECT_EQ(plain.get<Label>().text, "Play");
  runFrames();
  keyed.get<Label>().text = "Play";
  MutilLanguage::Instance().setLang("vi");
  EXPECT_EQ(keyed.get<Label>().text, "");
  // 45 times 0.9 is 40.5, which is cut to 40.
  EXPECT_EQ(keyed.get<Label>().size, 40);
}

TEST_F(SdkUi, ALabelKeepsItsLetteringWithoutAReplacementFont) {
  // The scale alone must change nothing: as long as no replacement font is named, the size stays
  // 45 and not 40.
  ReplacementFont::fontSize = 0.9f;
  MutilLanguage::Instance().isChangeFont = true;
  Node& keyed = build(R"({"Label": {"text": "Play", "size": 45}, "TextMutil": {"key": "play"}})");
  runFrames();
  EXPECT_EQ(keyed.get<Label>().size, 45);
}

TEST_F(SdkUi, CountriesGiveLanguagesAndFlags) {
  // Country codes are matched in either case, and an unknown or empty one gives "default". The way
  // back is a table of its own: es leads to ca, but ca leads to ad.
  const std::pair<const char*, const char*> cases[] = {{"vn", "vi"}, {"US", "en"},      {"es", "ca"},
                                                       {"in", "gu"}, {"xx", "default"}, {"", "default"}};
  for (const auto& [country, language] : cases)
    EXPECT_EQ(CountryCodeUtil::getLanguageCodeFromCountryCode(country), language);
  const std::pair<const char*, const char*> countries[] = {{"VI", "vn"}, {"fr", "fr"}, {"ca", "ad"}, {"", ""}};
  for (const auto& [language, country] : countries) EXPECT_EQ(CountryCodeUtil::convertToCountryCode(language), country);
  // The second code steps in when the first has no flag; if neither has one, the result is an
  // empty sprite.
  EXPECT_EQ(FlagManager::getFlagSprite("xx", "us").name(), "Flags/us");
  EXPECT_FALSE(FlagManager::getFlagSprite("xx", "yy"));
}

} // namespace

} // namespace brixo
