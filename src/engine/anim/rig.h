// A cut-out figure's bones, anchors, boxes and clips, shared by everything that shows it.
// Unless it says otherwise, a place is in units from the figure's root, y up, facing left.
#pragma once

#include "engine/anim/clip.h"
#include "engine/core/math.h"

namespace brumax {

class Rig {
 public:
  // A bone's `at` and an anchor's are in the drawing's pixels.
  struct Bone {
    int parent = 0;
    Vec2 at;
    std::vector<std::string> parts;
    // At the end of a limb: which way its joint bends, and the bone that its target rides on.
    float bend = 0;
    int space = 0;
  };
  struct Anchor {
    std::string name;
    int bone;
    Vec2 at;
  };
  struct Box {
    std::string name;
    Rect area;
  };
  // Where a pose puts a bone: `move` takes a point of the drawing to its posed place in it.
  struct Placed {
    Affine move;
    float alpha = 1;
  };

  // assets/rigs/NAME.json. This and the getters by name throw if there is no such thing.
  static const Rig& Get(std::string_view name);
  explicit Rig(const DataNode& file);

  const Clip& GetClip(std::string_view name) const;
  Rect GetBox(std::string_view name) const;
  const Anchor& GetAnchor(std::string_view name) const;
  bool HasBox(std::string_view name) const;
  // In the base pose, or `time` seconds into a clip.
  Vec2 AnchorPosition(std::string_view anchor) const;
  Vec2 AnchorPosition(std::string_view anchor, std::string_view clip, float time) const;
  float WalkSpeed() const { return GetClip("walk").speed; }

  void Solve(const Pose& pose, std::vector<Placed>& placed) const;
  Vec2 PositionOf(const Anchor& anchor, const std::vector<Placed>& placed) const;
  // The bone that shows this group of the drawing, or -1.
  int BoneOfPart(std::string_view part) const;

  // The sprite sheet of its drawing.
  std::string art;
  // From the drawing's pixels to units.
  Affine toUnits;
  // In the order of `clips.targets`; a bone comes after those it depends on.
  std::vector<Bone> bones;
  std::vector<Anchor> anchors;
  std::vector<Box> boxes;
  ClipSet clips;

 private:
  void AddBone(const DataNode& all, const std::string& name, int depth);
  int BoneNamed(const DataNode& name) const;
  // Turns the two bones above `end` towards its target.
  void BendLimb(int end, Pose& pose, const std::vector<Placed>& placed) const;
  void Place(int bone, const Pose& pose, std::vector<Placed>& placed) const;
};

}  // namespace brumax
