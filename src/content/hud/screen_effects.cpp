#include "content/hud/screen_effects.h"

#include "battle/hud/pop_up_text.h"
#include "battle/hud/pop_up_text_manager.h"
#include "content/widgets/widgets.h"
#include "engine/render/text/world_text.h"
#include "profile/menus/screen_fade_transitor.h"

namespace brumax {
namespace {

void BuildPopUp(GameObject& object) {
  constexpr float kHeight = 0.95f;  // of the usual size's em, in units
  // The monster's own texts start at its feet.
  constexpr float kLift = 1.1f;
  // On a child, since the effect scales the root to 1.
  GameObject& label = object.AddChild("Text", {0, kLift});
  label.transform.SetLocalScale(Vec3(kHeight * 10 / PopUpTextManager::kUsualSize));
  auto& popUp = object.AddComponent<PopUpText>();
  popUp.textMeshPro = label.AddComponent<WorldText>();
  // Thick enough to read over any scenery.
  popUp.textMeshPro->outline = 0.14f;
  popUp.scaleDuration = 0.08f;
  popUp.moveDuration = 0.75f;
  popUp.fadeDuration = 0.75f;
  popUp.moveLenght = 1.8f;
}

}  // namespace

ScreenFadeTransitor& AddScreenFade(GameObject& root) {
  const auto cover = Cover(Overlay(root, "Fade", kFadeOrder), Theme::kInk).With<CanvasGroup>();
  cover->alpha = 0;
  cover->blocksInput = false;
  const auto fade = cover.With<ScreenFadeTransitor>();
  fade->canvasGroup = cover;
  return *fade;
}

PopUpTextManager& AddPopUpTexts(GameObject& root) {
  auto& manager = root.AddChild("PopUpTexts").AddComponent<PopUpTextManager>();
  manager.popUpPrefab = TemplateOf<PopUpText>("PopUpText", BuildPopUp);
  return manager;
}

}  // namespace brumax
