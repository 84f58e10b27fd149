/*
 * Loads a figure and works out where a pose puts its bones. The constructor adds the root, then
 * the other bones through AddBone, which puts parents first, and reads the clips last, once their
 * targets exist. `bones` and `clips.targets` grow in step, so one index serves both and a pose.
 * Solve walks the bones in that order: Place sets each on its parent, and at the end of an ik limb
 * BendLimb first turns the two bones above.
 */
#include "engine/anim/rig.h"

#include "engine/anim/reading.h"
#include "engine/core/assets.h"
#include "engine/render/sprite.h"

namespace brumax {
namespace {

using enum Channels::Channel;

float Heading(Vec2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }
Vec2 OffsetOf(const Channels& channels) { return {channels[kX], channels[kY]}; }

// The angle between sides a and b of a triangle; a flat one if the third side is out of reach.
float Corner(float a, float b, float opposite) {
  // The law of cosines: sides 3 and 4 with 5 opposite give a cosine of 0, so 90 degrees. The floor
  // keeps a side of no length from dividing by 0, and the clamp keeps acos within its domain.
  const float cosine = (a * a + b * b - opposite * opposite) / std::max(2 * a * b, 1e-6f);
  return std::acos(std::clamp(cosine, -1.f, 1.f)) * kRadToDeg;
}

void TurnTowards(Channels& channels, float angle, float share) {
  // Takes the short way round: from 170 to -170 the remainder of -340 is 20, so a full share turns
  // by 20 and not back by 340.
  channels[kAngle] += std::remainder(angle - channels[kAngle], 360.f) * share;
}

template <typename Item>
const Item* Named(const std::vector<Item>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Item::name);
  return found == items.end() ? nullptr : &*found;
}

template <typename Item>
const Item& Required(const Item* item, const Rig& rig, std::string field, std::string_view name) {
  if (!item) throw AssetError("the rig of " + rig.art, field.append(name), "is missing");
  return *item;
}

}  // namespace

const Rig& Rig::Get(std::string_view name) { return LoadOnce<Rig>("rigs", name); }

Rig::Rig(const DataNode& file) : art(file.Get<std::string>("art")) {
  AllowOnly(file, {"art", "origin", "bones", "anchors", "boxes", "poses", "clips"});
  const auto origin = file.Get<Vec2>("origin");
  // The right factor applies first: the origin is moved to 0, then y is flipped, so a pixel above
  // the origin gets a positive y.
  toUnits = Affine::Of({}, 0, Vec2(1, -1) / kPixelsPerUnit) * Affine::Of(-origin);

  clips.AddTarget("root");
  bones.push_back({.at = origin});
  for (const auto& member : file["bones"].Members()) AddBone(file["bones"], member.first, 0);

  for (const auto& [name, node] : MembersOf(file, "anchors")) {
    AllowOnly(node, {"bone", "at"});
    anchors.push_back({name, node.Has("bone") ? BoneNamed(node["bone"]) : 0, node.Get<Vec2>("at")});
  }
  for (const auto& [name, node] : MembersOf(file, "boxes")) {
    const Rect drawn{node.As<Vec2>(), {node.At(2).As<float>(), node.At(3).As<float>()}};
    boxes.push_back({name, toUnits.Bounds(drawn)});
  }
  clips.ReadClips(file);
}

void Rig::AddBone(const DataNode& all, const std::string& name, int depth) {
  constexpr int kDeepest = 64;
  if (clips.TargetIndex(name) >= 0) return;
  const DataNode node = all[name];
  AllowOnly(node, {"parent", "at", "parts", "lag", "ik", "bend", "space"});
  if (depth == kDeepest) node.Fail("hangs from itself");
  const auto dependency = [&](std::string_view key) {
    if (!node.Has(key)) return 0;
    const auto other = node.Get<std::string>(key);
    // Only bones of the file can be added. "root" is there already, and BoneNamed reports a name
    // that is neither.
    if (all.Has(other)) AddBone(all, other, depth + 1);
    return BoneNamed(node[key]);
  };

  Bone bone{.parent = dependency("parent"), .at = node.Get<Vec2>("at")};
  for (const DataNode& part : OneOrMany(node, "parts")) {
    bone.parts.push_back(part.As<std::string>());
  }
  Channels drawn;
  if (node.Has("ik")) {
    const Bone lower = bones[bone.parent];
    // Bones that hang from the root have parent 0, and so has the root itself, so this catches a
    // limb of one bone or none.
    if (lower.parent == 0) node["ik"].Fail("needs two bones above it");
    const float drawnBend = Cross(lower.at - bones[lower.parent].at, bone.at - lower.at);
    // Never 0, since Solve takes 0 for a bone without ik.
    bone.bend = node.Get("bend", drawnBend) < 0 ? -1 : 1;
    bone.space = dependency("space");
    drawn[kIk] = node.Get<float>("ik");
  }
  clips.AddTarget(name, node.Get("lag", 0.f), drawn);
  bones.push_back(std::move(bone));
}

