// What the widget builders return: a handle that places the widget, reaches its main component with
// `->`, and converts to a parent or to a `Ref`. Keep it only while building.
//
//   hud.goldText = Counter(screen, "gold").At(kTopRight, {-24, -24});
#pragma once

#include "engine/ui/graphic.h"

namespace brumax {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

template <typename T = UiRect>
class Widget {
 public:
  Widget(UiRect& rect, T& main) : rect(&rect), main(&main) {}

  UiRect& Frame() const { return *rect; }
  GameObject& Object() const { return rect->gameObject; }
  T* operator->() const { return main; }
  T& operator*() const { return *main; }
  operator GameObject&() const { return Object(); }
  operator Ref<GameObject>() const { return Object(); }
  template <typename Base>
  requires std::derived_from<T, Base>
  operator Ref<Base>() const { return main; }

  // Puts that point of the widget on the same point of its parent (or of its cell in a row or
  // column), plus `offset`, y up. On an axis that it fills, it stays as it is.
  Widget At(Vec2 point, Vec2 offset = {}) const {
    for (int axis : {0, 1}) {
      if (rect->Stretches(axis)) continue;
      rect->anchorMin[axis] = rect->anchorMax[axis] = rect->pivot[axis] = point[axis];
      Shift(axis, offset[axis]);
    }
    return *this;
  }
  // The same, but it is the widget's middle that goes there.
  Widget CenteredAt(Vec2 point, Vec2 offset = {}) const {
    At(point, offset).rect->pivot = kCenter;
    return *this;
  }
  Widget Width(float width) const { return Fix(0, width); }
  Widget Height(float height) const { return Fix(1, height); }
  Widget Size(float width, float height) const { return Width(width).Height(height); }
  // These fill the parent but for margins. Along a row or column, they share the room left over.
  Widget FillWidth(float margin = 0) const { return FillWidth(margin, margin); }
  Widget FillWidth(float left, float right) const { return Stretch(0, left, right); }
  Widget FillHeight(float margin = 0) const { return FillHeight(margin, margin); }
  Widget FillHeight(float top, float bottom) const { return Stretch(1, bottom, top); }
  Widget Fill(float margin = 0) const { return FillWidth(margin).FillHeight(margin); }
  // Takes no cell in its parent's row or column: a badge, a background.
  Widget Floating() const {
    rect->ignoreLayout = true;
    return *this;
  }

  Widget Named(std::string name) const {
    Object().name = std::move(name);
    return *this;
  }
  Widget Hidden() const {
    Object().SetActive(false);
    return *this;
  }
  Widget Tint(Color color) const {
    main->color = color;
    return *this;
  }
  Widget OnClick(std::function<void()> action) const {
    main->onClick.Add(std::move(action));
    return *this;
  }
  template <typename Owner, typename Base>
  Widget OnClick(Owner& owner, void (Base::*operation)()) const {
    main->onClick.Add(&owner, operation);
    return *this;
  }
  // Adds a component, which becomes the main one.
  template <typename Added>
  Widget<Added> With() const {
    return {*rect, Object().template AddComponent<Added>()};
  }

 private:
  Widget Fix(int axis, float length) const {
    rect->anchorMin[axis] = rect->anchorMax[axis] = rect->pivot[axis];
    return Resize(axis, length);
  }
  Widget Stretch(int axis, float low, float high) const {
    rect->anchorMin[axis] = 0;
    rect->anchorMax[axis] = 1;
    rect->pivot[axis] = 0.5f;
    Shift(axis, (low - high) / 2);
    return Resize(axis, -low - high);
  }
  Widget Resize(int axis, float delta) const {
    rect->sizeDelta[axis] = delta;
    if (auto* fitter = Object().template GetComponent<SizeFitter>()) fitter->StopFitting(axis);
    return *this;
  }
  void Shift(int axis, float to) const {
    Vec2 position = rect->AnchoredPosition();
    position[axis] = to;
    rect->SetAnchoredPosition(position);
  }

  UiRect* rect;
  T* main;
};

}  // namespace brumax
