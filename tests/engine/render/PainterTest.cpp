/*
 * Checks the painter and the renderer by the pixels they produce. A test passes its drawing to
 * paint(), which runs it over black and captures the screen, and then probes single pixels or
 * counts colours. Coordinates start at the bottom left, and the screen is 100 x 200 unless a test
 * changes it. The flag picture has a different colour at its left, right and top left corner, so
 * mirroring, turning and stretching show up.
 */
#include "engine/render/DrawingTest.h"
#include "engine/render/TextLayout.h"

namespace brixo {
namespace {

using PainterTest = DrawingTest;

TEST_F(PainterTest, DrawsUprightAndSharpAtAnySizeAndMirrors) {
  const Picture picture = flag();
  paint([&](Painter& painter) {
    painter.draw(picture, {0, 100, 100, 100});
    // A negative width mirrors: the area still covers x from 0 to 100, but the green corner is now
    // at the right.
    painter.draw(picture, {100, 0, -100, 100});
  });
  EXPECT_EQ(at(10, 190), green);
  // The colours meet at x = 50. Stretching a picture of 20 pixels to 100 would blur them into each
  // other here.
  EXPECT_EQ(at(48, 110), red);
  EXPECT_EQ(at(51, 110), blue);
  EXPECT_EQ(at(90, 90), green);
  EXPECT_EQ(at(10, 10), blue);
}

TEST_F(PainterTest, TintsFadesGlowsAndClipsUntilTheScopeEnds) {
  paint([&](Painter& painter) {
    painter.fill({0, 0, 100, 10}, colorOf(red));
    {
      const Painter::Scope scope(painter);
      painter.clip({0, 0, 50, 200});
      painter.tint(colorOf(blue));
      painter.glow(true);
      painter.fill({0, 0, 100, 10}, palette::white);
      painter.glow(false);
      painter.fade(0.2f);
      painter.fill({0, 10, 100, 10}, palette::white);
    }
    painter.fill({0, 20, 100, 10}, palette::white);
  });
  // The glow adds light instead of covering: white tinted blue on top of red gives magenta. One
  // pixel further right the clip leaves the red as it was.
  EXPECT_EQ(at(49, 5), (Pixel{255, 0, 255, 255}));
  EXPECT_EQ(at(50, 5), red);
  // White tinted blue and faded to 0.2 over black: 0.2 * 255 = 51.
  EXPECT_EQ(at(10, 15), (Pixel{0, 0, 51, 255}));
  EXPECT_EQ(at(90, 25), white);
}

TEST_F(PainterTest, NineSliceKeepsItsCornersAndShrinksThemOnlyToFit) {
  const Picture picture = flag(R"(data-border="8")");
  paint([&](Painter& painter) {
    painter.drawSliced(picture, {0, 100, 100, 100}, Painter::untinted, 2);
    painter.drawSliced(picture, {0, 0, 100, 16}, Painter::untinted, 2);
  });
  // At scale 2 the border of 8 takes 16 pixels, and the green square in it grows from 5 to 10.
  EXPECT_EQ(at(8, 191), green);
  EXPECT_EQ(at(12, 191), red);
  EXPECT_EQ(at(8, 187), red);
  // Two borders of 16 do not fit into a height of 16, so they are halved. The green is then 5
  // pixels wide as well as high, which makes x = 7 red: corners shrink in both directions alike.
  EXPECT_EQ(at(3, 13), green);
  EXPECT_EQ(at(7, 13), red);
  EXPECT_EQ(countOf(black), 100 * 84);
}

TEST_F(PainterTest, TilesMeetWithoutSeamsAndEndWithTheArea) {
  const Picture tile = flag(R"(data-tile="true")");
  // The area reaches far beyond the screen and its tiles have fractional sizes, so most of their
  // edges fall between pixels.
  paint([&](Painter& painter) { painter.drawTiled(tile, {-1e4f, -1e4f, 2e4f, 1e4f + 150}, {13.3f, 17.7f}); });
  EXPECT_EQ(countOf(black), 100 * 50);
  // Red, green and blue each add up to 255, and so does a blend of them. A darker pixel below the
  // upper 50 rows would be a seam with the background showing through.
  EXPECT_EQ(std::ranges::count_if(screen.pixels, [](Pixel p) { return p.r + p.g + p.b < 250; }), 100 * 50);
}

TEST_F(PainterTest, PartsAndTrianglesShowOnlyTheirShareOfAPictureWithAMargin) {
  const Picture dot = Picture::fromSvg(R"(<svg width="40" height="40"><path d="M10 10H30V30H10Z" fill="#fff"/></svg>)");
  const Painter::Corner lowerRight[] = {{{0, 0}, {0, 0}}, {{100, 0}, {1, 0}}, {{100, 100}, {1, 1}}};
  paint([&](Painter& painter) {
    // This flag covers one corner pixel and the one below just the top row, away from the pixels
    // that are probed.
    painter.draw(flag(), {0, 0, 1, 1});
    // The left half of the dot is enlarged 2.5 times across. Its margin of 10 becomes 25, so white
    // runs from x = 25 to 50 and from y = 125 to 175.
    painter.drawPart(dot, {0, 0, 0.5f, 1}, {0, 100, 50, 100});
    // In full the white square would span 25 to 75 both ways. The triangle keeps what lies below
    // the diagonal, so (70, 30) is white and (30, 70) is not.
    painter.drawTriangles(dot, lowerRight, {100, 100});
    painter.draw(flag(), {0, 199, 100, 100});
  });
  for (const auto& [x, y] : {std::pair{30, 150}, {48, 150}, {70, 30}}) EXPECT_EQ(at(x, y), white) << x << "," << y;
  for (const auto& [x, y] : {std::pair{20, 150}, {52, 150}, {30, 70}, {90, 50}, {50, 10}}) {
    EXPECT_EQ(at(x, y), black) << x << "," << y;
  }
}

TEST_F(PainterTest, LettersAreCentredInAnOutlineThatDrops) {
  paint([&](Painter& painter) {
    painter.drawText("I", {.size = 100, .outlineColor = colorOf(red)}, {0, 0, 100, 200});
  });
  const auto reach = [&](Pixel color, int step) {
    int last = 0;
    // Keeps the furthest pixel of the colour instead of stopping at the first gap, since the
    // outline begins only where the letter ends.
    for (int away = 0; away < 99; ++away) last = at(50, 100 + away * step) == color ? away : last;
    return last;
  };
  EXPECT_NEAR(reach(white, 1), reach(white, -1), 2);
  EXPECT_NEAR(reach(red, 1) - reach(white, 1), 10, 1);
  // The outline is 10 wide above the letter and 17 below it, which is the drop.
  EXPECT_NEAR(reach(red, -1) - reach(white, -1), 17, 1);
}

TEST_F(PainterTest, PicturesAndTextShareOneDrawCallEvenAfterTheAtlasHasSpilledOver) {
  const Picture kept = flag();
  const auto drawWith = [&](const Picture& passing) {
    paint([&](Painter& painter) {
      painter.draw(kept, {0, 0, 40, 40});
      painter.draw(passing, {0, 100, 440, 440});
      painter.drawText("Ж7", {.size = 20}, {50, 50, 0, 0});
      painter.fill({90, 0, 10, 10}, palette::white);
    });
  };
  for (int frame = 0; frame < 40; ++frame) { // more than a page holds
    // A new picture in each round, while the kept one has to survive whatever the atlas does to
    // make room.
    drawWith(flag());
    ASSERT_EQ(renderer().drawCalls(), 1) << frame;
    ASSERT_EQ(at(4, 36), green) << frame;
    // At a height of 440 the green corner of this picture lies above the screen, so red is what
    // shows here.
    ASSERT_EQ(at(50, 150), red) << frame;
  }
}

TEST_F(PainterTest, AFrameThatMeetsManyNewPicturesShowsThemAll) {
  std::vector<Picture> cards;
  for (int i = 0; i < 24; ++i) {
    cards.push_back(Picture::fromSvg(fmt::format(R"(<svg width="20" height="20"><rect width="10" height="20"
        fill="#{:02x}0000"/><rect x="10" width="10" height="20" fill="#00f"/></svg>)",
                                                 10 * i + 15)));
  }
  build("{}"); // something new in the scene, as when a mode begins
  paint([&](Painter& painter) {
    // Six rows of four cards, with gaps between them. The top row ends at y = 180, which leaves
    // the rows above it to the text.
    for (int i = 0; i < 24; ++i) painter.draw(cards[i], {(i % 4) * 24.f, (i / 4) * 32.f, 20, 20});
    painter.drawText("Ж7", {.size = 20}, {50, 190, 0, 0});
  });
  for (int i = 0; i < 24; ++i) {
    // The red differs from card to card, so a card shown in the place of another is noticed.
    EXPECT_EQ(at((i % 4) * 24 + 4, (i / 4) * 32 + 10), (Pixel{static_cast<std::uint8_t>(10 * i + 15), 0, 0, 255})) << i;
    EXPECT_EQ(at((i % 4) * 24 + 16, (i / 4) * 32 + 10), blue) << i;
  }
  EXPECT_EQ(renderer().drawCalls(), 1);
  int lettered = 0;
  for (int y = 180; y < 200; ++y) {
    for (int x = 50; x < 100; ++x) lettered += at(x, y) != black;
  }
  EXPECT_GT(lettered, 20);
}

TEST_F(PainterTest, FollowsTheDisplaysSizeAndReportsAScreenshotThatCannotBeWritten) {
  // Makes the renderer draw at the old size first, so that it has something to adapt.
  shoot();
  service<Display>().width = 300;
  paint([&](Painter& painter) { painter.fill({290, 0, 10, 10}, palette::white); });
  EXPECT_EQ(at(295, 5), white);
  // On Linux this device can be opened, but writing to it fails for lack of space.
  EXPECT_THROW(renderer().screenshot("/dev/full"), std::runtime_error);
}

TEST_F(PainterTest, AWindowOfAnotherShapeShowsThePictureInItsMiddleOnTheSurround) {
  renderer().surround = {.ground = colorOf(blue)};
  const auto corner = [](Painter& painter) { painter.fill({0, 0, 10, 10}, colorOf(red)); };
  renderer().frameOffScreen(400, 200);
  // The picture is at most three quarters as wide as it is high: 200 * 3 / 4 = 150. That leaves
  // 125 on either side, so it covers the columns 125 to 274.
  EXPECT_EQ(service<Display>().size(), (Vec2{150, 200}));
  paint(corner);
  ASSERT_EQ(screen.width, 400);
  EXPECT_EQ(at(124, 100), blue);
  EXPECT_EQ(at(125, 5), red);
  EXPECT_EQ(at(140, 100), black);
  EXPECT_EQ(at(274, 199), black);
  EXPECT_EQ(at(275, 100), blue);

  // Narrower than 9:21, it keeps strips above and below.
  renderer().frameOffScreen(200, 500);
  // 200 * 21 / 9 is 466.7, cut to 466. The strips are (500 - 466) / 2 = 17 high, so the picture
  // covers the rows 17 to 482.
  EXPECT_EQ(service<Display>().size(), (Vec2{200, 466}));
  paint(corner);
  ASSERT_EQ(screen.height, 500);
  EXPECT_EQ(at(100, 16), blue);
  EXPECT_EQ(at(5, 17), red);
  EXPECT_EQ(at(100, 482), black);
  EXPECT_EQ(at(100, 483), blue);
}

TEST_F(PainterTest, TheStripsAboveAndBelowAPictureShowThePatternAndTheShadowAsItsSidesDo) {
  // A row of motifs across each half of the tile, as the game's pattern has.
  const Picture pattern = Picture::fromSvg(R"(<svg width="64" height="64" data-tile="true">
      <rect y="12" width="64" height="8" fill="#fff"/><rect y="44" width="64" height="8" fill="#fff"/></svg>)");
  renderer().surround = {
      .ground = colorOf(blue), .pattern = pattern, .tileShare = 0.25f, .shadow = colorOf(black), .shadowShare = 0.03f};
  struct Strip {
    int windowWidth, windowHeight;
    /// Where its middle line lies, from the bottom left, and which way it runs; and the line along the picture.
    int middle, edge;
    bool across;
  };
  // The picture of the first window is 300 wide, between sides of 250. In the second it is 933
  // high, and the 67 rows left over are split into 33 above and 34 below.
  for (const Strip strip :
       {Strip{800, 400, 125, 249, false}, Strip{400, 1000, 983, 967, true}, Strip{400, 1000, 16, 33, true}}) {
    SCOPED_TRACE(fmt::format("{}x{} at {}", strip.windowWidth, strip.windowHeight, strip.middle));
    renderer().frameOffScreen(strip.windowWidth, strip.windowHeight);
    paint([](Painter&) {});
    // Walks along the strip, whichever way it runs.
    const auto along = [&](int line, int i) { return strip.across ? at(i, line) : at(line, i); };
    const int length = strip.across ? strip.windowWidth : strip.windowHeight;
    int lit = 0;
    for (int i = 0; i < length; ++i) {
      lit += along(strip.middle, i) == white;
      // Ground and pattern both have a full blue channel, so a low value can come only from the
      // shadow, wherever the motifs lie.
      EXPECT_LT(along(strip.edge, i).b, 160) << "in the shadow at " << i;
    }
    EXPECT_GT(lit, length / 8) << "of the pattern, unshaded";
  }
}

} // namespace
} // namespace brixo