int Rig::BoneNamed(const DataNode& name) const {
  const int bone = clips.TargetIndex(name.As<std::string>());
  if (bone < 0) name.Fail("names no bone");
  return bone;
}

int Rig::BoneOfPart(std::string_view part) const {
  for (int i = 0; i < int(bones.size()); ++i) {
    if (std::ranges::find(bones[i].parts, part) != bones[i].parts.end()) return i;
  }
  // A part that no bone lists falls to the bone of the same name.
  return clips.TargetIndex(part);
}

const Clip& Rig::GetClip(std::string_view name) const {
  return Required(clips.Find(name), *this, "clips.", name);
}

Rect Rig::GetBox(std::string_view name) const {
  return Required(Named(boxes, name), *this, "boxes.", name).area;
}

const Rig::Anchor& Rig::GetAnchor(std::string_view name) const {
  return Required(Named(anchors, name), *this, "anchors.", name);
}

bool Rig::HasBox(std::string_view name) const { return Named(boxes, name); }

Vec2 Rig::AnchorPosition(std::string_view anchor) const {
  std::vector<Placed> placed;
  Solve(clips.base, placed);
  return PositionOf(GetAnchor(anchor), placed);
}

Vec2 Rig::AnchorPosition(std::string_view anchor, std::string_view clip, float time) const {
  Pose pose;
  std::vector<Placed> placed;
  GetClip(clip).Sample(time, GetClip(clip).loop, clips.lags, pose);
  Solve(pose, placed);
  return PositionOf(GetAnchor(anchor), placed);
}

Vec2 Rig::PositionOf(const Anchor& anchor, const std::vector<Placed>& placed) const {
  return toUnits * (placed[anchor.bone].move * anchor.at);
}

void Rig::Solve(const Pose& keyed, std::vector<Placed>& placed) const {
  static Pose pose;  // kept for its memory
  pose = keyed;
  placed.resize(bones.size());
  for (int bone = 0; bone < int(bones.size()); ++bone) {
    if (bones[bone].bend != 0) {
      const float weight = Clamp01(pose[bone][kIk]);
      const int lower = bones[bone].parent, upper = bones[lower].parent;
      BendLimb(bone, pose, placed);
      // Whatever else hangs from the limb has to follow it.
      for (int again = upper; again < bone; ++again) Place(again, pose, placed);
      // At full weight the tip gives up the limb's turn and holds its angle to the `space` bone,
      // so a foot needn't tilt as the leg bends.
      const float turned =
          Heading(placed[lower].move.x) - Heading(placed[bones[bone].space].move.x);
      TurnTowards(pose[bone], pose[bone][kAngle] - turned, weight);
      // BendLimb has spent the offset on the target; applied again, it would pull the tip off the
      // limb.
      pose[bone][kX] = pose[bone][kY] = 0;
    }
    Place(bone, pose, placed);
  }
}

void Rig::Place(int bone, const Pose& pose, std::vector<Placed>& placed) const {
  const Channels& own = pose[bone];
  const Vec2 pivot = bones[bone].at;
  Affine local = Affine::Of(pivot + OffsetOf(own), own[kAngle], {own[kScaleX], own[kScaleY]});
  // Makes the pivot the fixed point of turn and scale: with no offset, the bone's `at` maps to
  // itself.
  local.origin -= local.Vector(pivot);
  const Placed parent = bone == 0 ? Placed() : placed[bones[bone].parent];
  // Alpha and on multiply down the chain, so hiding a bone hides what hangs from it.
  placed[bone] = {parent.move * local, parent.alpha * Clamp01(own[kAlpha]) * own[kOn]};
}

void Rig::BendLimb(int end, Pose& pose, const std::vector<Placed>& placed) const {
  const Bone& tip = bones[end];
  const int lower = tip.parent, upper = bones[lower].parent;
  const Vec2 target = placed[tip.space].move * (tip.at + OffsetOf(pose[end]));
  // Worked out beneath the limb's parent, where its turn and squash don't matter.
  const Vec2 reach = placed[bones[upper].parent].move.Inverse() * target -
                     (bones[upper].at + OffsetOf(pose[upper]));
  const Vec2 first = bones[lower].at + OffsetOf(pose[lower]) - bones[upper].at;
  const Vec2 second = tip.at - bones[lower].at;
  const float a = glm::length(first), b = glm::length(second), distance = glm::length(reach);

  // The heading to the target, opened by the corner at the upper joint, less the heading the bone
  // was drawn with. With sides 5 and 5 and the target 10 away, Corner gives 0 here and 180 below,
  // which makes a straight limb. Beyond 10 it stays straight and points at the target.
  const float upperAngle = Heading(reach) - tip.bend * Corner(a, distance, b) - Heading(first);
  const float lowerAngle =
      tip.bend * (180 - Corner(a, b, distance)) - (Heading(second) - Heading(first));
  // At 0 the keyed angles stand, at 1 the limb reaches for the target, and between them both
  // joints turn part of the way.
  const float weight = Clamp01(pose[end][kIk]);
  TurnTowards(pose[upper], upperAngle, weight);
  TurnTowards(pose[lower], lowerAngle, weight);
}

}  // namespace brumax
