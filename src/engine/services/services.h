// The outside world's services, as supplied by whoever starts the engine.
#pragma once

#include <memory>

namespace brumax {

class AdMediation;
class GameServices;
class PlacementAds;
class PurchaseService;
class WebClient;

struct Services {
  // The running engine's.
  static Services& Current() {
    static Services current;
    return current;
  }

  // Without it, every request fails at once.
  std::shared_ptr<WebClient> web;
  std::shared_ptr<AdMediation> adMediation;
  std::shared_ptr<PlacementAds> placementAds;
  std::shared_ptr<GameServices> gameServices;
  std::shared_ptr<PurchaseService> purchases;
};

}  // namespace brumax
