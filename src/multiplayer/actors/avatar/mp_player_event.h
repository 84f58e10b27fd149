// Sits on an avatar's animated model and passes its animation events up to the avatar. They fire
// on both clients; what must happen only once checks for the owner itself.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class MP_PlayerEvent : public Component {
 public:
  MP_PlayerEvent();

 private:
  template <typename Part, void (Part::*operation)()>
  void Relay() {
    (*Ref(gameObject.GetComponentInParent<Part>()).*operation)();
  }
  void ScreenShake(float duration);
  void PushForward();
};

}  // namespace brumax
