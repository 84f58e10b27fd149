/*
 * Encode and Decode run one Layout over a message, with a ByteWriter or a ByteReader, so the order
 * of calls in each Fields overload is the wire format itself. Choice puts the variant's index
 * first and then visits the chosen alternative, whose overload works down through Name, List and
 * Reals to the stream. Reordering, adding or removing a call changes the bytes in both directions
 * at once, and kRoomProtocol has to change with it.
 */
#include "engine/rooms/wire/codec.h"

#include <algorithm>
#include <utility>

#include "engine/rooms/wire/byte_stream.h"

namespace brumax {
namespace {

// The layout of every record, written once for both directions. `Of<T>` is T when reading and
// const T when writing.
template <class Stream>
struct Layout {
  template <class T>
  using Of = std::conditional_t<Stream::kReads, T, const T>&;

  Stream& io;

  void Name(Of<std::string> name) { io.Text(name, kMaxNameBytes); }

  // A writer writes the first `maxItems`.
  template <class T>
  void List(T& items, size_t maxItems) {
    // When writing 40 views under a limit of 32, this gives 32, and 32 is also what goes out as
    // the count. When reading, the list is still empty, and Count replaces the 0 with the length
    // from the wire.
    int size = static_cast<int>(std::min(items.size(), maxItems));
    io.Count(size, static_cast<int>(maxItems));
    if constexpr (Stream::kReads) {
      // Grown item by item, so that a false length costs no more than the bytes behind it.
      for (; size > 0 && !io.Failed(); --size) Fields(items.emplace_back());
    } else {
      // Exactly as many items as were counted, or the reader would take the surplus for the next
      // field.
      for (const auto& item : std::span(items).first(static_cast<size_t>(size))) Fields(item);
    }
  }

  template <class Variant>
  void Choice(Variant& choice) {
    // The highest index is one less than the number of alternatives: RoomMessage has 21, so 0 to
    // 20 are valid.
    constexpr size_t kChoices = std::variant_size_v<std::remove_const_t<Variant>>;
    int index = static_cast<int>(choice.index());
    io.Count(index, kChoices - 1);
    if constexpr (Stream::kReads) {
      // `emplace` needs its index at compile time, so the run-time index is compared with each
      // possible one. Reading 17 puts a default CallMsg in place, which the visit below then
      // fills; without this step the fields would be read into whatever alternative was there
      // before.
      [&]<size_t... I>(std::index_sequence<I...>) {
        ((index == I ? void(choice.template emplace<I>()) : void()), ...);
      }
      (std::make_index_sequence<kChoices>());
    }
    std::visit([this](auto& chosen) { this->Fields(chosen); }, choice);
  }

  template <class Vector>
  void Reals(Vector& vector) {
    // No count is written, since the type fixes it: a vec3 is three floats, a vec4 four.
    for (int i = 0; i < vector.length(); ++i) io.Real(vector[i]);
  }

  void Fields(Of<bool> value) { io.Flag(value); }
  void Fields(Of<int> value) { io.Signed(value); }
  void Fields(Of<float> value) { io.Real(value); }
  void Fields(Of<glm::vec2> value) { Reals(value); }
  void Fields(Of<NetValue> value) { Choice(value); }

  using Property = std::pair<std::string, std::string>;
  void Fields(Of<Property> property) {
    Name(property.first);
    io.Text(property.second, kMaxPropertyBytes);
  }
  void Fields(Of<Properties> table) {
    // List appends items and then fills them in, key included, so the entries pass through a
    // vector whose keys can still be written.
    std::vector<Property> entries(table.begin(), table.end());
    List(entries, kMaxProperties);
    if constexpr (Stream::kReads) table.insert(entries.begin(), entries.end());
  }

  void Fields(Of<RoomOptions> options) {
    io.Flag(options.isVisible);
    io.Flag(options.isOpen);
    io.Count(options.maxPlayers, kMaxRoomPlayers);
    io.Flag(options.broadcastPropsChangeToAll);
    Fields(options.properties);
  }
  void Fields(Of<RoomInfo> room) {
    Name(room.name);
    io.Count(room.playerCount, kMaxRoomPlayers);
    io.Count(room.maxPlayers, kMaxRoomPlayers);
    io.Flag(room.isOpen);
  }
  void Fields(Of<RoomPlayer> player) {
    io.Count(player.actorNumber, kMaxActorNumber);
    Name(player.nickname);
    Name(player.userId);
    Fields(player.properties);
  }
  void Fields(Of<ViewState> state) {
    io.Count(state.view);
    io.Blob(state.data, kMaxViewStateBytes);
  }

