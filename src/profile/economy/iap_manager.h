// Turns the store's purchases into gems, and the two small companions of the store's buttons.
#pragma once

#include "engine/core/component.h"
#include "engine/services/purchase_service.h"

namespace brumax {

class UiText;

class PurchaseButton : public Component {
 public:
  enum class PurchaseType { gem80, gem420, gem880, gem2400, gem5000 };

  PurchaseType purchaseType = PurchaseType::gem80;
  Ref<UiText> priceText;
  // The price as the scene set it.
  std::string defaultText;

  void OnFirstFrame() override;
};

class IAPManager : public Component {
 public:
  struct GemPack {
    std::string productId;
    int gems;
  };

  std::string gem80 = "com.orvalis.brumaxfray.gem80";
  std::string gem420 = "com.orvalis.brumaxfray.gem420";
  std::string gem880 = "com.orvalis.brumaxfray.gem880";
  std::string gem2400 = "com.orvalis.brumaxfray.gem2400";
  std::string gem5000 = "com.orvalis.brumaxfray.gem5000";
  Ref<GameObject> restorePurchaseButton;

  void OnFirstFrame() override;

  // In the order of `PurchaseButton::PurchaseType`.
  std::array<GemPack, 5> GemPacks() const;
  void OnPurchaseComplete(const Product& product);
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason failureReason);
};

// Hides its button where the store restores purchases by itself.
class RestorePurchases : public Component {
 public:
  void OnFirstFrame() override;
};

}  // namespace brumax
