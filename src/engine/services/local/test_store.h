// A store that charges nothing: a sheet lets the player complete or cancel each purchase.
#pragma once

#include <functional>
#include <vector>

#include "engine/services/purchase_service.h"

namespace brumax {

class DataNode;
class GameObject;

class TestStore final : public PurchaseService {
 public:
  // Shows the offer, and calls `answer` with true to complete it or false to cancel.
  using Sheet = std::function<GameObject&(const Product&, std::function<void(bool)> answer)>;

  TestStore(const DataNode& catalogue, Sheet sheet);

  const Product* Find(const std::string& productId) const override;
  void Purchase(const std::string& productId) override;
  void Restore() override {}  // Every product is used up when it is bought.

 private:
  void Answer(const Product& product, bool completed);

  std::vector<Product> products;
  Sheet sheet;
  Ref<GameObject> openSheet;
};

}  // namespace brumax
