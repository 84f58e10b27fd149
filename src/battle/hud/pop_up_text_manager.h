// Shows damage, heals and status words over the fighters. Each is jittered by up to
// `randomIntensity` in x and y. A second manager in a scene destroys its own object.
#pragma once

#include "engine/core/template.h"

namespace brumax {

class PopUpText;

class PopUpTextManager : public Component {
 public:
  static constexpr float kUsualSize = 60;
  static Ref<PopUpTextManager> Instance() { return instance; }

  TemplateOf<PopUpText> popUpPrefab;

  void OnCreate() override;

  // With `parent`, the text follows the transform until it begins to rise.
  void PopUpTextAtTransfrom(Transform& spawnPosition, Vec3 randomIntensity, std::string text,
                            Color color, bool parent);
  void PopUpAtTextPosition(Vec3 spawnPosition, Vec3 randomIntensity, std::string text, Color color,
                           float txtSize);
  // The text may embed parts of the sheet `spriteAsset`.
  void PopUpTextAtTransfrom(Transform& damageModelTarget, Vec3 randomIntensity,
                            std::string damageText, std::string spriteAsset, float size,
                            bool parent);

 private:
  PopUpText& Take(Transform* parent);
  static void SetPopUpInfo(PopUpText& popUp, Vec3 base, Vec3 randomIntensity, std::string text,
                           Color color, float size);
  static void SetPopUpInfo(PopUpText& popUp, Vec3 base, Vec3 randomIntensity, std::string text,
                           std::string spriteAsset, float size);

  static inline Ref<PopUpTextManager> instance;
};

}  // namespace brumax