  void Fields(Of<HelloMsg> m) { Name(m.gameVersion); }
  void Fields(Of<CreateRoomMsg> m) {
    Name(m.nickname);
    Name(m.name);
    Fields(m.options);
  }
  void Fields(Of<JoinRoomMsg> m) {
    Name(m.nickname);
    Name(m.name);
  }
  void Fields(Of<WelcomeMsg> m) { Name(m.userId); }
  void Fields(Of<RoomListMsg> m) { List(m.rooms, kMaxServerClients); }
  void Fields(Of<JoinedRoomMsg> m) {
    Name(m.name);
    Fields(m.options);
    List(m.players, kMaxRoomPlayers);
    io.Count(m.actor);
    io.Count(m.master);
    io.Count(m.epoch);
  }
  void Fields(Of<JoinRefusedMsg> m) {
    int reason = static_cast<int>(m.reason);
    // TooOften is the upper limit, so a reason placed after it in the enum needs this line changed
    // too.
    io.Count(reason, static_cast<int>(JoinRefusal::TooOften));
    if constexpr (Stream::kReads) m.reason = static_cast<JoinRefusal>(reason);
  }
  void Fields(Of<PlayerEnteredMsg> m) { Fields(m.player); }
  void Fields(Of<PlayerLeftMsg> m) {
    io.Count(m.actor);
    io.Count(m.master);
  }
  // These three carry nothing, so the index from Choice is the whole message.
  void Fields(Of<JoinLobbyMsg>) {}
  void Fields(Of<LeaveRoomMsg>) {}
  void Fields(Of<RollCallMsg>) {}
  void Fields(Of<RoomFlagsMsg> m) {
    io.Flag(m.isOpen);
    io.Flag(m.isVisible);
  }
  void Fields(Of<MasterMsg> m) { io.Count(m.actor); }
  void Fields(Of<PlayerPropertiesMsg> m) {
    io.Count(m.sender);
    io.Count(m.actor);
    Fields(m.properties);
  }
  void Fields(Of<RoomPropertiesMsg> m) { Fields(m.properties); }
  void Fields(Of<LoadSceneMsg> m) {
    io.Count(m.epoch);
    Name(m.name);
  }

  // The part shared by the messages of a scene, called first by each of them. As it isn't named
  // Fields, a new type derived from SceneMsg can't fall back on it unnoticed and lose its other
  // members.
  void Stamp(Of<SceneMsg> m) {
    io.Count(m.sender);
    io.Count(m.epoch);
  }
  void Fields(Of<CallMsg> m) {
    Stamp(m);
    io.Count(m.view);
    Name(m.name);
    List(m.arguments, kMaxArguments);
  }
  void Fields(Of<SpawnMsg> m) {
    Stamp(m);
    io.Count(m.view);
    Name(m.templateName);
    Reals(m.position);
    Reals(m.rotation);
    io.Count(m.group, UINT8_MAX);
    List(m.data, kMaxArguments);
  }
  void Fields(Of<DespawnMsg> m) {
    Stamp(m);
    io.Count(m.view);
  }
  void Fields(Of<StateMsg> m) {
    Stamp(m);
    io.Count(m.timeMs);
    List(m.views, kMaxViewsPerState);
  }
};

}  // namespace

Bytes Encode(const RoomMessage& message) {
  ByteWriter writer;
  writer.bytes.reserve(128);
  Layout<ByteWriter>{writer}.Choice(message);
  // A member of a local isn't moved by a plain return, which would copy the bytes.
  return std::move(writer.bytes);
}

std::optional<RoomMessage> Decode(std::span<const uint8_t> bytes) {
  ByteReader reader(bytes);
  // Starts as a default HelloMsg, so that Choice has a variant to read its index from and to
  // replace.
  std::optional<RoomMessage> message(std::in_place);
  Layout<ByteReader>{reader}.Choice(*message);
  // Judged once, after the whole layout has run; a message filled only in part is thrown away
  // here.
  if (!reader.Finished()) message.reset();
  return message;
}

std::string FitName(std::string_view text) { return FitText(text, kMaxNameBytes); }

}  // namespace brumax
