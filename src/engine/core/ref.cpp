#include "engine/core/ref.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace brumax {
namespace {

// One counter for each living object. A counter moves on when its object dies, and is then reused.
struct Slots {
  std::deque<uint32_t> generations;
  std::vector<uint32_t*> unused;
};

// Never freed: static references and objects may outlast any destructor order.
Slots& TheSlots() {
  static auto* slots = new Slots;
  return *slots;
}

}  // namespace

Object::Object() {
  Slots& slots = TheSlots();
  if (slots.unused.empty()) {
    lifetime.slot = &slots.generations.emplace_back();
  } else {
    lifetime.slot = slots.unused.back();
    slots.unused.pop_back();
  }
  lifetime.generation = *lifetime.slot;
}

Object::~Object() {
  Expire();
  TheSlots().unused.push_back(lifetime.slot);
}

void Object::Expire() { ++*lifetime.slot; }

void ThrowNullRef(const std::type_info& pointerType) {
  throw std::logic_error(std::string("Use of a null reference: ") + pointerType.name());
}

}  // namespace brumax
