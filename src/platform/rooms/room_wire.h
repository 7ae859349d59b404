#pragma once
// The framing of the room server's protocol: one message per packet, a kind byte then its fields
// in order, little-endian. Texts carry a 32-bit length; properties and streams carry tagged values.
// The writer builds a packet; the reader takes one apart and turns false at the first field that is
// missing, too long or of an unknown kind, so a malformed packet never reads past its end. Other
// channels (a chat service) reuse the writer and reader with kinds of their own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rooms/room_callbacks.h"

namespace platform {

namespace RoomWire {
// The largest packet either side accepts.
inline constexpr size_t MAX_PACKET_BYTES = 64 * 1024;
// The largest text or list inside a packet.
inline constexpr size_t MAX_FIELD_BYTES = 32 * 1024;
inline constexpr size_t MAX_LIST_ENTRIES = 1024;
// Protocol version: a peer speaking another is refused.
inline constexpr uint16_t VERSION = 1;

// Message kinds of the rooms channel (1..63); 64 and up are free for other channels.
enum class Kind : uint8_t {
  // client -> server
  Hello = 1,
  ConnectToRegion = 2,
  JoinRandomOrCreate = 3,
  LeaveRoom = 4,
  SetRoomProperties = 5,
  SetPlayerProperties = 6,
  SetNickname = 7,
  RaiseEvent = 8,
  Rpc = 9,
  ViewData = 10,
  KeepAlive = 11,
  Bye = 12,
  // server -> client
  Connected = 32,
  RegionList = 33,
  ConnectedToMaster = 34,
  Disconnected = 35,
  Joined = 36,
  JoinFailed = 37,
  LeftRoom = 38,
  PlayerEntered = 39,
  PlayerLeft = 40,
  PlayerProperties = 41,
  RoomProperties = 42,
  MasterSwitched = 43,
  Event = 44,
  RpcCall = 45,
  ViewStream = 46,
  Refused = 47,
};
}  // namespace RoomWire

class RoomWireWriter {
 public:
  explicit RoomWireWriter(uint8_t kind) { bytes_.push_back(kind); }
  explicit RoomWireWriter(RoomWire::Kind kind) : RoomWireWriter(static_cast<uint8_t>(kind)) {}

  RoomWireWriter& U8(uint8_t v);
  RoomWireWriter& Bool(bool v) { return U8(v ? 1 : 0); }
  RoomWireWriter& I16(int16_t v);
  RoomWireWriter& U16(uint16_t v);
  RoomWireWriter& I32(int32_t v);
  RoomWireWriter& F32(float v);
  RoomWireWriter& Text(std::string_view v);
  RoomWireWriter& Value(const RoomValue& v);
  RoomWireWriter& Values(const std::vector<RoomValue>& values);
  RoomWireWriter& Properties(const RoomProperties& properties);
  RoomWireWriter& Texts(const std::vector<std::string>& texts);
  RoomWireWriter& Actors(const std::vector<int32_t>& actors);
  RoomWireWriter& Player(const RoomPlayer& player);

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

class RoomWireReader {
 public:
  RoomWireReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  // The kind byte; false for an empty packet.
  bool Kind(uint8_t& kind);
  bool U8(uint8_t& v);
  bool Bool(bool& v);
  bool I16(int16_t& v);
  bool U16(uint16_t& v);
  bool I32(int32_t& v);
  bool F32(float& v);
  bool Text(std::string& v);
  bool Value(RoomValue& v);
  bool Values(std::vector<RoomValue>& values);
  bool Properties(RoomProperties& properties);
  bool Texts(std::vector<std::string>& texts);
  bool Actors(std::vector<int32_t>& actors);
  bool Player(RoomPlayer& player);
  // Every byte was read: a packet with bytes left over is malformed too.
  bool AtEnd() const { return pos_ == size_; }
  // Why the last read failed.
  const std::string& Error() const { return error_; }

 private:
  bool Take(void* out, size_t n);
  bool Fail(std::string why);

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  std::string error_;
};

}  // namespace platform
