// Lets a scene event bring in a pair of platforms, the first at a slightly random place.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace brumax {

class PlatfromActivator : public Component {
 public:
  Ref<GameObject> movingPlatfrom, platfrom;
  // How far to either side of this object `platfrom` may appear.
  float range = 0;

  void ActivatePlatfrom() {
    const Vec2 place = transform.Position2D() + Vec2(Random::Range(-range, range), 0);
    platfrom->transform.SetPosition(Vec3(place, 0));
    Show(true);
  }
  void DeactivatePlatfrom() { Show(false); }

 private:
  void Show(bool shown) {
    platfrom->SetActive(shown);
    movingPlatfrom->SetActive(shown);
  }
};

}  // namespace brumax
