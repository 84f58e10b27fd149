// The double of an on-screen control in the layout editor. It must be anchored like the real one.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace brumax {

class UI_Drag : public PointerHandler {
 public:
  std::string buttonName;
  Vec2 defaultPosition;
  // The real control.
  Ref<GameObject> button;
  bool startDrag = false;

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override { pointerPosition = pointer.position; }
  void OnPointerUp(const Pointer&) override { StopDragUI(); }

  void StartDragUI();
  void StopDragUI();
  // The real control takes this one's place and size.
  void UpdateGameUI();
  void SaveSettings();
  // Saves, too.
  void ResetSettings();

 private:
  Vec2 pointerPosition;
};

}  // namespace brumax
