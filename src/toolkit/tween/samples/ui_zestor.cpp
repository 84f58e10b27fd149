#include "toolkit/tween/samples/ui_zestor.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "toolkit/tween/zestor.h"

namespace brumax::Tamsel::Zestor::Samples {
namespace {

constexpr float kSeconds = 0.2f, kSecondPanelDelay = 0.5f;

}  // namespace

void UI_Zestor::Open() {
  _rectTransform->transform.SetLocalScale(Vec3(0));
  _rectTransform2->transform.SetLocalScale(Vec3(0));
  _rectTransform3->transform.SetLocalPosition(Vec3(0, -Screen::Height(), 0));
  ScaleTo(1);
}

void UI_Zestor::OnFrame() {
  if (!Input::WentDown(Control("<Keyboard>/space"))) return;
  _isOpened ? Close() : Open();
  _isOpened = !_isOpened;
}

void UI_Zestor::ScaleTo(float scale) {
  Zestor::ZestyScale(_rectTransform->transform, Vec3(scale), kSeconds)->Start();
  Zestor::ZestyScale(_rectTransform2->transform, Vec3(scale), kSeconds)
      ->SetDelay(kSecondPanelDelay)
      ->Start();
}

}  // namespace brumax::Tamsel::Zestor::Samples
