// Fills the pools at the start of a scene, an instance a frame, so that neither the load nor the
// thick of a fight has to build them.
#pragma once

#include "toolkit/pool/object_pool_manager.h"

namespace brumax {

class PoolStocker : public Component {
 public:
  // One entry for each instance.
  std::vector<Template> stock;

 private:
  void OnFrame() override {
    if (next == stock.size()) return SetEnabled(false);
    ObjectPoolManager::Stock(stock[next++]);
  }

  size_t next = 0;
};

}  // namespace brumax
