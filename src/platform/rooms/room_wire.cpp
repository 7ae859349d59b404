/*
 * Turns typed fields into packet bytes and back. Each writer method appends to one buffer and
 * returns the writer, so calls chain, and the larger shapes are built from the small ones. The
 * reader moves one cursor over the caller's bytes, which it does not copy, and must ask for fields
 * in the order they were written. Its first failure sticks: later reads return false as well, so a
 * chain of reads can be checked once at its end.
 */
#include "platform/rooms/room_wire.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// These numbers travel as the byte before each value, so changing one breaks the exchange with
// peers that use the old numbering.
enum class ValueTag : uint8_t { Int = 0, Vector = 1, Text = 2 };

template <class T>
void Put(std::vector<uint8_t>& bytes, T v) {
  uint8_t raw[sizeof(T)];
  // Copies the object's bytes as they lie in memory, so T has to be a plain number type.
  std::memcpy(raw, &v, sizeof(T));
  // The wire is little-endian, as every machine we build for.
  bytes.insert(bytes.end(), raw, raw + sizeof(T));
}

}  // namespace

RoomWireWriter& RoomWireWriter::U8(uint8_t v) {
  bytes_.push_back(v);
  return *this;
}
RoomWireWriter& RoomWireWriter::I16(int16_t v) {
  Put(bytes_, v);
  return *this;
}
RoomWireWriter& RoomWireWriter::U16(uint16_t v) {
  Put(bytes_, v);
  return *this;
}
RoomWireWriter& RoomWireWriter::I32(int32_t v) {
  Put(bytes_, v);
  return *this;
}
RoomWireWriter& RoomWireWriter::F32(float v) {
  Put(bytes_, v);
  return *this;
}
// The length counts bytes and no terminator follows: "hi" becomes 02 00 00 00 68 69.
RoomWireWriter& RoomWireWriter::Text(std::string_view v) {
  Put(bytes_, static_cast<uint32_t>(v.size()));
  bytes_.insert(bytes_.end(), v.begin(), v.end());
  return *this;
}
// One tag byte, then the payload: the integer 5 becomes 00 05 00 00 00. Whatever is neither an
// integer nor a vector is taken as text, and std::get throws if it is not.
RoomWireWriter& RoomWireWriter::Value(const RoomValue& v) {
  if (const auto* i = std::get_if<int32_t>(&v)) return U8(static_cast<uint8_t>(ValueTag::Int)).I32(*i);
  if (const auto* p = std::get_if<Vector3>(&v)) return U8(static_cast<uint8_t>(ValueTag::Vector)).F32(p->x).F32(p->y).F32(p->z);
  return U8(static_cast<uint8_t>(ValueTag::Text)).Text(std::get<std::string>(v));
}
RoomWireWriter& RoomWireWriter::Values(const std::vector<RoomValue>& values) {
  U16(static_cast<uint16_t>(values.size()));
  for (const RoomValue& v : values) Value(v);
  return *this;
}
RoomWireWriter& RoomWireWriter::Properties(const RoomProperties& properties) {
  U16(static_cast<uint16_t>(properties.size()));
  for (const auto& [name, value] : properties) Text(name).Value(value);
  return *this;
}
RoomWireWriter& RoomWireWriter::Texts(const std::vector<std::string>& texts) {
  U16(static_cast<uint16_t>(texts.size()));
  for (const std::string& t : texts) Text(t);
  return *this;
}
RoomWireWriter& RoomWireWriter::Actors(const std::vector<int32_t>& actors) {
  U16(static_cast<uint16_t>(actors.size()));
  for (int32_t a : actors) I32(a);
  return *this;
}
// The field order here is the format; RoomWireReader::Player must read the same fields in the same
// order.
RoomWireWriter& RoomWireWriter::Player(const RoomPlayer& player) {
  return I32(player.actorNumber)
      .Text(player.userId)
      .Text(player.nickname)
      .Properties(player.properties)
      .Bool(player.isInactive)
      .Bool(player.isMasterClient);
}

// Keeps the first reason only, since later failures merely follow from it. Moving the cursor to
// the end leaves nothing to read, which also makes AtEnd() true, so AtEnd() alone does not tell
// success from failure.
bool RoomWireReader::Fail(std::string why) {
  if (error_.empty()) error_ = std::move(why);
  pos_ = size_;
  return false;
}

bool RoomWireReader::Take(void* out, size_t n) {
  if (!error_.empty()) return false;
  // Compares with what is left instead of adding to pos_, which could wrap for a huge n. With size
  // 10 and pos_ 8, 2 bytes are left and a 4-byte field fails. pos_ never passes size_, so the
  // subtraction cannot wrap.
  if (size_ - pos_ < n) return Fail("the packet ends inside a field");
  std::memcpy(out, data_ + pos_, n);
  pos_ += n;
  return true;
}

