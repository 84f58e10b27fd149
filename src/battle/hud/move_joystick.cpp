/*
 * Measures each drag from the pad's position at the press, moves the knob by it and sends it
 * scaled to between -1 and 1. Release recentres the knob and sends zero.
 */
#include "battle/hud/move_joystick.h"

namespace brumax {

void MoveJoystick::CreateVirtualAxes() {
  m_UseX = _axesToUse != AxisOption::OnlyVertical;
  m_UseY = _axesToUse != AxisOption::OnlyHorizontal;
}

void MoveJoystick::OnCreate() {
  CreateVirtualAxes();
  _stick->transform.SetLocalPosition(Vec3(0));
}

void MoveJoystick::OnPointerDown(const Pointer&) {
  _startTouchPos = glm::abs(_pad->transform.Position());
}

void MoveJoystick::OnDrag(const Pointer& pointer) {
  const auto range = float(_movementRange);
  const Vec2 travel = glm::trunc(pointer.position - Vec2(_startTouchPos));
  // With a range of 100, a travel of (130, -40) becomes (100, -40) and sends (1, -0.4); an axis
  // not in use is multiplied by 0.
  const Vec2 offset = glm::clamp(travel, -range, range) * Vec2(m_UseX, m_UseY);
  _stick->transform.SetPosition(_startTouchPos + Vec3(offset, 0));
  SendValue(offset / range);
}

void MoveJoystick::OnPointerUp(const Pointer&) {
  _stick->transform.SetLocalPosition(Vec3(0));
  SendValue({0, 0});
}

}  // namespace brumax
