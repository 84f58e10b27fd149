// Behaviour attached to an object. The engine calls the hooks that a component overrides; the
// others cost nothing.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/live_list.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace brumax {

class Collider;
struct Collision;

// What a call by name carries: an animation event's or a timeline signal's parameter.
struct CallArgument {
  float number = 0;
  std::string text;
};

class Component : public Object {
 public:
  // Only `GameObject::AddComponent` makes components.
  Component();
  ~Component() override;

  GameObject& gameObject;
  Transform& transform;

  // Once, when the scene or template that holds it has been built, even if it starts inactive.
  // For checking the wiring.
  virtual void OnBuilt() {}
  // Once, when the object is first active, even if the component is disabled. Everything woken
  // together is created, in hierarchy order, before any of it is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, at the start of the frame after it was first enabled, before any of the steps below.
  virtual void OnFirstFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  // The animation step, after routines. For the engine's animators and players.
  virtual void OnAnimate() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  // Only if it was created. References to the object are still good here.
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  // Its own or an ancestor's placement was written. Must not change the hierarchy.
  virtual void OnTransformChanged() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}

  bool IsEnabled() const { return enabled; }
  bool IsActiveAndEnabled() const { return live; }
  void SetEnabled(bool value);

  // Runs the routine up to its first wait. It ends when the object is deactivated or destroyed, but
  // not when the component is only disabled. On an inactive object nothing starts.
  RoutineRef StartRoutine(Routine routine);
  void StopRoutine(RoutineRef routine);
  void StopAllRoutines();

  // Calls an exposed operation after `delay` seconds of scaled time, even on an inactive object.
  void Invoke(std::string_view name, float delay) { InvokeRepeating(name, delay, 0); }
  void InvokeRepeating(std::string_view name, float delay, float interval);
  // Without a name, all of this component's.
  void CancelInvoke(std::string_view name = {});
  bool IsInvoking(std::string_view name) const;

  bool Answers(std::string_view name) const;
  // False if no operation of that name is exposed.
  bool Call(std::string_view name, const CallArgument& argument = {});

 protected:
  // Makes an operation reachable by name; do it in the constructor. It may take one number, bool or
  // string. If it returns a `Routine`, a call starts that. `name` must be a literal.
  template <typename Self, typename Result, typename... Param>
  void Expose(std::string_view name, Result (Self::*operation)(Param...)) {
    operations.push_back({name, [this, operation]([[maybe_unused]] const CallArgument& argument) {
                            auto* self = static_cast<Self*>(this);
                            if constexpr (std::is_same_v<Result, Routine>) {
                              StartRoutine((self->*operation)(Unpack<Param>(argument)...));
                            } else {
                              (self->*operation)(Unpack<Param>(argument)...);
                            }
                          }});
  }

 private:
  friend class GameObject;
  friend class RoutineRun;
  friend class Transform;
  friend class World;

  enum Hook { kFixedStep, kFrame, kAnimate, kLateFrame, kFirstFrame, kTransformChanged };
  static constexpr int kSteps = kFirstFrame;

  struct Operation {
    std::string_view name;
    std::function<void(const CallArgument&)> run;
  };

  template <typename Param>
  static auto Unpack(const CallArgument& argument) {
    if constexpr (std::is_arithmetic_v<Param> || std::is_enum_v<Param>) {
      return static_cast<Param>(argument.number);
    } else {
      return argument.text;
    }
  }

  // A hook that T doesn't override is still a public member of `Component`.
  template <typename T>
  static constexpr unsigned HooksOf() {
    using Own = void (Component::*)();
    // clang-format off
    return !requires { { &T::OnFixedStep } -> std::same_as<Own>; } << kFixedStep |
           !requires { { &T::OnFrame } -> std::same_as<Own>; } << kFrame |
           !requires { { &T::OnAnimate } -> std::same_as<Own>; } << kAnimate |
           !requires { { &T::OnLateFrame } -> std::same_as<Own>; } << kLateFrame |
           !requires { { &T::OnFirstFrame } -> std::same_as<Own>; } << kFirstFrame |
           !requires { { &T::OnTransformChanged } -> std::same_as<Own>; } << kTransformChanged;
    // clang-format on
  }

  bool Uses(Hook hook) const { return hooks >> hook & 1; }
  void Create();
  // Raises `OnEnable` or `OnDisable` if the component's state calls for it.
  void Refresh();
  void RunFirstFrame();
  void JoinSteps();
  void LeaveSteps();

  static inline GameObject* nextOwner = nullptr;

  unsigned hooks = 0;
  bool enabled = true, live = false, created = false, started = false, doomed = false;
  std::array<LiveList<Component>::Link, kSteps + 1> steps;
  LiveList<RoutineRun> routines;
  std::vector<Operation> operations;
};

}  // namespace brumax