bool RoomWireReader::Kind(uint8_t& kind) { return U8(kind); }
bool RoomWireReader::U8(uint8_t& v) { return Take(&v, 1); }
bool RoomWireReader::Bool(bool& v) {
  uint8_t raw = 0;
  if (!U8(raw)) return false;
  if (raw > 1) return Fail("a flag that is neither 0 nor 1");
  v = raw == 1;
  return true;
}
bool RoomWireReader::I16(int16_t& v) { return Take(&v, sizeof v); }
bool RoomWireReader::U16(uint16_t& v) { return Take(&v, sizeof v); }
bool RoomWireReader::I32(int32_t& v) { return Take(&v, sizeof v); }
bool RoomWireReader::F32(float& v) {
  if (!Take(&v, sizeof v)) return false;
  // NaN and infinities are refused here, so vectors inside values are covered too; v already holds
  // the refused number by then.
  if (!std::isfinite(v)) return Fail("a number that is not finite");
  return true;
}
bool RoomWireReader::Text(std::string& v) {
  uint32_t n = 0;
  if (!Take(&n, sizeof n)) return false;
  // Both length checks come before assign, so a false length cannot cause a large allocation.
  if (n > RoomWire::MAX_FIELD_BYTES) return Fail("a text longer than " + std::to_string(RoomWire::MAX_FIELD_BYTES) + " bytes");
  if (size_ - pos_ < n) return Fail("a text runs past the packet's end");
  v.assign(reinterpret_cast<const char*>(data_ + pos_), n);
  pos_ += n;
  return true;
}
bool RoomWireReader::Value(RoomValue& v) {
  uint8_t tag = 0;
  if (!U8(tag)) return false;
  // An unknown tag matches no case and falls through to the failure below the switch.
  switch (static_cast<ValueTag>(tag)) {
    case ValueTag::Int: {
      int32_t i = 0;
      if (!I32(i)) return false;
      v = i;
      return true;
    }
    case ValueTag::Vector: {
      Vector3 p;
      if (!F32(p.x) || !F32(p.y) || !F32(p.z)) return false;
      v = p;
      return true;
    }
    case ValueTag::Text: {
      std::string t;
      if (!Text(t)) return false;
      v = std::move(t);
      return true;
    }
  }
  return Fail("a value of unknown kind " + std::to_string(tag));
}

namespace {
bool ListSize(RoomWireReader& reader, uint16_t& n) {
  return reader.U16(n);
}
}  // namespace

bool RoomWireReader::Values(std::vector<RoomValue>& values) {
  uint16_t n = 0;
  if (!ListSize(*this, n)) return false;
  // Checked before clear(), so a refused count leaves the caller's list as it was: 1024 entries
  // pass, 1025 do not. A failure further on leaves the entries read so far.
  if (n > RoomWire::MAX_LIST_ENTRIES) return Fail("a list of " + std::to_string(n) + " entries");
  values.clear();
  for (uint16_t i = 0; i < n; ++i) {
    RoomValue v;
    if (!Value(v)) return false;
    values.push_back(std::move(v));
  }
  return true;
}
bool RoomWireReader::Properties(RoomProperties& properties) {
  uint16_t n = 0;
  if (!ListSize(*this, n)) return false;
  if (n > RoomWire::MAX_LIST_ENTRIES) return Fail("a property table of " + std::to_string(n) + " entries");
  properties.clear();
  for (uint16_t i = 0; i < n; ++i) {
    std::string name;
    RoomValue v;
    if (!Text(name) || !Value(v)) return false;
    // A name that occurs twice keeps its last value.
    properties[std::move(name)] = std::move(v);
  }
  return true;
}
bool RoomWireReader::Texts(std::vector<std::string>& texts) {
  uint16_t n = 0;
  if (!ListSize(*this, n)) return false;
  if (n > RoomWire::MAX_LIST_ENTRIES) return Fail("a list of " + std::to_string(n) + " texts");
  texts.clear();
  for (uint16_t i = 0; i < n; ++i) {
    std::string t;
    if (!Text(t)) return false;
    texts.push_back(std::move(t));
  }
  return true;
}
bool RoomWireReader::Actors(std::vector<int32_t>& actors) {
  uint16_t n = 0;
  if (!ListSize(*this, n)) return false;
  if (n > RoomWire::MAX_LIST_ENTRIES) return Fail("a list of " + std::to_string(n) + " actors");
  actors.clear();
  for (uint16_t i = 0; i < n; ++i) {
    int32_t a = 0;
    if (!I32(a)) return false;
    actors.push_back(a);
  }
  return true;
}
bool RoomWireReader::Player(RoomPlayer& player) {
  // Stops at the first field that fails, leaving the player partly filled.
  return I32(player.actorNumber) && Text(player.userId) && Text(player.nickname) && Properties(player.properties) &&
         Bool(player.isInactive) && Bool(player.isMasterClient);
}

}  // namespace platform
