// A pooled floating text: it grows from nothing, then rises and fades, and returns to the pool.
#pragma once

#include "engine/core/game_object.h"
#include "toolkit/tween/zestor.h"

namespace brumax {

class WorldText;

class PopUpText : public Component {
 public:
  Ref<WorldText> textMeshPro;
  // The rise must be over before the fade is, or the next showing would carry on with it.
  float scaleDuration = 0.1f, moveDuration = 0.6f, fadeDuration = 0.6f;
  float moveLenght = 1;

  void OnCreate() override;

  void Init(std::string text, Color color, Vec3 pos, float size);
  // The text may embed parts of the sheet `spriteAsset`.
  void Init(std::string damageText, std::string spriteAsset, Vec2 finalPos, float size);
  void Effect();

 private:
  Tween scaleEffect;
  TweenOf<Vec3> moveEffect;
  Tween fadeEffect;
};

}  // namespace brumax
