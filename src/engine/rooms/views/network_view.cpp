/*
 * Works out whose view it is: one with a scene id follows whoever is master at the moment, any
 * other keeps the owner held in its id.
 */
#include "engine/rooms/views/network_view.h"

#include "engine/rooms/network.h"

namespace brumax {

void NetworkView::OnCreate() {
  if (sceneViewId > 0) Network::Views().Register(*this, sceneViewId);
}

bool NetworkView::IsMine() const {
  return sceneViewId > 0 ? Network::Client().IsMaster() : createdHere;
}

PlayerRef NetworkView::Owner() const {
  const Room* room = Network::Client().CurrentRoom();
  if (!room) return nullptr;
  return room->FindPlayer(sceneViewId > 0 ? room->master : OwnerOfView(id));
}

void NetworkView::SendCall(std::string_view name, NetValues arguments) {
  Network::Views().CallAll(*this, name, std::move(arguments));
}

void NetworkView::Run(std::string_view name, const NetValues& arguments) {
  // A call that nothing on this object answers does nothing.
  if (const auto answer = answers.find(name); answer != answers.end()) {
    answer->second.Raise(arguments);
  }
}

}  // namespace brumax
