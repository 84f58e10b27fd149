/*
 * Checks that an event copes with listeners that change its list, or destroy it, while it is being
 * raised, and that a Ref notices the death of its object. Listener sums the amounts it hears, so
 * the sum tells which raises reached it.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace brumax {
namespace {

struct Listener : Object {
  void Hear(int amount) { sum += amount; }
  void HearTwice(int amount) { sum += 2 * amount; }
  int sum = 0;
};

TEST(Events, ListenersMayLeaveDieAndJoinWhileOneIsRaised) {
  Event<int> event;
  Listener leaver, joiner, stayer;
  auto dier = std::make_unique<Listener>();
  // The lambda captures first by reference, and it has its value by the time the event is raised.
  const ListenerId first = event.Add([&](int) {
    event.Remove(first);
    event.Remove(&leaver, &Listener::Hear);
    dier.reset();
    event.Add(&joiner, &Listener::Hear);
  });
  event.Add(&leaver, &Listener::Hear);
  event.Add(dier.get(), [](int) { FAIL() << "its owner is gone"; });
  event.Add(&stayer, &Listener::Hear);

  event.Raise(1);
  event.Raise(10);
  // The leaver was removed before its turn, and the joiner came too late for the 1, so it hears
  // just the 10.
  EXPECT_EQ(leaver.sum, 0);
  EXPECT_EQ(joiner.sum, 10);
  EXPECT_EQ(stayer.sum, 11);
}

TEST(Events, RemovingTakesOneEntryOfThatMethodOnly) {
  Event<int> event;
  Listener listener;
  event.Add(&listener, &Listener::HearTwice);
  event.Add(&listener, &Listener::Hear);
  event.Add(&listener, &Listener::Hear);
  event.Remove(&listener, &Listener::Hear);
  event.Raise(1);
  // HearTwice gives 2 and the remaining Hear gives 1.
  EXPECT_EQ(listener.sum, 3);
}

TEST(Events, AListenerMayDestroyTheEvent) {
  auto event = std::make_unique<Event<>>();
  // After this listener returns, Raise must neither touch the event nor go on to the next one.
  event->Add([&] { event.reset(); });
  event->Add([] { FAIL() << "the event is gone"; });
  event->Raise();
}

TEST(Refs, StayNullWhenAnotherObjectTakesTheSlot) {
  auto first = std::make_unique<Listener>();
  const Ref<Listener> ref = first.get();
  first.reset();
  // May well get the memory that first gave back. A ref that went by the address alone would then
  // come alive again.
  const Listener second;
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace brumax
