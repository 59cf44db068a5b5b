/*
 * Checks the loading of pictures and files over the sandbox web, and the cache on disk that both
 * rely on. A picture is recognised by its width: png() encodes a chosen width, and keepWidth()
 * notes the width that comes back, or 0 for no picture. The callbacks append to answers, so its
 * order shows the order in which requests were completed.
 */
#include "base/Digest.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "support/FullDisk.h"
#include "support/SdkCoreTest.h"

namespace brixo {
namespace {

using testing::ElementsAre;

class DownloadTest : public SdkCoreTest {
protected:
  static std::string png(int width) { return Bitmap(width, 2, {255, 0, 0, 255}).encodePng(); }
  onLoadImageTexture keepWidth() {
    return [this](const Picture& picture) { answers.push_back(picture ? static_cast<int>(picture.size().x) : 0); };
  }
  onDownloadFile keepState() {
    return [this](int state) { answers.push_back(state); };
  }

  std::vector<int> answers;
};

TEST(DownloadCache, NamesAFileAfterItsAddress) {
  const std::string endless(300, 'a');
  // A suffix of three or four characters is kept and the rest becomes Base64, with an underscore
  // for each slash; with one or five characters, as in a.b and a.bcdef, the whole address is
  // encoded and the kind decides the suffix. In h.co/a the suffix is therefore co/a. The 300
  // letters would take 400 in Base64, too long for a file name on common systems, so their SHA-256
  // is used.
  const std::tuple<std::string, TypeData, std::string> cases[] = {
      {"http://h/a.png", TypeData::Image, "aHR0cDovL2gvYQ==.png"},
      {"a.png?v=1", TypeData::Image, "YS5wbmc_dj0x.jpg"},
      {"a.b", TypeData::Text, "YS5i.txt"},
      {"a.bcdef", TypeData::Raw, toBase64("a.bcdef") + ".dat"},
      {"???", TypeData::Raw, "Pz8_.dat"},
      {"h.co/a", TypeData::Text, "aA==.co_a"},
      {endless + ".png", TypeData::Image, sha256Hex(endless) + ".png"},
  };
  for (const auto& [url, kind, name] : cases) EXPECT_EQ(DownloadCache::url2nameData(url, kind), name);
}

TEST_F(DownloadTest, PicturesComeOneAtATimeAndThenFromTheCache) {
  sandbox().web().reply("/three", 200, png(3));
  sandbox().web().reply("/five", 200, png(5));
  sandbox().web().reply("/junk", 200, "no picture");
  const auto askForAll = [&] {
    for (const std::string name : {"three", "junk", "three", "five"}) {
      ImageLoader::loadImageTexture("http://p.sandbox.test/" + name, 100, 100, keepWidth());
    }
  };
  askForAll();
  // Four pictures are asked for, yet only the first request has gone out.
  EXPECT_EQ(traced("http").size(), 1);
  play("wait 1\nexpect count http /three 1");
  // The junk reply gets no answer at all, and the exchange empties the list for the second round.
  EXPECT_THAT(std::exchange(answers, {}), ElementsAre(3, 3, 5));

  replaceFile(DownloadCache::pathOf("http://p.sandbox.test/five", TypeData::Image), "damaged");
  askForAll();
  EXPECT_TRUE(answers.empty());
  // The counts cover both rounds: junk was not cached and is fetched again, while the damaged file
  // is answered with 0 and not fetched anew.
  play("wait 1\nexpect count http /junk 2\nexpect count http /five 1");
  EXPECT_THAT(answers, ElementsAre(3, 3, 0));
}

TEST_F(DownloadTest, AFullDiskIsLoggedOnceForAllThePicturesItRefuses) {
  for (const int width : {3, 5, 7}) sandbox().web().reply(fmt::format("/{}", width), 200, png(width));
  {
    const FullDisk full;
    for (const int width : {3, 5}) ImageLoader::loadImageTexture(fmt::format("http://p.sandbox.test/{}", width), 1, 1);
    play("wait 1");
  }
  EXPECT_THAT(traced("log", "saveTextturetocache err="), testing::SizeIs(1));
  // A successful save between the two failures makes the next one worth logging again.
  ImageLoader::loadImageTexture("http://p.sandbox.test/7", 1, 1);
  play("wait 0.5");
  EXPECT_TRUE(exists(DownloadCache::pathOf("http://p.sandbox.test/7", TypeData::Image)));
  {
    const FullDisk full;
    ImageLoader::loadImageTexture("http://p.sandbox.test/3", 1, 1);
    play("wait 0.5");
  }
  EXPECT_THAT(traced("log", "saveTextturetocache err="), testing::SizeIs(2)) << "a failure after a success is news";
}

TEST_F(DownloadTest, ASavedPictureNeverLeavesTheDataFolder) {
  const std::string outside = dataPath().string() + "-outside";
  // The first two names point outside the folder and the third is empty. None of them is saved or
  // answered, so the single answer 4 belongs to avatar.
  for (const std::string& name :
       {"../" + std::filesystem::path(outside).filename().string(), outside, std::string(), std::string("avatar")}) {
    ImageLoader::SaveTexture(Picture::decode(png(4)), name);
    ImageLoader::LoadSprite(name, 1, 1, keepWidth());
  }
  EXPECT_THAT(answers, ElementsAre(4));
  // remove() returns false when there was nothing to delete, so this also clears away a file that
  // should not have been written.
  EXPECT_FALSE(std::filesystem::remove(outside + ".png"));
}

TEST_F(DownloadTest, APictureWithoutANameIsDownloadedAndNotSaved) {
  sandbox().web().reply("/face", 200, png(6));
  // This overload returns a routine that does nothing until it is started.
  ImageLoader::Instance().startRoutine(ImageLoader::LoadSprite("http://p.sandbox.test/face", "", 1, 1, keepWidth()));
  play("wait 0.5");
  EXPECT_THAT(answers, ElementsAre(6));
  EXPECT_FALSE(exists(dataPath() / ".png"));
}

TEST_F(DownloadTest, FilesAnswerInOrderAndOnlyTheCacheIsTrusted) {
  const std::string list = "http://f.sandbox.test/list";
  play("reply /list 200 first");
  DownLoadUtil::downloadText("http://f.sandbox.test/missing", "", keepState());
  DownLoadUtil::downloadText(list, dataPath() / "caches", keepState()); // A folder cannot be written.
  DownLoadUtil::downloadText(list, "", keepState());
  play("wait 1\nreply /list 200 second\nmark");
  // The cached text is answered within the call, so no wait is needed, and the new reply on the
  // server goes unnoticed.
  DownLoadUtil::downloadText(list, "", keepState());
  EXPECT_THAT(answers, ElementsAre(-1, -1, 1, 1));
  EXPECT_TRUE(traced("http").empty());

  // With a destination given, the file is downloaded again even though that path is the cache's
  // own, which replaces "first" by "second".
  DownLoadUtil::downloadText(list, DownloadCache::pathOf(list, TypeData::Text));
  play("wait 0.5");
  EXPECT_EQ(readFile(DownloadCache::pathOf(list, TypeData::Text)), "second");
}

} // namespace
} // namespace brixo
