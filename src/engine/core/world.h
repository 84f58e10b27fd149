// Every object that exists, and the lists through which the frame loop reaches their components.
// The engine's own; game code goes through `GameObject`, `Component` and `Scenes`.
#pragma once

#include "engine/core/delayed_calls.h"
#include "engine/core/game_object.h"

namespace brumax {

class World {
 public:
  World();
  ~World();
  static World& Current() { return *current; }

  // The steps of a frame, in their order.
  void RunFirstFrames();
  void RunFixedSteps();
  void ResumeFixedStepWaits();
  void RunFrameSteps();
  void ResumeRoutines();
  void RunAnimation();
  void RunLateSteps();
  void ResumeEndOfFrameWaits();
  void DestroyDoomed();

  void Doom(GameObject& object, float delay);
  void Doom(Component& component);
  // Destroys at once all that isn't kept across scenes, or all there is.
  void DestroyScene() { DestroyTopLevel(false); }
  void DestroyAll() { DestroyTopLevel(true); }

 private:
  friend class Component;
  friend class GameObject;
  friend class RoutineRun;
  friend class Transform;

  struct Countdown {
    Ref<GameObject> object;
    double due;
  };

  template <void (Component::*hook)()>
  void Run(Component::Hook step);
  void DestroyTopLevel(bool includePersistent);
  static void MarkDoomed(GameObject& object);
  static void Retire(Component& component);
  static void ExpireTree(GameObject& object);

  static inline World* current = nullptr;

  std::vector<Transform*> topLevel;
  std::array<LiveList<Component>, Component::kSteps + 1> steps;
  LiveList<RoutineRun> frameWaits, fixedStepWaits, endOfFrameWaits;
  DelayedCalls delayedCalls;
  std::vector<Component*> waking;
  std::vector<Countdown> countdowns;
  std::vector<Ref<GameObject>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
};

}  // namespace brumax
