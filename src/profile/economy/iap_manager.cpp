/*
 * Maps the store's product ids to amounts of gems and hands a completed purchase to ShopManager,
 * which adds them. A failed purchase is only logged. The rest adjusts buttons to the platform and
 * keeps the price text that the scene started with.
 */
#include "profile/economy/iap_manager.h"

#include "engine/core/app.h"
#include "engine/ui/ui_text.h"
#include "profile/economy/shop_manager.h"

namespace brumax {

void PurchaseButton::OnFirstFrame() { defaultText = priceText->text; }

void IAPManager::OnFirstFrame() {
  if (App::GetPlatform() != Platform::IPhone) restorePurchaseButton->SetActive(false);
}

std::array<IAPManager::GemPack, 5> IAPManager::GemPacks() const {
  // Built from the id fields on each call, so an id changed in the scene takes effect here.
  return {{{gem80, 80}, {gem420, 420}, {gem880, 880}, {gem2400, 2400}, {gem5000, 5000}}};
}

void IAPManager::OnPurchaseComplete(const Product& product) {
  for (const GemPack& pack : GemPacks()) {
    // A product whose id matches no pack adds nothing. For the id in `gem420`, the shop gets 420
    // gems.
    if (pack.productId == product.id) ShopManager::Instance()->AddGem(float(pack.gems));
  }
}

void IAPManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason failureReason) {
  Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
            product.storeSpecificId, NameOf(failureReason));
}

void RestorePurchases::OnFirstFrame() {
  if (App::GetPlatform() == Platform::Other) gameObject.SetActive(false);
}

}  // namespace brumax
