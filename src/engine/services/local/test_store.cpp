/*
 * Sells the catalogue's products through a sheet, one purchase at a time. Purchase opens the
 * sheet, and its answer comes back through Answer, which closes it and raises the matching event.
 */
#include "engine/services/local/test_store.h"

#include "engine/core/data_node.h"
#include "engine/core/game_object.h"

namespace brumax {

TestStore::TestStore(const DataNode& catalogue, Sheet sheet) : sheet(std::move(sheet)) {
  for (const DataNode& entry : catalogue.Items()) {
    const auto id = entry.Get<std::string>("id");
    products.push_back({id, entry.Get("storeSpecificId", id), entry.Get<std::string>("title"),
                        entry.Get<std::string>("price")});
  }
}

const Product* TestStore::Find(const std::string& productId) const {
  // The pointer stays valid because `products` is filled only in the constructor; the sheet's
  // callback relies on this too.
  const auto found = std::ranges::find(products, productId, &Product::id);
  return found == products.end() ? nullptr : &*found;
}

void TestStore::Purchase(const std::string& productId) {
  const Product* product = Find(productId);
  if (!product) {
    // There is no entry to report, so the unknown id fills both id fields of a makeshift product.
    purchaseFailed.Raise({productId, productId}, PurchaseFailureReason::ProductUnavailable);
  } else if (openSheet) {
    purchaseFailed.Raise(*product, PurchaseFailureReason::ExistingPurchasePending);
  } else {
    openSheet = sheet(*product, [this, product](bool completed) { Answer(*product, completed); });
  }
}

void TestStore::Answer(const Product& product, bool completed) {
  // Two fingers can press the sheet's buttons in one frame; only the first answer counts.
  GameObject* answered = std::exchange(openSheet, nullptr);
  // `openSheet` is already empty here, so a listener to the events below can start another
  // purchase at once.
  if (!answered) return;
  answered->SetActive(false);
  Destroy(*answered);
  if (completed) {
    purchaseComplete.Raise(product);
  } else {
    purchaseFailed.Raise(product, PurchaseFailureReason::UserCancelled);
  }
}

}  // namespace brumax
