// The networked objects of the current scene: creates and destroys them, carries their calls and
// their state, and drops what the game's rules don't allow.
#pragma once

#include "engine/rooms/network_rules.h"
#include "engine/rooms/views/network_view.h"
#include "engine/rooms/wire/messages.h"

namespace brumax {

class RoomClient;

class ViewRegistry {
 public:
  ViewRegistry(RoomClient& client, const NetworkRules& rules) : client(client), rules(rules) {}

  // The templates that can be created, by either side, until the scene changes.
  void InstallTemplates(std::vector<SpawnRule> list) { templates = std::move(list); }
  // Creates the object on every client; this one owns it. Null outside a room, and in a scene that
  // is being replaced.
  GameObject* Instantiate(std::string_view templateName, Vec3 position, Quat rotation = {},
                          int group = 0, NetValues data = {});
  // Destroys one of our own objects on every client.
  void Destroy(GameObject& object);
  NetworkView* Find(int viewId) const;

 private:
  friend class Network;
  friend class NetworkView;

  void Register(NetworkView& view, int id);
  void CallAll(NetworkView& view, std::string_view name, NetValues arguments);
  void SendStates();
  void Receive(const CallMsg& call);
  void Receive(const SpawnMsg& spawn);
  void Receive(const DespawnMsg& despawn);
  void Receive(const StateMsg& state);
  void DestroyObjectsOf(int actor);
  void Forget();

  bool Allows(SentBy rule, int sender, int viewId) const;
  bool Accepts(const CallMsg& call) const;
  const SpawnRule* RuleFor(const SpawnMsg& spawn) const;
  const SpawnRule* Named(std::string_view templateName) const;
  // The player's objects of that template that are there.
  int CountOf(const SpawnRule& rule, int owner) const;
  GameObject& Build(const SpawnRule& rule, const SpawnMsg& spawn);
  bool IsReserved(int serial) const;
  int NextViewId();
  int LocalActor() const;

  RoomClient& client;
  const NetworkRules& rules;
  std::vector<SpawnRule> templates;
  std::map<int, Ref<NetworkView>> views;
  int lastSerial = 0;
  double nextStateTime = 0;
  int64_t nextStateWallMs = 0;
};

}  // namespace brumax
