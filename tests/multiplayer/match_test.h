// A fixture in which the engine plays a real match scene against a bare peer.
#pragma once

#include <gmock/gmock.h>

#include "multiplayer/actors/avatar/mp_player_health.h"
#include "multiplayer/net/protocol.h"
#include "support/hands.h"
#include "support/online_test.h"

namespace brumax {

class MatchTest : public OnlineTest {
 protected:
  static constexpr int kManagerView = 1;
  static constexpr float kPeerX = 8;
  enum Pick { kBramok, kZorvath, kMechaZorvath };

  MatchTest();

  // As far as the open scene; the peer isn't ready yet.
  void Open(const char* scene, Pick pick = kBramok, bool asMaster = true);
  // Also has both avatars, ours at x = -4 and the peer's Zorvath at kPeerX, and skips the dialogue.
  // No enemy comes unless the test asks for it.
  void Begin(const char* scene, Pick pick = kBramok, bool asMaster = true);

  static GameObject& Own();
  static GameObject& Other();
  template <typename T>
  static T& Part(const GameObject& object) {
    return *Ref(object.GetComponentInChildren<T>(true));
  }
  static int ViewOf(const GameObject& object) { return Part<NetworkView>(object).Id(); }
  static float HealthLostBy(const GameObject& avatar);
  void Press(const std::string& key);
};

}  // namespace brumax
