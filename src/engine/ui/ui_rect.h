// A rectangle anchored in its parent's. Local units are those of the 1280x720 reference; the world
// is the screen in pixels, y up. The transform's position is the pivot's, so moving or tweening the
// transform simply changes the anchored position.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class UiRect : public Component {
 public:
  // Shares of the parent. Where the two differ, the rect stretches with it.
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  // The size, beyond what lies between the anchors.
  Vec2 sizeDelta;
  // Placed in the whole parent, even if that has a layout.
  bool ignoreLayout = false;
  // The smallest it may be on a canvas of the reference height. On a taller canvas, where the
  // reference width fits and the height has room to spare, it grows with the height, so that it
  // keeps its share of the screen: a thumb's target stays as large at 4:3 as at 16:9.
  Vec2 leastSize;

  Vec2 AnchoredPosition() const { return Vec2(transform.LocalPosition()) - anchorPoint; }
  void SetAnchoredPosition(Vec2 position) { transform.SetLocalPosition(anchorPoint + position); }
  bool Stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }
  // `leastSize` on this screen.
  Vec2 LeastSize() const;
  // What it takes up along that axis when that axis doesn't stretch.
  float FixedLength(int axis) const { return std::max(sizeDelta[axis], LeastSize()[axis]); }

  // These are as of the last layout, which is renewed every frame.
  Vec2 Size() const { return size; }
  Rect LocalRect() const { return {-pivot * size, (1.f - pivot) * size}; }
  Rect ScreenRect() const { return transform.ToWorld().Bounds(LocalRect()); }
  Vec2 ToLocal(Vec2 screenPoint) const { return transform.ToWorld().Inverse() * screenPoint; }

  // Lays this and everything in it out now, for code that can't wait for the next frame.
  void LayOut();
  // Anchors it in `area`, given in the parent's coordinates.
  void PlaceIn(const Rect& area);

  void OnCreate() override;

 private:
  Rect area;
  Vec2 anchorPoint, size;
  bool placed = false;
};

// The rect on a component's own object. Throws if there is none.
inline UiRect& RectOf(const Component& component) {
  return *Ref<UiRect>(component.gameObject.GetComponent<UiRect>());
}

// A component that sizes its rect to what it holds.
class SizeFitter {
 public:
  virtual void Fit(UiRect& rect) = 0;
  // From now on that axis (0 is x) keeps the size it is given.
  virtual void StopFitting(int axis) = 0;

 protected:
  ~SizeFitter() = default;
};

// Sizes and places everything in `top`, which has been placed itself. Objects that don't show are
// left out unless `includeInactive`.
void LayOutContents(UiRect& top, bool includeInactive);

}  // namespace brumax
