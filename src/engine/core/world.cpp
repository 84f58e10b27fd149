/*
 * Runs the components' hooks step by step, resumes waiting routines and destroys objects in a
 * deferred way. Dooming marks an object's whole tree, takes its components out of the steps and
 * queues it; the memory is freed later, in DestroyDoomed. Hooks can therefore doom anything,
 * themselves included, while a step is still running. An exception from a step's hook is logged
 * and the remaining components still get their turn.
 */
#include "engine/core/world.h"

namespace brumax {

World::World() { current = this; }

World::~World() {
  // The hooks that run here may still reach the world through `current`, so that is cleared
  // afterwards.
  DestroyAll();
  current = nullptr;
}

template <void (Component::*hook)()>
void World::Run(Component::Hook step) {
  steps[step].ForEach([](Component& component) {
    try {  // not `Guarded`: this is the hot path, and that would read the name of every object
      (component.*hook)();
    } catch (const std::exception& failure) {
      Log::Error("{}: {}", component.gameObject.name, failure.what());
    }
  });
}

void World::RunFirstFrames() {
  // What a first frame wakes gets its own in the same frame.
  while (Component* component = steps[Component::kFirstFrame].Front()) component->RunFirstFrame();
}

void World::RunFixedSteps() { Run<&Component::OnFixedStep>(Component::kFixedStep); }
void World::RunFrameSteps() { Run<&Component::OnFrame>(Component::kFrame); }
void World::RunAnimation() { Run<&Component::OnAnimate>(Component::kAnimate); }
void World::RunLateSteps() { Run<&Component::OnLateFrame>(Component::kLateFrame); }

void World::ResumeFixedStepWaits() {
  fixedStepWaits.ForEach([](RoutineRun& run) { run.Resume(); });
}

void World::ResumeRoutines() {
  frameWaits.ForEach([](RoutineRun& run) { run.ResumeIfDue(); });
  delayedCalls.RunDue();
}

void World::ResumeEndOfFrameWaits() {
  endOfFrameWaits.ForEach([](RoutineRun& run) { run.Resume(); });
}

void World::Doom(GameObject& object, float delay) {
  // Counts in scaled time, so a pause holds the countdown too. The object stays unmarked until it
  // is due.
  if (delay > 0) return countdowns.push_back({object, Time::Now() + delay});
  MarkDoomed(object);
  doomedObjects.emplace_back(object);
}

void World::Doom(Component& component) {
  component.doomed = true;
  component.LeaveSteps();
  doomedComponents.emplace_back(component);
}

void World::MarkDoomed(GameObject& object) {
  object.doomed = true;
  for (const auto& component : object.components) {
    component->doomed = true;
    component->LeaveSteps();
  }
  for (Transform* child : object.transform.children) MarkDoomed(child->gameObject);
}

void World::Retire(Component& component) {
  component.SetEnabled(false);
  component.StopAllRoutines();
  // The flag is cleared before the hook is called, so OnDestroy runs at most once, and not at all
  // for a component that was never created.
  if (std::exchange(component.created, false)) {
    Guarded(component.gameObject.name, [&] { component.OnDestroy(); });
  }
}

void World::ExpireTree(GameObject& object) {
  object.Expire();
  object.transform.Expire();
  for (const auto& component : object.components) component->Expire();
  for (Transform* child : object.transform.children) ExpireTree(child->gameObject);
}

void World::DestroyDoomed() {
  std::erase_if(countdowns, [this](const Countdown& countdown) {
    if (countdown.object && !Time::HasReached(Time::Now(), countdown.due)) return false;
    // With no delay this adds to the doomed lists and not to `countdowns`, which is being filtered
    // here. A countdown whose object is already gone is simply dropped.
    if (countdown.object) Doom(*countdown.object, 0);
    return true;
  });
  // The last hooks may doom more.
  while (!doomedComponents.empty() || !doomedObjects.empty()) {
    // The list is swapped out first, because the hooks called below may add to it.
    for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
      Component* component = doomed;
      if (!component) continue;
      Retire(*component);
      auto& owned = component->gameObject.components;
      // Looked up only after Retire, whose hooks may have changed the component list.
      const auto place = std::ranges::find(owned, component, &std::unique_ptr<Component>::get);
      // Held here so that the component is freed at the end of this round, when the list no longer
      // contains it.
      const auto taken = std::move(*place);
      owned.erase(place);
    }
    // All that go together are disabled before any is destroyed, and destroyed before any is freed.
    const auto objects = std::exchange(doomedObjects, {});
    for (GameObject* object : objects) {
      if (object) object->SetActive(false);
    }
    for (GameObject* object : objects) {
      // Checked anew in each pass, since a reference may have become null in the meantime, as when
      // an object was doomed twice.
      if (!object) continue;
      for (Component* component : object->GetComponentsInChildren<Component>(true)) {
        component->doomed = true;
        Retire(*component);
      }
    }
    for (GameObject* object : objects) {
      if (!object) continue;
      ExpireTree(*object);
      delete object;
    }
  }
}

void World::DestroyTopLevel(bool includePersistent) {
  // Repeats until a pass finds nothing to doom, so top-level objects that a last hook creates go
  // as well. The loop over `topLevel` only marks and queues; the removal waits for the next round.
  do {
    DestroyDoomed();
    for (Transform* top : topLevel) {
      if (includePersistent || !top->gameObject.persistent) Doom(top->gameObject, 0);
    }
  } while (!doomedObjects.empty());
}

}  // namespace brumax
