#include "engine/render/camera.h"

#include "engine/render/screen.h"

namespace brumax {

Vec2 Camera::ViewSize() const {
  return {viewHeight * Screen::Width() / Screen::Height(), viewHeight};
}

Affine Camera::ToScreen() const {
  const float pixelsPerUnit = Screen::Height() / viewHeight;
  return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, -View().min * pixelsPerUnit};
}

void Camera::OnDisable() {
  if (main == this) main = nullptr;
}

}  // namespace brumax
