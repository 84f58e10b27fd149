// The battle's input. Every user makes its own, enables it and polls it each frame:
//   input.Gameplay().Movement().ReadVector().x, input.Gameplay().Jump().Triggered()
#pragma once

#include <memory>
#include <vector>

#include "engine/input/action_set.h"

namespace brumax {

// Owns one action set and gives callers two ways into it: calls on the whole set, which pass
// straight on to `asset`, and a small view of the Gameplay map with its four actions. `asset` is
// the sole owner. The map and action members are plain pointers that `Dispose` leaves as they are,
// so neither they nor a view may be used after it.
class InputActions {
 public:
  // Hears when each action is started, performed and cancelled.
  class IGameplayActions {
   public:
    virtual ~IGameplayActions() = default;
    virtual void OnMovement(const ActionContext& context) = 0;
    virtual void OnJump(const ActionContext& context) = 0;
    virtual void OnNormalAttack(const ActionContext& context) = 0;
    virtual void OnSpecialAttack(const ActionContext& context) = 0;
  };

  // A view of the "Gameplay" map.
  class GameplayActions {
   public:
    // Keeps a reference to the owner and copies nothing, so a view must not outlive its
    // `InputActions`.
    explicit GameplayActions(InputActions& owner) : owner(owner) {}

    InputAction& Movement() const { return *owner.m_Gameplay_Movement; }
    InputAction& Jump() const { return *owner.m_Gameplay_Jump; }
    InputAction& NormalAttack() const { return *owner.m_Gameplay_NormalAttack; }
    InputAction& SpecialAttack() const { return *owner.m_Gameplay_SpecialAttack; }
    ActionMap& Get() const { return *owner.m_Gameplay; }
    operator ActionMap&() const { return Get(); }
    void Enable() const { Get().Enable(); }
    void Disable() const { Get().Disable(); }
    bool enabled() const { return Get().IsEnabled(); }

    void AddCallbacks(IGameplayActions* instance) const;
    void RemoveCallbacks(IGameplayActions* instance) const;
    void SetCallbacks(IGameplayActions* instance) const;

   private:
    InputActions& owner;
  };

  // Starts disabled.
  InputActions();
  // Declaring this also keeps the compiler from adding a move constructor, so the object stays
  // where it was built and the references held by views stay good.
  InputActions(const InputActions&) = delete;

  // A new view on each call; it holds only a reference, so using it as a temporary in a chained
  // call is fine.
  GameplayActions Gameplay() { return GameplayActions(*this); }
  // Acts on the whole set, while `Gameplay().Enable()` acts on one map.
  void Enable() { asset->Enable(); }
  void Disable() { asset->Disable(); }
  // Destroys the action set; nothing may be asked of this afterwards.
  void Dispose() { asset.reset(); }

  // A reference to the set's own value: assigning to it changes the set.
  std::optional<InputBinding>& bindingMask() { return asset->bindingMask; }
  std::optional<std::vector<InputDevice>>& devices() { return asset->devices; }
  const std::vector<std::string>& controlSchemes() const { return asset->controlSchemes; }
  std::vector<InputBinding> bindings() const { return asset->Bindings(); }
  std::vector<InputAction*> Actions() const { return asset->Actions(); }
  bool Contains(const InputAction& action) const { return asset->Contains(action); }
  InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const {
    return asset->FindAction(actionNameOrId, throwIfNotFound);
  }
  // `action` is a reference to a pointer, so the call can hand an action back through it.
  int FindBinding(const InputBinding& mask, InputAction*& action) const {
    return asset->FindBinding(mask, action);
  }

 private:
  // `callback` picks which method of the interface is to hear `action`, so one function can serve
  // all four actions.
  void ForwardToCallbacks(InputAction& action,
                          void (IGameplayActions::*callback)(const ActionContext&));

  std::unique_ptr<ActionSet> asset;
  ActionMap* m_Gameplay;
  std::vector<IGameplayActions*> m_GameplayActionsCallbackInterfaces;
  InputAction* m_Gameplay_Movement;
  InputAction* m_Gameplay_Jump;
  InputAction* m_Gameplay_NormalAttack;
  InputAction* m_Gameplay_SpecialAttack;
};

}  // namespace brumax
