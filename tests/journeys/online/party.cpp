/*
 * Runs two games in step against one room server and gives the journeys their waits and common
 * actions. Everything rests on Until: it looks at both games, asks the caller's condition, and
 * otherwise advances both by six frames. Tap, Type and the meeting and intro helpers are built
 * from it, so the other game keeps running while one of them waits.
 */
#include "journeys/online/party.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <thread>

namespace brumax {
namespace {

constexpr int kFramesBetweenLooks = 6;
// Four times as fast as life. Any faster, and the server's share of a millisecond would be lag.
constexpr std::chrono::microseconds kQuickFrame(1'000'000 / 240);

std::vector<std::string> Arguments(uint16_t serverPort, Pace pace) {
  std::vector<std::string> arguments{"--rooms", fmt::format("127.0.0.1:{}", serverPort)};
  if (pace == Pace::RealTime) arguments.push_back("--realtime");
  return arguments;
}

}  // namespace

ServerProcess::ServerProcess(int maxClients)
    : process("brumax-rooms", {"--port", "0", "--max-clients", std::to_string(maxClients)}) {
  // The first line the server prints ends in its address, and the digits after the last colon are
  // the port the system chose.
  const std::string listening = process.ReadLine().value();
  port = uint16_t(std::stoi(listening.substr(listening.rfind(':') + 1)));
}

// The server has to end with status 0 when asked to stop, so each test that starts one also checks
// this.
ServerProcess::~ServerProcess() { EXPECT_EQ(process.End(SIGTERM), 0); }

Player::Player(uint16_t serverPort, uint64_t seed, Pace pace)
    : game({data.Path(), "Lobby", seed, Arguments(serverPort, pace)}) {}

// A player's own monster has a name that begins with "NetworkPlayer - "; the other player's has
// the tag but not that beginning. The result is null if there is none, and it points into the
// sight, so it must not be kept past the next look.
const Sight::Actor* Player::Avatar(bool own) const {
  const auto found = std::ranges::find_if(sight.actors, [own](const Sight::Actor& actor) {
    return actor.tag == "Player" && actor.name.starts_with("NetworkPlayer - ") == own;
  });
  return found == sight.actors.end() ? nullptr : &*found;
}

std::string Player::Text(std::string_view start) const {
  const auto found = std::ranges::find_if(
      sight.texts, [start](const std::string& text) { return text.starts_with(start); });
  return found == sight.texts.end() ? "" : *found;
}

Party::Party(uint16_t serverPort, Pace pace)
    : host(serverPort, 1, pace), guest(serverPort, 2, pace), pace(pace) {}

void Party::Step() {
  if (pace == Pace::Quick) {
    // The next frame is timed from the moment of waking, so a late frame delays the rest instead
    // of causing a burst to catch up. On the first call the time is still zero and nothing is
    // waited for.
    std::this_thread::sleep_until(nextFrame);
    nextFrame = std::chrono::steady_clock::now() + kQuickFrame;
  }
  for (Player* player : {&host, &guest}) {
    if (!player->gone) player->game.Step(1);
  }
}

// The condition is asked before any frame is played, so one that already holds costs no time. It
// may itself call Until, as taking a revive does. The limit counts frames of play at 60 a second,
// not real time: 60 seconds are 3600 frames. A player who is gone keeps the last sight.
void Party::Until(const std::string& what, const std::function<bool()>& done, float seconds) {
  for (int frames = 0;; frames += kFramesBetweenLooks) {
    for (Player* player : {&host, &guest}) {
      if (player->gone) continue;
      player->sight = player->game.Look();
      // The fighter takes the first player for its own.
      std::ranges::stable_partition(player->sight.actors, [](const Sight::Actor& actor) {
        return actor.name.starts_with("NetworkPlayer - ");
      });
    }
    if (done()) return;
    if (float(frames) > seconds * 60) {
      throw std::runtime_error(fmt::format("Waited in vain for {}\nHost: {}\nGuest: {}", what,
                                           host.sight.Describe(), guest.sight.Describe()));
    }
    for (int i = 0; i < kFramesBetweenLooks; ++i) Step();
  }
}

void Party::UntilBothShow(const std::string& text) {
  Until(text, [&] { return host.sight.Shows(text) && guest.sight.Shows(text); });
}

void Party::UntilBothIn(const std::string& scene) {
  Until(scene, [&] { return host.sight.scene == scene && guest.sight.scene == scene; });
}

void Party::Tap(Player& player, const std::string& widget) {
  Until("the button " + widget, [&] {
    // A button in sight may still refuse the tap, and the next look then tries again.
    if (player.sight.Button(widget)) return player.game.Try("tap " + widget);
    player.fighter.Dismiss(player.sight);
    return false;
  });
}

void Party::Type(Player& player, const std::string& field, const std::string& text) {
  Tap(player, field);
  player.game.Do("type " + text);
}

void Party::GiveNames() {
  for (const auto& [player, name] : {std::pair{&host, "Ann"}, {&guest, "Björn"}}) {
    Type(*player, "NameField", name);
    Tap(*player, "NameDone");
  }
}

void Party::MeetIn(const std::string& room) {
  Type(host, "CreateField", room);
  Tap(host, "Create");
  // The list names a room with its players, as in "Den : 1/2", so this waits until the host is in
  // and one place is free.
  Tap(guest, room + " : 1/2");
  UntilBothShow("Room Name : " + room);
}

void Party::SkipIntro() {
  Tap(host, "Skip");
  Until("the guest's HUD", [&] {
    // The guest's intro may already be over, so its button is tapped only if it is there. The wait
    // goes by the name on the HUD, which means that GiveNames must have been called before.
    if (guest.sight.Button("Skip")) guest.game.Try("tap Skip");
    return guest.sight.Shows("Björn") && guest.sight.Button("Attack");
  });
  // Callers use both avatars without a check for null, so both must be on both screens first.
  Until("both monsters on both screens", [&] {
    return host.Avatar() && host.Avatar(false) && guest.Avatar() && guest.Avatar(false);
  });
}

}  // namespace brumax
