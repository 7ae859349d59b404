#pragma once
// The chat channel of the room server's protocol: the room framing (room_wire.h) with kinds of its
// own, from 64 up. A chat client holds a connection of its own to the server.
#include <cstddef>
#include <cstdint>

namespace platform::ChatWire {

// The longest published message either side accepts; a longer one is refused.
inline constexpr size_t MAX_MESSAGE_BYTES = 4 * 1024;
// The most channels one subscribe names.
inline constexpr size_t MAX_SUBSCRIBE_CHANNELS = 16;

enum class Kind : uint8_t {
  // client -> server
  Hello = 64,      // version, app id, app version, region, user id
  Subscribe = 65,  // channel names, history length
  Publish = 66,    // channel, message
  Status = 67,     // status
  Bye = 68,
  // server -> client
  Connected = 80,
  Subscribed = 81,  // channel; its history came just before it
  History = 84,     // channel, sender, message: one of the history a subscribe asked, oldest first
  Message = 82,     // channel, sender (named by the server), message
  Disconnected = 83,
};

}  // namespace platform::ChatWire
