// The on-screen stick. It works in screen pixels, and each axis is pinned at the range by itself.
#pragma once

#include "engine/ui/controls/on_screen_control.h"

namespace brumax {

class MoveJoystick : public OnScreenControl {
 public:
  enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

  // The base, and the knob in it.
  Ref<UiRect> _pad, _stick;
  int _movementRange = 100;
  AxisOption _axesToUse = AxisOption::Both;

  const std::string& ControlPath() const override { return m_ControlPath; }
  void SetControlPath(std::string path) override { m_ControlPath = std::move(path); }
  void CreateVirtualAxes();

  void OnCreate() override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;

 private:
  std::string m_ControlPath;
  Vec3 _startTouchPos;
  bool m_UseX = true, m_UseY = true;
};

}  // namespace brumax
