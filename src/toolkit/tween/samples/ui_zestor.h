// A sample for menus: two panels that scale in and out, one after the other, with Space.
#pragma once

#include "engine/ui/ui_rect.h"

namespace brumax::Tamsel::Zestor::Samples {

class UI_Zestor : public Component {
 public:
  // The third is moved off the screen on opening.
  Ref<UiRect> _rectTransform, _rectTransform2, _rectTransform3;
  bool _isOpened = false;

  void Open();
  void Close() { ScaleTo(0); }

  void OnEnable() override { Open(); }
  void OnFrame() override;

 private:
  void ScaleTo(float scale);
};

}  // namespace brumax::Tamsel::Zestor::Samples
