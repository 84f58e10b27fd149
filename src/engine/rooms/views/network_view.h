// Gives an object an identity in the room: an id, an owner, remote calls and synchronised state.
// Calls reach it even while the object is inactive.
#pragma once

#include "engine/core/game_object.h"
#include "engine/rooms/room_listener.h"

namespace brumax {

class ByteReader;
class ByteWriter;

// A component beside a view that keeps the other copies of the object in step with the owner's.
// State goes out 20 times a second and may be lost, so each write must stand on its own.
class ViewSync {
 public:
  virtual void WriteState(ByteWriter& out) = 0;
  // `time` is the sender's clock, in seconds. Check `in` for failure before using what was read.
  virtual void ReadState(ByteReader& in, double time) = 0;

 protected:
  ~ViewSync() = default;
};

class NetworkView : public Component {
 public:
  // For an object that is part of the scene: from 1, and below kViewIdsPerPlayer. Such a view is
  // the master's.
  int sceneViewId = 0;

  int Id() const { return id; }
  const NetValues& InstantiationData() const { return data; }
  bool IsMine() const;
  // Null once the owner has left.
  PlayerRef Owner() const;

  // Has `method` answer the remote call `name`. Its parameters are those of the call's rule.
  template <typename Receiver, typename Base, typename... Params>
  void Answer(std::string_view name, Receiver* receiver, void (Base::*method)(Params...)) {
    answers[name].Add(receiver, [receiver, method](const NetValues& values) {
      [&]<size_t... I>(std::index_sequence<I...>) {
        (receiver->*method)(std::get<Params>(values.at(I))...);
      }
      (std::index_sequence_for<Params...>());
    });
  }

  // Runs the call on every client, on this one before returning.
  template <typename... Args>
  void CallAll(std::string_view name, Args... arguments) {
    SendCall(name, NetValues{NetValue(arguments)...});
  }

  void OnCreate() override;

 private:
  friend class ViewRegistry;

  void SendCall(std::string_view name, NetValues arguments);
  void Run(std::string_view name, const NetValues& arguments);

  int id = 0;
  bool createdHere = false;
  std::string recipe;  // The name of its template.
  NetValues data;
  std::map<std::string_view, Event<const NetValues&>> answers;
};

}  // namespace brumax
