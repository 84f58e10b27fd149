/*
 * Keeps the map from view ids to live objects and turns messages into changes to them. A local
 * spawn or call is checked, relayed and then carried out here; one that arrives passes the same
 * check before it is carried out. The id of a spawned view holds its owner's actor number, and
 * this is what despawns and states are checked against. Templates have to be installed before
 * anything can spawn, and Forget drops them together with the views.
 */
#include "engine/rooms/views/view_registry.h"

#include "engine/core/world.h"
#include "engine/rooms/room_client.h"
#include "engine/rooms/wire/byte_stream.h"

namespace brumax {
namespace {

constexpr double kStateInterval = 1.0 / 20;
// On a simulated clock that races ahead, the server would take 20 a second for a flood.
constexpr int64_t kMinStateGapWallMs = 10;

}  // namespace

GameObject* ViewRegistry::Instantiate(std::string_view templateName, Vec3 position, Quat rotation,
                                      int group, NetValues data) {
  if (!client.CurrentRoom() || templates.empty()) return nullptr;
  const SpawnRule* named = Named(templateName);
  const int serial = named ? named->serial : 0;
  // Player 3 with serial 7 gets 3 * kViewIdsPerPlayer + 7. A rule with a serial of its own gives
  // each player one fixed id for that template.
  const int view = serial > 0 ? LocalActor() * kViewIdsPerPlayer + serial : NextViewId();
  const Vec4 turn(rotation.x, rotation.y, rotation.z, rotation.w);
  const SpawnMsg spawn{{LocalActor()}, view,           std::string(templateName), position, turn,
                       group,          std::move(data)};
  const SpawnRule* rule = RuleFor(spawn);
  if (!rule) {
    Log::Error("{} can't be created over the network", templateName);
    return nullptr;
  }
  // Sent first: the object may make calls as it wakes.
  client.Relay(spawn);
  return &Build(*rule, spawn);
}

void ViewRegistry::Destroy(GameObject& object) {
  const auto* view = object.GetComponent<NetworkView>();
  if (!view || !view->createdHere) return;
  // A view that Forget dropped, or that is already being destroyed, is no longer found under its
  // id, so no despawn goes out for it.
  if (Find(view->id) == view) client.Relay(DespawnMsg{{}, view->id});
  brumax::Destroy(object);
}

NetworkView* ViewRegistry::Find(int viewId) const {
  const auto found = views.find(viewId);
  NetworkView* view = found == views.end() ? nullptr : found->second.Get();
  // An object on its way out counts as gone, so its id can be used again while its entry is still
  // in the map.
  return view && !view->gameObject.IsBeingDestroyed() ? view : nullptr;
}

void ViewRegistry::Register(NetworkView& view, int id) {
  view.id = id;
  views[id] = view;
}

void ViewRegistry::CallAll(NetworkView& view, std::string_view name, NetValues arguments) {
  const CallMsg call{{LocalActor()}, view.id, std::string(name), std::move(arguments)};
  // A view of a scene or room that is ending has nobody left to call.
  if (!client.CurrentRoom() || Find(view.id) != &view) return;
  // A call that the rules refuse doesn't run here either, so this client can't get ahead of the
  // others.
  if (!Accepts(call)) return Log::Warning("Did not send the call {}", name);
  // Sent first, so that the calls which it leads to arrive after it.
  client.Relay(call);
  view.Run(name, call.arguments);
}

void ViewRegistry::Receive(const CallMsg& call) {
  NetworkView* view = Find(call.view);
  if (!view) return;
  if (!Accepts(call))
    return Log::Warning("Dropped the call {} of player {}", call.name, call.sender);
  Guarded(call.name, [&] { view->Run(call.name, call.arguments); });
}

void ViewRegistry::Receive(const SpawnMsg& spawn) {
  const SpawnRule* rule = RuleFor(spawn);
  if (!rule) return Log::Warning("Dropped a {} of player {}", spawn.templateName, spawn.sender);
  Guarded(spawn.templateName, [&] { Build(*rule, spawn); });
  // The next message may already be a call for it.
  World::Current().RunFirstFrames();
}

void ViewRegistry::Receive(const DespawnMsg& despawn) {
  NetworkView* view = Find(despawn.view);
  // Only the player whose number is in the id may remove the object.
  if (view && OwnerOfView(despawn.view) == despawn.sender) brumax::Destroy(view->gameObject);
}

void ViewRegistry::SendStates() {
  const double now = Time::UnscaledNow();
  if (client.PlayerCount() < 2 || !Time::HasReached(now, nextStateTime)) return;
  if (NetClockMs() < nextStateWallMs) return;
  // Steps from the due time, not from now, to hold the rate, but doesn't make up for a long stall.
  // Due at 1.00 and sent at 1.02, the next is due at 1.05; sent at 2.00, it is due at 2.025.
  nextStateTime = std::max(nextStateTime + kStateInterval, now + kStateInterval / 2);
  nextStateWallMs = NetClockMs() + kMinStateGapWallMs;

  // The remainder keeps the milliseconds within an int. When the clock wraps, after some 24 days,
  // receivers see an earlier time and Playout starts afresh.
  StateMsg state{{}, static_cast<int>(std::fmod(now * 1000, INT32_MAX)), {}};
  for (const auto& [id, view] : views) {
    // Only Build sets createdHere, so a view that is part of the scene sends no state.
    if (!view || !view->createdHere || !view->IsActiveAndEnabled()) continue;
    ByteWriter out;
    // All syncs of the object write into one buffer with nothing between them. The receiver reads
    // them in its own component order, so both copies need the same syncs in the same order.
    view->gameObject.ForEachComponent<ViewSync>([&](ViewSync& sync) { sync.WriteState(out); });
    if (!out.bytes.empty()) state.views.push_back({id, std::move(out.bytes)});
    // A full message goes out at once; the next one keeps the same time.
    if (state.views.size() == kMaxViewsPerState) {
      client.Relay(state);
      state.views.clear();
    }
  }
  if (!state.views.empty()) client.Relay(std::move(state));
}

void ViewRegistry::Receive(const StateMsg& state) {
  for (const ViewState& entry : state.views) {
    NetworkView* view = Find(entry.view);
    if (!view || !view->IsActiveAndEnabled() || OwnerOfView(entry.view) != state.sender) continue;
    ByteReader in(entry.data);
    view->gameObject.ForEachComponent<ViewSync>(
        [&](ViewSync& sync) { sync.ReadState(in, state.timeMs / 1000.0); });
  }
}

void ViewRegistry::DestroyObjectsOf(int actor) {
  for (const auto& [id, view] : views) {
    if (view && OwnerOfView(id) == actor) brumax::Destroy(view->gameObject);
  }
  // Erased after the loop, as erasing inside it would invalidate the iterator it stands on.
  std::erase_if(views, [&](const auto& entry) { return OwnerOfView(entry.first) == actor; });
}

void ViewRegistry::Forget() {
  // Without templates no rule is found, so spawns from either side are refused until
  // InstallTemplates is called again.
  views.clear();
  templates.clear();
  lastSerial = 0;
}

bool ViewRegistry::Allows(SentBy rule, int sender, int viewId) const {
  // Needs a current room; callers must make sure of it.
  const int master = client.CurrentRoom()->master;
  // Ids below kViewIdsPerPlayer belong to the scene, so their owner changes with the master.
  const int owner = viewId < kViewIdsPerPlayer ? master : OwnerOfView(viewId);
  return rule == SentBy::Anyone || sender == (rule == SentBy::Master ? master : owner);
}

bool ViewRegistry::Accepts(const CallMsg& call) const {
  const auto rule = std::ranges::find(rules.calls, call.name, &CallRule::name);
  // The arguments must fit before the call runs: the handlers made by Answer unpack them with at()
  // and std::get, which throw on a wrong count or type.
  return rule != rules.calls.end() && Allows(rule->sender, call.sender, call.view) &&
         Fits(call.arguments, rule->arguments);
}

// Null unless the spawn is acceptable in every way.
const SpawnRule* ViewRegistry::RuleFor(const SpawnMsg& spawn) const {
  const SpawnRule* rule = Named(spawn.templateName);
  const int serial = spawn.view % kViewIdsPerPlayer;
  // Also settles that the rule isn't null, which the checks after it rely on. A template with a
  // serial must use that one, and the others must keep off all reserved ones.
  const bool freeId = OwnerOfView(spawn.view) == spawn.sender && !Find(spawn.view) && rule &&
                      (rule->serial > 0 ? serial == rule->serial : !IsReserved(serial));
  // A rotation of length 0.995 passes and one of 1.02 doesn't. NaN fails too, since comparisons
  // with it are false.
  const bool placed = IsPlace(spawn.position) && std::abs(spawn.position.z) <= kMaxCoordinate &&
                      std::abs(glm::length(spawn.rotation) - 1) < 0.01f;
  // The new object isn't counted yet: with a most of 3, the third passes at a count of 2 and a
  // fourth is refused.
  const bool acceptable = freeId && placed && Allows(rule->sender, spawn.sender, spawn.view) &&
                          Fits(spawn.data, rule->data) && CountOf(*rule, spawn.sender) < rule->most;
  return acceptable ? rule : nullptr;
}

int ViewRegistry::CountOf(const SpawnRule& rule, int owner) const {
  return static_cast<int>(std::ranges::count_if(views, [&](const auto& entry) {
    const NetworkView* view = Find(entry.first);
    return OwnerOfView(entry.first) == owner && view && view->recipe == rule.recipe.Name();
  }));
}

const SpawnRule* ViewRegistry::Named(std::string_view templateName) const {
  const auto rule = std::ranges::find_if(
      templates, [&](const SpawnRule& each) { return each.recipe.Name() == templateName; });
  return rule == templates.end() ? nullptr : &*rule;
}

GameObject& ViewRegistry::Build(const SpawnRule& rule, const SpawnMsg& spawn) {
  const Vec4 turn = spawn.rotation;
  // The message holds x, y, z, w, but this constructor takes w first.
  const Quat rotation(turn.w, turn.x, turn.y, turn.z);
  return rule.recipe.Instantiate(spawn.position, rotation, nullptr, [&](GameObject& object) {
    NetworkView& view = *Ref(object.GetComponent<NetworkView>());
    view.data = spawn.data;
    // Must be set before the components wake, because AnimatorSync asks IsMine in its OnCreate.
    view.createdHere = spawn.sender == LocalActor();
    view.recipe = rule.recipe.Name();
    Register(view, spawn.view);
  });
}

bool ViewRegistry::IsReserved(int serial) const {
  return std::ranges::any_of(templates,
                             [&](const SpawnRule& each) { return each.serial == serial; });
}

// Serials go round, past those still in use or reserved, so a long match never runs out of them.
int ViewRegistry::NextViewId() {
  const int first = LocalActor() * kViewIdsPerPlayer;
  for (int tries = 1; tries < kViewIdsPerPlayer; ++tries) {
    // Runs from 1 to kViewIdsPerPlayer - 1 and back to 1; serial 0 is never given out.
    lastSerial = lastSerial % (kViewIdsPerPlayer - 1) + 1;
    if (!Find(first + lastSerial) && !IsReserved(lastSerial)) break;
  }
  // If every serial is taken, this is the last one tried, and RuleFor then refuses the spawn.
  return first + lastSerial;
}

int ViewRegistry::LocalActor() const { return client.LocalPlayer()->actorNumber; }

}  // namespace brumax
