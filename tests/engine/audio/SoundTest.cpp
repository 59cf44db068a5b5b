/*
 * Checks sound from its JSON description to the mixed output. Scores are synthesised into samples
 * and judged by their pitch and peak, and mistakes in them by the error they raise. Speakers are
 * tried with an audio driver that does not exist and with one that records to disk. The mixer
 * tests need neither engine nor device: they fill short buffers by hand and look at the level.
 */
#include <filesystem>
#include <thread>

#include "engine/audio/Mixer.h"
#include "engine/audio/Speaker.h"
#include "engine/content/ContentFiles.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace brixo {
namespace {

using namespace testing;

float peakOf(std::span<const float> samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// The pitch of a pure tone, from how often it rises through zero in the tenth of a second from `start`.
int hertzAt(const Samples& samples, double start) {
  // The loop below also reads the sample after its last step, so the samples must reach beyond
  // start + 0.1 seconds.
  const auto first = static_cast<size_t>(start * sampleRate);
  int rises = 0;
  // Silence counts as 0, because a sample of exactly zero is not below zero.
  for (size_t i = first; i < first + sampleRate / 10; ++i) rises += samples[i] < 0 && samples[i + 1] >= 0;
  // A tenth of a second was counted, so results come in steps of 10: a tone of 554 reads as 550 or
  // 560. Hence the tolerance of 10 in the tests.
  return rises * 10;
}

class SoundTest : public EngineTest {
protected:
  Sound sound(std::string_view json) {
    addFile("sounds/Own/Test.json", json);
    return Sound::load("Own/Test");
  }
};

TEST_F(SoundTest, MusicPlaysItsNotesAtTheirTimes) {
  // At tempo 240 a bar of four beats lasts a second, shared equally by its entries. A4 sounds
  // until 0.25, the dash holds it until 0.5, and the dot is silent until 0.75. C#5 is held across
  // the bar line until 1.5, as the second bar has just two entries, and Bb3 fills the rest.
  const Sound tune = sound(R"({"tempo": 240, "peak": 0.4, "voices": [
    {"instrument": [{}], "bars": ["A4 - . C#5", "- Bb3"]}]})");
  const Samples samples = synthesise(*tune.score());
  EXPECT_EQ(samples.size(), 2 * sampleRate);
  EXPECT_FLOAT_EQ(peakOf(samples), 0.4f);
  for (const auto& [time, hertz] : {std::pair{0.05, 440}, {0.3, 440}, {0.6, 0}, {0.8, 554}, {1.2, 554}, {1.6, 233}}) {
    EXPECT_NEAR(hertzAt(samples, time), hertz, 10) << time;
  }
}

TEST_F(SoundTest, WhatRingsPastTheEndOfALoopSoundsAtItsStart) {
  // The tone runs from 0.8 to 1.2, so its last 0.2 seconds are laid over the start of the loop.
  const Samples samples = synthesise(*sound(R"({"loop": 1, "tones": [{"at": 0.8, "length": 0.4}]})").score());
  EXPECT_NEAR(hertzAt(samples, 0), 440, 10);
  EXPECT_EQ(hertzAt(samples, 0.4), 0);
  // The wave has to go on from the last sample to the first, or the loop would click at each turn.
  EXPECT_NEAR(samples.front(), samples.back(), 0.04f);
}

TEST_F(SoundTest, MistakesNameTheFileAndTheField) {
  // An empty tone is valid by itself, so the case with a peak of 2 fails for its peak alone. In
  // the last case the dash has no note before it to hold.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"tones": [{"pitch": []}]})", "tones[0]: pitch"},
      {R"({"tones": [{"at": -1}]})", "tones[0]: times"},
      {R"({"tones": [{"vowels": "ax"}]})", "tones[0]: vowels"},
      {R"({"tones": [{}], "peak": 2})", "peak: "},
      {R"({"tones": []})", "must last"},
      {R"({"tempo": 90, "voices": [{"instrument": "Kazoo", "bars": ["."]}]})", "voices[0].instrument: "},
      {R"({"tempo": 90, "voices": [{"instrument": "Lute", "bars": [".", "H4"]}]})", "voices[0].bars[1]: \"H4\""},
      {R"({"tempo": 90, "voices": [{"instrument": "Lute", "bars": ["- C4"]}]})", "voices[0].bars[0]: "},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { sound(mistake.first); }, ThrowsMessage<ContentError>(HasSubstr("Test.json: " + mistake.second)));
  }
}

