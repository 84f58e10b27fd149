/*
 * Fits the view's size to the screen's shape, and scales the world to pixels by it.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"

namespace brumax {

Vec2 Camera::ViewSize() const {
  const float aspect = Screen::Width() / Screen::Height();
  // `viewHeight` wins over a smaller `maxViewHeight`, so the latter's default of 0 allows no
  // growth.
  const float height = std::max(viewHeight, std::min(minViewWidth / aspect, maxViewHeight));
  return {height * aspect, height};
}

Affine Camera::ToScreen() const {
  const float pixelsPerUnit = Screen::Height() / ViewSize().y;
  return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, -View().min * pixelsPerUnit};
}

void Camera::OnDisable() {
  if (main == this) main = nullptr;
}

}  // namespace brumax
