#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/ui/ui.h"

namespace brumax {

Canvas::Canvas(int sortingOrder)
    : sortingOrder(sortingOrder), rect(gameObject.AddComponent<UiRect>()) {}

float Canvas::Scale() {
  const Vec2 fit = Screen::Size() / kReferenceSize;
  return std::min(fit.x, fit.y);
}

float Canvas::Tallness() { return Screen::Size().y / Scale() / kReferenceSize.y; }

void Canvas::LayOut() {
  const Vec2 screen = Screen::Size();
  rect.sizeDelta = screen / Scale();
  rect.PlaceIn({});
  transform.SetLocalPosition(screen / 2.f);
  transform.SetLocalScale({Scale(), Scale(), 1});
  // Hidden widgets follow a change of size too, so that they are in place when they wake.
  const bool resized = std::exchange(laidOutFor, screen) != screen;
  LayOutContents(rect, resized);
  // A wrapped text's height follows from the width that it has only now been given.
  if (resized) LayOutContents(rect, true);
}

void Canvas::OnEnable() { Ui::Add(*this); }
void Canvas::OnDisable() { Ui::Remove(*this); }

}  // namespace brumax
