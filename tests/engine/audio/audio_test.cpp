/*
 * Checks sound at three depths. AudioTest goes by what the engine says is playing, LoopbackTest
 * measures the samples that reach the device, and the BakedSound tests decode the sound files and
 * judge their peaks, loudness and loop seams. Levels are RMS values, mostly compared as decibels.
 * Loopback tests advance through Listen, which pairs each frame with an equal length of captured
 * sound.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/audio/ogg_file.h"
#include "engine/core/assets.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The samples must not be empty, or the division gives NaN. The sum is a double so that long clips
// don't lose their small terms.
float Rms(std::span<const float> samples) {
  double sum = 0;
  for (float sample : samples) sum += sample * sample;
  return float(std::sqrt(sum / double(samples.size())));
}

// Converts a ratio of amplitudes: 0.5 gives about -6, and 0 gives minus infinity.
float Decibels(float factor) { return 20 * std::log10(factor); }

// Returns the samples with their channels interleaved, scaled to the range from -1 up to just
// below 1.
std::vector<float> Decode(std::string_view name) {
  OggFile file(name);
  std::vector<int16_t> raw(size_t(file.Frames() * file.Channels()));
  // Cuts the buffer to what was really read, so no trailing zeros lower the measured level.
  raw.resize(file.Read(raw));
  std::vector<float> samples;
  for (int16_t sample : raw) samples.push_back(sample / 32768.f);
  return samples;
}

class AudioTest : public EngineTest {
 protected:
  AudioSource& Source(std::string_view clip, bool loop = false) {
    return Spawn<AudioSource>([&](AudioSource& source) {
      // These are set while the object is being built, before it is enabled, so playOnEnable
      // starts the right clip.
      source.clip = AudioClip(clip);
      source.loop = loop;
      source.playOnEnable = true;
    });
  }
};

class LoopbackTest : public AudioTest {
 protected:
  // A failed assertion here also keeps the test body from running.
  void SetUp() override { ASSERT_TRUE(Audio::UseLoopback()); }

  // Runs frames, with the device keeping pace.
  std::vector<float> Listen(float seconds) {
    std::vector<float> heard;
    // Rounding keeps a length such as 1 / 60.f at one frame even if the product falls just short
    // of 1.
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
      Step();
      const auto samples = Audio::Capture(Engine::kFrameSeconds);
      heard.insert(heard.end(), samples.begin(), samples.end());
    }
    return heard;
  }
  float LevelOf(std::string_view clip) {
    AudioSource& source = Source(clip);
    const float level = Rms(Listen(1));
    source.Stop();
    // Lets what is left of the sound run out, so it doesn't leak into the next measurement.
    Listen(0.1f);
    return level;
  }
};

TEST_F(AudioTest, ClipsAreKnownWithoutADevice) {
  EXPECT_NEAR(AudioClip("sound/beam_loop").Length(), 2, 1e-4);
  // Numbered files are the variants of a name, and a name without numbers, like the jump below, is
  // its own single variant.
  EXPECT_EQ(AudioClip::Variants("sound/hit").back(), AudioClip("sound/hit_3"));
  EXPECT_THAT(AudioClip::Variants("sound/jump"), ElementsAre(AudioClip("sound/jump")));
  EXPECT_THAT([] { AudioClip::Variants("sound/nothing"); },
              testing::ThrowsMessage<AssetError>(testing::HasSubstr("sound/nothing.ogg")));
}

TEST_F(AudioTest, AClipLastsItsLengthOverItsPitchInRealTime) {
  // A slowed game must not stretch sound: 2 s at pitch 2 last 1 s. The clip plays for 0.5 s, is
  // paused for 3 s that don't count, still plays at 0.95 s and is over at 1.05 s.
  Time::SetScale(0.2f);
  AudioSource& source = Source("sound/beam_loop");
  source.pitch = 2;
  Pass(0.5f);
  source.Pause();
  Pass(3);
  EXPECT_FALSE(source.IsPlaying());
  source.Resume();
  Pass(0.45f);
  EXPECT_TRUE(source.IsPlaying());
  Pass(0.1f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndOutliveTheirSourceButNotAStop) {
  AudioSource &leaving = Source("music/menu", true), &stopped = Source("sound/beam_loop", true);
  leaving.PlayOneShot(AudioClip("sound/slam"));
  leaving.PlayOneShot(AudioClip("sound/thud"));
  stopped.PlayOneShot(AudioClip("sound/jump"));
  // Stop silences the loop and its one-shot alike, while destroying the other source ends its loop
  // but leaves its two one-shots playing.
  stopped.Stop();
  Destroy(leaving.gameObject);
  Step();
  EXPECT_THAT(Audio::Playing(), ElementsAre("sound/slam", "sound/thud"));
  Pass(3);
  EXPECT_THAT(Audio::Playing(), IsEmpty());
}

TEST_F(AudioTest, ALoopingEffectWaitsOutAPauseWhileMusicGoesOn) {
  Source("music/menu", true);
  Source("sound/beam_loop", true);
  Pass(5);
  Time::SetScale(0);
  Step();
  EXPECT_THAT(Audio::Playing(), ElementsAre("music/menu"));
  Time::SetScale(1);
  // No step is needed between restoring the time scale and hearing of the effect again.
  EXPECT_THAT(Audio::Playing(), ElementsAre("music/menu", "sound/beam_loop"));
}

TEST_F(LoopbackTest, TheMixerSetsTheGainOfEachGroup) {
  const float effect = LevelOf("sound/beam_loop"), music = LevelOf("music/boss_loop");
  // With the mixer untouched, the captured level must match that of the decoded file.
  EXPECT_NEAR(Decibels(effect / Rms(Decode("sound/beam_loop"))), 0, 0.5);

  Audio::Mixer().SetFloat("MasterVolume", -6);
  Audio::Mixer().SetFloat("MusicVolume", -14);
  // Gains in decibels add up: the effect gets the master's -6, and the music gets -6 - 14 = -20.
  EXPECT_NEAR(Decibels(LevelOf("sound/beam_loop") / effect), -6, 0.1);
  EXPECT_NEAR(Decibels(LevelOf("music/boss_loop") / music), -20, 0.1);

  Source("sound/beam_loop", true);
  Listen(0.2f);
  Audio::Mixer().SetFloat("SfxVolume", AudioMixer::kSilent);
  // The change is made while the loop plays, so sound already on its way is let out before silence
  // is measured.
  Listen(0.1f);
  EXPECT_LT(Rms(Listen(0.2f)), 1e-6);
  EXPECT_FALSE(Audio::Mixer().SetFloat("Volume", 0));
}

TEST_F(LoopbackTest, PitchAndPauseReachTheDevice) {
  AudioSource& source = Source("sound/beam_loop");
  // The clip now lasts 1 s. It is still heard between 0.8 and 0.9 s of playing time and has ended
  // by 1.1 s.
  source.pitch = 2;
  Listen(0.4f);
  source.Pause();
  Listen(0.1f);
  EXPECT_LT(Rms(Listen(1)), 1e-6);
  source.Resume();
  Listen(0.4f);
  EXPECT_GT(Rms(Listen(0.1f)), 0.05);
  Listen(0.2f);
  EXPECT_LT(Rms(Listen(0.1f)), 1e-6);
}

TEST_F(LoopbackTest, AStreamLoopsToTheSampleAndSurvivesAStall) {
  const size_t lap = Decode("music/boss_intro").size();
  Source("music/boss_intro", true);
  const auto heard = Listen(8);
  float worst = 0;
  // Compares each sample with the one a whole lap later. The 8 s must exceed a lap by more than
  // 4000 samples, or nothing would be compared.
  for (size_t i = 4000; lap + i < heard.size(); ++i) {
    worst = std::max(worst, std::abs(heard[lap + i] - heard[i]));
  }
  EXPECT_LT(worst, 1e-3);

  // Capturing without running frames starves the stream until it falls silent. Once frames run
  // again it must recover.
  Audio::Capture(2.5f);
  EXPECT_LT(Rms(Audio::Capture(0.1f)), 1e-6);
  EXPECT_GT(Rms(Listen(0.5f)), 0.02);
}

TEST_F(LoopbackTest, ACrowdOfSoundsNeitherPilesUpNorClips) {
  const AudioClip coin("sound/coin_1");
  Audio::Play(coin);
  const float one = Rms(Listen(1));
  // Twenty plays of one clip within a frame must sound about as loud as a single one.
  for (int i = 0; i < 20; ++i) Audio::Play(coin);
  EXPECT_NEAR(Rms(Listen(1)), one, one * 0.05);

  // Starts 150 loud sounds within half a second, and the mix must still stay within full scale.
  for (int frame = 0; frame < 30; ++frame) {
    for (auto name : {"slam", "explosion_1", "explosion_2", "hit_heavy_1", "roar_dragon"}) {
      Audio::Play(AudioClip(std::string("sound/") + name));
    }
    for (float sample : Listen(1 / 60.f)) ASSERT_LE(std::abs(sample), 1.f);
  }
}

TEST(BakedSound, EveryEffectIsAudibleAndNoneClips) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Assets::Path("sound"))) {
    const auto samples = Decode("sound/" + entry.path().stem().string());
    // The larger of the two swings is the peak. minmax needs at least one sample.
    const auto [low, high] = std::ranges::minmax(samples);
    EXPECT_THAT(Decibels(std::max(-low, high)), testing::AllOf(testing::Gt(-20), testing::Lt(-1)))
        << entry.path();
    ++count;
  }
  EXPECT_GT(count, 0);
}

TEST(BakedSound, LoopsJoinWithoutAGapOrAClick) {
  for (auto name : {"music/menu", "music/battle_1", "music/battle_2", "music/boss_loop"}) {
    SCOPED_TRACE(name);
    EXPECT_GE(AudioClip(name).Length(), 45);
    const auto samples = Decode(name);
    const std::span all(samples);
    // Samples are interleaved, so this covers 441 for each of two channels.
    const size_t edge = 2 * 441;
    EXPECT_NEAR(Decibels(Rms(all)), -25, 2);
    // A gap at either end would pull its level below a quarter of the whole.
    EXPECT_GT(Rms(all.first(edge)), Rms(all) / 4);
    EXPECT_GT(Rms(all.last(edge)), Rms(all) / 4);
    // The first sample and the last but one belong to the same channel, and a large step between
    // them would click at the seam.
    EXPECT_NEAR(samples[0], samples[samples.size() - 2], 0.05);
  }
}

}  // namespace
}  // namespace brumax
