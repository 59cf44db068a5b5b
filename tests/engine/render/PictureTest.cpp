/*
 * Checks how pictures are looked up by name, read from SVG text and decoded from PNG or JPEG
 * bytes. Failures differ by source: a missing name or faulty SVG throws and names the culprit,
 * while damaged image bytes give an empty result. Drawing is judged by painting through the
 * fixture and reading single pixels back.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/render/DrawingTest.h"
#include "engine/render/Surface.h"

namespace brixo {
namespace {

using PictureTest = DrawingTest;
using testing::AllOf, testing::HasSubstr, testing::ThrowsMessage;

TEST_F(PictureTest, LoadsOnceAndNamesWhatIsMissing) {
  EXPECT_EQ(Picture::load("Kit/Coin"), Picture::load("Kit/Coin"));
  EXPECT_FALSE(Picture::find("Kit/Nothing"));
  EXPECT_THAT([] { Picture::load("Kit/Nothing"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Kit/Nothing")));
}

TEST_F(PictureTest, RefusesAFaultyDrawingByFileAndReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"<html/>", "<svg>"},
      {"<svg width='9", "does not end"},
      {"<svg></svg>", "width"},
      {"<svg viewBox='0 0 9 9' data-pivot='1'/>", "data-pivot"},
      {"<svg viewBox='0 0 9 9' data-pivot='1 x'/>", "data-pivot"},
      {"<svg viewBox='0 0 9 9' data-border='5'/>", "data-border"},
      {"<svg viewBox='0 0 9 9' data-unit='0'/>", "data-unit"},
      {"<svg viewBox='0 0 9 9' data-pivto='1 1'/>", "data-pivto"},
      {"<svg viewBox='0 0 9 9'><use href='#a'/></svg>", "<use>"},
  };
  for (const auto& faulty : cases) {
    // The name goes in without its ending, yet the message has to say Bad.svg.
    EXPECT_THAT([&] { Picture::fromSvg(faulty.first, "Bad"); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Bad.svg"), HasSubstr(faulty.second))));
  }
}

TEST_F(PictureTest, SurvivesPngAndDraws) {
  Bitmap bitmap(64, 64, red);
  // Four different values with a low alpha would show a loss of colour on the way through PNG.
  bitmap.at(1, 0) = {10, 20, 30, 40};
  EXPECT_TRUE(Bitmap::decode(bitmap.encodePng())->pixels == bitmap.pixels);
  const Picture copy = Picture::decode(flag().encodePng());
  paint([&](Painter& painter) { painter.draw(copy, {0, 0, 100, 100}); });
  EXPECT_EQ(at(0, 99), green);
  EXPECT_EQ(at(99, 0), blue);
}

TEST_F(PictureTest, DecodesJpegButNothingDamagedOrHuge) {
  std::string jpeg(4096, '\0');
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 12, 7, 24, SDL_PIXELFORMAT_RGB24));
  // SDL writes into the string's own storage, so zeros follow the JPEG and decoding has to put up
  // with them.
  ASSERT_EQ(IMG_SaveJPG_RW(surface.get(), SDL_RWFromMem(jpeg.data(), 4096), 1, 90), 0);
  EXPECT_EQ(Picture::decode(jpeg).size(), (Vec2{12, 7}));

  const std::string png = Bitmap(8, 8).encodePng();
  // Forty bytes of PNG keep the header but lose the pixels. The 9000 by 1 bitmap is refused
  // although it holds only 9000 pixels, so one long side is enough.
  for (const std::string& bytes :
       {std::string(), std::string("<html>"), png.substr(0, 40), jpeg.substr(0, 30), Bitmap(9000, 1).encodePng()}) {
    EXPECT_FALSE(Picture::decode(bytes)) << bytes.size();
  }
}

} // namespace
} // namespace brixo