TEST_F(SoundTest, WithoutADeviceSoundsAreOnlyTraced) {
  // Must be set before openDevice(). No such driver exists, so opening fails, which must not
  // throw.
  setenv("SDL_AUDIODRIVER", "none at all", 1);
  audio().openDevice();
  Speaker& speaker = build(R"({"Speaker": {"sound": "Music/BGM3", "loop": true}})").get<Speaker>();
  speaker.play();
  speaker.playOnce(sound(R"({"tones": [{}]})"));
  speaker.playOnce({});
  speaker.node().hide();
  speaker.play();
  // The empty sound and the play() on the hidden speaker leave no trace.
  EXPECT_THAT(traced.lines("sound"), ElementsAre("BGM3", "Test"));
}

TEST_F(SoundTest, ASpeakerReachesTheDevice) {
  const TemporaryFolder folder;
  const std::filesystem::path recording = folder.path() / "mix.raw";
  // SDL's disk driver writes what would be heard to the file named here, as raw samples.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  audio().openDevice();
  build(R"({"Speaker": {"volume": 0.5}})").get<Speaker>().playOnce(sound(R"({"peak": 0.8, "tones": [{}]})"));
  float peak = 0;
  // The sound is played in the background, so the growing file is read again and again, for 20
  // seconds at most. The loop ends once the peak is near 0.8 * 0.5 = 0.4.
  for (int attempt = 0; attempt < 1000 && peak < 0.39f; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::string bytes = readFile(recording).value_or("");
    // The file may end in the middle of a sample while it is being written; the division drops
    // that piece.
    Samples heard(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), heard.size() * sizeof(float), reinterpret_cast<char*>(heard.data()));
    peak = peakOf(heard);
  }
  EXPECT_NEAR(peak, 0.4f, 0.01f);
}

class MixerTest : public Test {
protected:
  // Half a second at a constant 0.1, so that a level tells directly how many sounds are playing
  // and how loudly.
  MixerTest() { made_.set_value(Samples(sampleRate / 2, 0.1f)); }

  /// The level after a further tenth of a second.
  float level() {
    Samples output(sampleRate / 10);
    mixer.fill(output);
    EXPECT_LE(peakOf(output), 1);
    // The last sample is taken, so a change of volume or a stop has a tenth of a second to take
    // effect.
    return output.back();
  }

  void play(Mixer::Channel channel, const Audio::Options& options = {}) { mixer.play({options, channel, &samples_}); }

  Mixer mixer;
  // Just their addresses matter, as the identities of two channels.
  const char effects = 0, music = 0;

private:
  std::promise<Samples> made_;
  // Must follow made_, whose future it takes while the members are being initialised.
  std::shared_future<Samples> samples_ = made_.get_future();
};

TEST_F(MixerTest, OneShotsOverlapAndEachChannelHasItsOwnVolumeAndStop) {
  play(&music, {.loop = true, .oneShot = false});
  play(&effects);
  EXPECT_FLOAT_EQ(level(), 0.2f);
  play(&effects);
  mixer.setVolume(&music, 0.5f);
  // Two effects at 0.1 each and the music at half of that.
  EXPECT_FLOAT_EQ(level(), 0.25f);
  mixer.stop(&effects, true);
  // Twelve tenths are longer than the half second of samples, so the music must have looped.
  for (int tenth = 0; tenth < 12; ++tenth) EXPECT_FLOAT_EQ(level(), 0.05f);
  mixer.stop(&music, false);
  EXPECT_EQ(level(), 0);
}

TEST_F(MixerTest, ACrowdOfSoundsNeitherPilesUpNorClips) {
  for (int copy = 0; copy < 50; ++copy) play(&effects);
  // Copies of one sound that start together are as loud as a single one, not fifty times 0.1.
  EXPECT_FLOAT_EQ(level(), 0.1f);
  // Unlimited, this would reach 40 * 0.1 = 4; level() checks that the peak stays within 1.
  play(&music, {.volume = 40, .oneShot = false});
  EXPECT_GT(level(), 0.9f);
}

TEST_F(MixerTest, ASoundThatIsStillBeingMadeHoldsNothingUpAndLosesNothing) {
  std::promise<Samples> slow;
  const std::shared_future<Samples> samples = slow.get_future();
  mixer.play({{}, &music, &samples});
  EXPECT_EQ(level(), 0);
  slow.set_value(Samples(sampleRate / 10, 0.3f));
  // The sound is exactly one buffer long. Its last sample is still heard here, so it began when it
  // was ready and not when it was asked for.
  EXPECT_FLOAT_EQ(level(), 0.3f);
  EXPECT_EQ(level(), 0);
}

} // namespace
} // namespace brixo
