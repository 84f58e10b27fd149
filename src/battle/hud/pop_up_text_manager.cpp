/*
 * Takes a text from the pool, jitters its place and starts it through `PopUpText::Init`. The
 * public ways to show a text differ in whether it can be parented, in its size and in whether it
 * has a colour or a sprite sheet; they all end in one of the two `SetPopUpInfo`.
 */
#include "battle/hud/pop_up_text_manager.h"

#include "battle/hud/pop_up_text.h"
#include "engine/core/random.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {
namespace {

Vec2 Jittered(Vec3 base, Vec3 intensity) {
  return {base.x + Random::Range(-intensity.x, intensity.x),
          base.y + Random::Range(-intensity.y, intensity.y)};
}

}  // namespace

void PopUpTextManager::OnCreate() {
  // Returns before `instance` is touched, so the first manager stays in charge.
  if (instance) return Destroy(gameObject);
  instance = this;
}

void PopUpTextManager::PopUpTextAtTransfrom(Transform& spawnPosition, Vec3 randomIntensity,
                                            std::string text, Color color, bool parent) {
  SetPopUpInfo(Take(parent ? &spawnPosition : nullptr), spawnPosition.Position(), randomIntensity,
               std::move(text), color, kUsualSize);
}

void PopUpTextManager::PopUpAtTextPosition(Vec3 spawnPosition, Vec3 randomIntensity,
                                           std::string text, Color color, float txtSize) {
  SetPopUpInfo(Take(nullptr), spawnPosition, randomIntensity, std::move(text), color, txtSize);
}

void PopUpTextManager::PopUpTextAtTransfrom(Transform& damageModelTarget, Vec3 randomIntensity,
                                            std::string damageText, std::string spriteAsset,
                                            float size, bool parent) {
  SetPopUpInfo(Take(parent ? &damageModelTarget : nullptr), damageModelTarget.Position(),
               randomIntensity, std::move(damageText), std::move(spriteAsset), size);
}

PopUpText& PopUpTextManager::Take(Transform* parent) {
  PopUpText& popUp = *ObjectPoolManager::SpawnObject(popUpPrefab, PoolType::Any);
  // Done before `Init` sets the position, so the text lands in the right place whatever the new
  // parent does to it.
  if (parent) popUp.transform.SetParent(parent);
  return popUp;
}

void PopUpTextManager::SetPopUpInfo(PopUpText& popUp, Vec3 base, Vec3 randomIntensity,
                                    std::string text, Color color, float size) {
  popUp.Init(std::move(text), color, Vec3(Jittered(base, randomIntensity), 0), size);
}

void PopUpTextManager::SetPopUpInfo(PopUpText& popUp, Vec3 base, Vec3 randomIntensity,
                                    std::string text, std::string spriteAsset, float size) {
  popUp.Init(std::move(text), std::move(spriteAsset), Jittered(base, randomIntensity), size);
}

}  // namespace brumax
