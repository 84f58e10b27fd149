/*
 * Turns a disconnect cause into fixed text that the caller need not free; the room service puts it
 * in its notes about refused and lost clients.
 */
#include "engine/rooms/room_types.h"

namespace brumax {

const char* NameOf(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::Timeout:
      return "Timeout";
    case DisconnectCause::Unreachable:
      return "Unreachable";
    case DisconnectCause::ByClient:
      return "ByClient";
    case DisconnectCause::ServerStopped:
      return "ServerStopped";
    case DisconnectCause::ServerFull:
      return "ServerFull";
    case DisconnectCause::WrongProtocol:
      return "WrongProtocol";
    case DisconnectCause::BadMessage:
      return "BadMessage";
    case DisconnectCause::Flooding:
      return "Flooding";
  }
  // Reached only by a number that matches no enumerator.
  return "Unknown";
}

}  // namespace brumax
