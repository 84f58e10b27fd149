// Two copies of the game and a room server, each in its own process. The games take their frames in
// turn, so on a slow machine neither gets ahead of the other.
#pragma once

#include <chrono>

#include "journeys/driver/fighter.h"
#include "journeys/driver/game.h"
#include "support/temp_folder.h"

namespace brumax {

// brumax-rooms on a free port. It must stop cleanly.
class ServerProcess {
 public:
  explicit ServerProcess(int maxClients = 8);
  ~ServerProcess();

  uint16_t Port() const { return port; }

 private:
  Process process;
  uint16_t port = 0;
};

enum class Pace { Quick, RealTime };

// A game that starts in the lobby.
struct Player {
  Player(uint16_t serverPort, uint64_t seed = 1, Pace pace = Pace::Quick);

  TempFolder data;
  Game game;
  Fighter fighter{game};
  // As of the party's last look.
  Sight sight;
  bool gone = false;

  // Its own monster, or the other player's.
  const Sight::Actor* Avatar(bool own = true) const;
  // The first visible text that starts so; empty if there is none.
  std::string Text(std::string_view start) const;
};

class Party {
 public:
  explicit Party(uint16_t serverPort, Pace pace = Pace::Quick);

  Player host, guest;

  // Plays until `done`, which is asked ten times a second and may act for the players.
  void Until(const std::string& what, const std::function<bool()>& done, float seconds = 60);
  void UntilBothShow(const std::string& text);
  void UntilBothIn(const std::string& scene);
  // Waits until a tap would reach the widget, closing advertisements meanwhile.
  void Tap(Player& player, const std::string& widget);
  void Type(Player& player, const std::string& field, const std::string& text);

  // They call themselves Ann and Björn.
  void GiveNames();
  // The host creates the room, and the guest finds it in the list.
  void MeetIn(const std::string& room);
  // From the start of a match scene until both can fight.
  void SkipIntro();

 private:
  void Step();

  Pace pace;
  std::chrono::steady_clock::time_point nextFrame;
};

}  // namespace brumax
