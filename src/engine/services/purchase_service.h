// A store that sells the game's products for money.
#pragma once

#include <string>

#include "engine/core/event.h"

namespace brumax {

struct Product {
  std::string id, storeSpecificId, title, price;
};

enum class PurchaseFailureReason { UserCancelled, ProductUnavailable, ExistingPurchasePending };

inline const char* NameOf(PurchaseFailureReason reason) {
  constexpr const char* kNames[] = {"UserCancelled", "ProductUnavailable",
                                    "ExistingPurchasePending"};
  return kNames[int(reason)];
}

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;

  // Null for a product that the store doesn't sell.
  virtual const Product* Find(const std::string& productId) const = 0;
  // Ends in one of the two events.
  virtual void Purchase(const std::string& productId) = 0;
  // Completes again every earlier purchase that wasn't used up.
  virtual void Restore() = 0;

  Event<const Product&> purchaseComplete;
  Event<const Product&, PurchaseFailureReason> purchaseFailed;
};

}  // namespace brumax
