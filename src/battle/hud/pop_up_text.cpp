/*
 * Builds its three tweens once and starts them again for each showing. `Init` fills in the text
 * and place and calls `Effect`; the end of the growth starts the rise and the fade, and the end of
 * the fade hands the object back to the pool.
 */
#include "battle/hud/pop_up_text.h"

#include "engine/render/text/world_text.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {

void PopUpText::OnCreate() {
  // With the default times the fade ends 0.7 seconds after the rise begins, and the rise after
  // 0.6.
  constexpr float kFadeDelay = 0.1f;
  scaleEffect = Zestor::ZestyScale(transform, Vec3(1), scaleDuration)->SetOnCompleted([this] {
    moveEffect->Start();
    fadeEffect->Start();
  });
  moveEffect = Zestor::ZestyMove(transform, Vec3(0), moveDuration);
  fadeEffect = Zestor::ZestyAlpha(*textMeshPro, 0, fadeDuration)
                   ->SetDelay(kFadeDelay)
                   ->SetOnCompleted([this] {
                     textMeshPro->color = {};
                     // The `Init` that takes a colour doesn't set this, so an old sheet would
                     // carry over.
                     textMeshPro->spriteSet.clear();
                     ObjectPoolManager::ReleaseObject(gameObject);
                   });
}

void PopUpText::Init(std::string text, Color color, Vec3 pos, float size) {
  textMeshPro->fontSize = size;
  textMeshPro->text = std::move(text);
  textMeshPro->color = color;
  transform.SetPosition(pos);
  Effect();
}

void PopUpText::Init(std::string damageText, std::string spriteAsset, Vec2 finalPos, float size) {
  textMeshPro->spriteSet = std::move(spriteAsset);
  Init(std::move(damageText), Color(), Vec3(finalPos, 0), size);
}

void PopUpText::Effect() {
  textMeshPro->color.a = 1;
  // Set for each showing, because a pooled text starts from a new place.
  moveEffect->ChangeDestination(transform.Position() + Vec3(0, moveLenght, 0));
  scaleEffect->Start([this] { transform.SetLocalScale(Vec3(0)); });
}

}  // namespace brumax
