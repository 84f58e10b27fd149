/*
 * Checks how a rig solves its poses and how it refuses bad data, using a small leg that LegWith
 * builds around the clip it is given. That clip is named c, and the tests compare anchors at
 * chosen times, in pixels through Miss or in units directly. In the data y grows downwards, while
 * anchor positions are measured from the origin with y upwards.
 */
#include "engine/anim/rig.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/core/data_node.h"

namespace brumax {
namespace {

// One leg, 100 px long when straight, with its knee to the left.
Rig LegWith(std::string_view clip) {
  // Braces are doubled because fmt reads this text, and the single pair takes the clip. The thigh
  // goes 30 px across and 40 down, which makes 50, and the shin goes the same way back. The pose
  // "ring" refers to itself, which is an error only once a clip uses it.
  static constexpr char kRig[] = R"({{"art": "leg", "origin": [100, 200],
    "bones": {{"foot": {{"parent": "shin", "at": [100, 200], "ik": 1}},
              "shin": {{"parent": "thigh", "at": [70, 160]}},
              "thigh": {{"parent": "hips", "at": [100, 120]}},
              "hips": {{"at": [100, 120]}}}},
    "anchors": {{"knee": {{"bone": "shin", "at": [70, 160]}},
                "ankle": {{"bone": "shin", "at": [100, 200]}},
                "toe": {{"bone": "foot", "at": [70, 200]}}}},
    "poses": {{"low": {{"hips": [0, 30]}}, "ring": {{"pose": "ring"}}}},
    "clips": {{"c": {}}}}})";
  return Rig(DataNode::Parse(fmt::format(kRig, clip), "leg.json"));
}

// Anchor positions come in units of 60 px, so they are scaled before the distance in pixels is
// taken.
float Miss(const Rig& rig, std::string_view anchor, float time, Vec2 pixels) {
  return glm::distance(rig.AnchorPosition(anchor, "c", time) * 60.f, pixels);
}

TEST(Rig, AFootStaysPlantedAndFlatWhateverTheBodyDoes) {
  // The hips sink, shift, turn and grow, while the foot, with its ik at 1, has to stay where it
  // was drawn.
  const Rig rig = LegWith(R"({"length": 1, "keys": [
    {"t": 0}, {"t": 1, "pose": "low", "hips": {"x": 25, "r": 40, "s": 1.1}}]})");
  for (float time : {0.f, 0.3f, 1.f}) {
    EXPECT_LT(Miss(rig, "ankle", time, {0, 0}), 0.01f) << time;
    EXPECT_NEAR(rig.AnchorPosition("toe", "c", time).y, 0, 1e-3) << time;
    EXPECT_LT(rig.AnchorPosition("knee", "c", time).x, -0.4f) << time;
  }
}

TEST(Rig, ALimbOutOfReachStraightensAndWithoutIkItJustTurns) {
  const Rig rig = LegWith(R"({"length": 1, "keys": [
    {"t": 0, "hips": [0, -50]}, {"t": 1, "thigh": 90, "foot": {"ik": 0}}]})");
  // The hips rest 80 px above the ground and are raised by 50. A straight leg of 100 px then ends
  // 30 px up, and the toe stays 30 px to the left.
  EXPECT_LT(Miss(rig, "toe", 0, {-30, 30}), 0.1f);
  // Without ik the leg turns stiffly about the hip at (0, 80). The toe's offset of (-30, -80)
  // becomes (-80, 30), which puts it at (-80, 110).
  EXPECT_LT(Miss(rig, "toe", 1, {-80, 110}), 0.01f);
}

TEST(Rig, AWalkingFootKeepsItsPlaceOnTheGround) {
  // The foot lands at 0.8 * 0.5 = 0.4 s and stands for 0.6 * 0.5 = 0.3 s. The swing lasts from 0.7
  // to 0.9 s and is highest at 0.8 s. Sampling past 0.5 s also crosses the loop's seam.
  const Rig rig = LegWith(R"({"length": 0.5, "loop": true, "speed": 3,
    "steps": {"foot": {"phase": 0.8, "stance": 0.6, "lift": 10}}})");
  const auto onGround = [&](float t) { return rig.AnchorPosition("toe", "c", t) - Vec2(3 * t, 0); };
  for (float time : {0.45f, 0.55f, 0.69f}) {
    EXPECT_LT(glm::distance(onGround(time), onGround(0.41f)), 1e-3) << time;
  }
  EXPECT_NEAR(onGround(0.8f).y, 10.f / 60, 1e-3);
}

TEST(Rig, ALoopRunsFromItsLastKeyBackToItsFirst) {
  // The stretch from 0.75 s wraps round to 1.25 s. Time 0 is its middle, so the root is halfway
  // between 0 and 60 px.
  const Rig rig = LegWith(R"({"length": 1, "loop": true, "keys": [
    {"t": 0.25, "root": [60, 0], "ease": "linear"}, {"t": 0.75}]})");
  for (float time : {0.f, 1.f, 3.f}) EXPECT_LT(Miss(rig, "ankle", time, {30, 0}), 0.01f);
}

TEST(Rig, ABadFileIsReportedWithItsField) {
  // In order: an unknown bone, key times that don't increase, a pose that leads back to itself, a
  // mark after the end, an unknown field and a length of zero.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"length": 1, "keys": [{"t": 0, "hip": 3}]})", "clips.c.keys[0].hip"},
      {R"({"length": 1, "keys": [{"t": 0.5}, {"t": 0.5}]})", "clips.c.keys[1].t"},
      {R"({"length": 1, "keys": [{"t": 0, "pose": "ring"}]})", "poses.ring.pose"},
      {R"({"length": 1, "marks": {"hit": 2}})", "clips.c.marks.hit"},
      {R"({"length": 1, "lop": true})", "clips.c.lop"},
      {R"({"length": 0})", "clips.c.length"}};
  for (const auto& [clip, field] : cases) {
    try {
      LegWith(clip);
      ADD_FAILURE() << "accepted " << clip;
    } catch (const AssetError& error) {
      EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace brumax
