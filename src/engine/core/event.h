// A list of listeners, called at once and in the order they were added.
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace brumax {

using ListenerId = uint32_t;

// A listener leaves by itself when its owner dies. One that leaves while the event is being raised
// is not called any more; one that joins meanwhile waits for the next time.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  // For a handler that uses nothing shorter-lived than the event.
  ListenerId Add(Handler handler) { return Append({.handler = std::move(handler)}); }

  ListenerId Add(const Object* owner, Handler handler) {
    return Append({.handler = std::move(handler), .owner = owner->GetLifetime()});
  }

  template <typename Owner, typename Base, typename... Params>
  requires(sizeof...(Params) == sizeof...(Args)) ListenerId
      Add(Owner* owner, void (Base::*method)(Params...)) {
    return Append({.handler = [owner, method](Args... args) { (owner->*method)(args...); },
                   .owner = owner->GetLifetime(),
                   .method = KeyOf(method)});
  }

  // Removes one entry, however often the method was added.
  template <typename Owner, typename Base, typename... Params>
  requires(sizeof...(Params) == sizeof...(Args)) void Remove(Owner* owner,
                                                             void (Base::*method)(Params...)) {
    bool found = false;
    RemoveIf([&](const Listener& l) {
      return !found && (found = l.owner == owner->GetLifetime() && l.method == KeyOf(method));
    });
  }
  void Remove(ListenerId id) {
    RemoveIf([id](const Listener& l) { return l.id == id; });
  }
  void RemoveAll(const Object* owner) {
    RemoveIf([owner](const Listener& l) { return l.owner == owner->GetLifetime(); });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  void Raise(Args... args) const {
    if (!state) return;
    const Raising raising(state);
    const auto& listeners = raising.state->listeners;
    for (size_t i = 0, count = listeners.size(); i < count; ++i) {
      if (listeners[i]->IsListening()) listeners[i]->handler(args...);
    }
  }

 private:
  using MethodKey = std::array<char, 2 * sizeof(void*)>;

  struct Listener {
    Handler handler;
    Lifetime owner{};
    MethodKey method{};
    ListenerId id = 0;
    bool removed = false;

    bool IsListening() const { return !removed && (owner == Lifetime{} || owner.IsAlive()); }
  };

  struct State {
    std::vector<std::unique_ptr<Listener>> listeners;
    ListenerId lastId = 0;
    int raising = 0;

    void Sweep() {
      if (raising == 0) std::erase_if(listeners, [](const auto& l) { return !l->IsListening(); });
    }
  };

  // Holds the listeners in place, even if one of them destroys the event.
  struct Raising {
    explicit Raising(std::shared_ptr<State> held) : state(std::move(held)) { ++state->raising; }
    ~Raising() { --state->raising; }
    std::shared_ptr<State> state;
  };

  template <typename Method>
  static MethodKey KeyOf(Method method) {
    static_assert(sizeof(Method) == sizeof(MethodKey));
    MethodKey key;
    std::memcpy(key.data(), &method, sizeof method);
    return key;
  }

  ListenerId Append(Listener listener) {
    if (!state) state = std::make_shared<State>();
    state->Sweep();
    listener.id = ++state->lastId;
    state->listeners.push_back(std::make_unique<Listener>(std::move(listener)));
    return state->lastId;
  }

  template <typename Test>
  void RemoveIf(Test leaves) {
    if (!state) return;
    for (auto& listener : state->listeners) {
      if (!listener->removed && leaves(*listener)) listener->removed = true;
    }
    state->Sweep();
  }

  std::shared_ptr<State> state;
};

}  // namespace brumax
