/*
 * Loads the action set, looks up the gameplay actions and passes their notifications on to the
 * registered callback objects. Started, performed and canceled all reach the same method for an
 * action. The objects are held as plain pointers, so each must be removed before it is destroyed.
 */
#include "battle/actors/input_actions.h"

#include "engine/core/data_node.h"

namespace brumax {

// The map and the actions are found through `asset`, so the class must declare it ahead of them:
// members are initialised in order of declaration, not of this list.
InputActions::InputActions()
    : asset(std::make_unique<ActionSet>(DataNode::Load("data/input_actions.json"))),
      m_Gameplay(asset->FindMap("Gameplay", true)),
      m_Gameplay_Movement(m_Gameplay->FindAction("Movement", true)),
      m_Gameplay_Jump(m_Gameplay->FindAction("Jump", true)),
      m_Gameplay_NormalAttack(m_Gameplay->FindAction("NormalAttack", true)),
      m_Gameplay_SpecialAttack(m_Gameplay->FindAction("SpecialAttack", true)) {
  ForwardToCallbacks(*m_Gameplay_Movement, &IGameplayActions::OnMovement);
  ForwardToCallbacks(*m_Gameplay_Jump, &IGameplayActions::OnJump);
  ForwardToCallbacks(*m_Gameplay_NormalAttack, &IGameplayActions::OnNormalAttack);
  ForwardToCallbacks(*m_Gameplay_SpecialAttack, &IGameplayActions::OnSpecialAttack);
}

void InputActions::ForwardToCallbacks(InputAction& action,
                                      void (IGameplayActions::*callback)(const ActionContext&)) {
  for (auto* notification : {&action.started, &action.performed, &action.canceled}) {
    notification->Add([this, callback](const ActionContext& context) {
      // A copy, since a callback may remove itself or another.
      const auto& registered = m_GameplayActionsCallbackInterfaces;
      for (IGameplayActions* instance : std::vector(registered)) {
        // Skips an object that an earlier callback of this round removed. One added during the
        // round waits for the next notification.
        if (std::ranges::count(registered, instance) > 0) (instance->*callback)(context);
      }
    });
  }
}

void InputActions::GameplayActions::AddCallbacks(IGameplayActions* instance) const {
  auto& registered = owner.m_GameplayActionsCallbackInterfaces;
  if (instance && std::ranges::count(registered, instance) == 0) registered.push_back(instance);
}

void InputActions::GameplayActions::RemoveCallbacks(IGameplayActions* instance) const {
  std::erase(owner.m_GameplayActionsCallbackInterfaces, instance);
}

void InputActions::GameplayActions::SetCallbacks(IGameplayActions* instance) const {
  // With a null `instance` this just removes all callbacks, since `AddCallbacks` ignores null.
  owner.m_GameplayActionsCallbackInterfaces.clear();
  AddCallbacks(instance);
}

}  // namespace brumax
