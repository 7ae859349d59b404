#pragma once
// The values one view sends at one serialisation tick: integers, vectors and texts, in order. The
// owner writes a stream; every other client of the room reads a copy of it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/math_types.h"

namespace platform {

using RoomValue = std::variant<int32_t, Vector3, std::string>;

class RoomStream {
 public:
  // A stream to write, empty.
  RoomStream() = default;
  // A stream to read: the values that arrived.
  explicit RoomStream(std::vector<RoomValue> values) : values_(std::move(values)), writing_(false) {}

  bool IsWriting() const { return writing_; }
  bool IsReading() const { return !writing_; }

  // Writing; ignored on a stream being read.
  void SendNext(RoomValue value) {
    if (writing_) values_.push_back(std::move(value));
  }

  // Reading: the next value, or nullptr once every value has been read (or on a stream being
  // written). The value is taken whatever its kind.
  const RoomValue* ReceiveNext() { return !writing_ && next_ < values_.size() ? &values_[next_++] : nullptr; }
  size_t Remaining() const { return writing_ ? 0 : values_.size() - next_; }

  size_t Count() const { return values_.size(); }
  const std::vector<RoomValue>& Values() const { return values_; }
  std::vector<RoomValue> TakeValues() { return std::move(values_); }

 private:
  std::vector<RoomValue> values_;
  size_t next_ = 0;
  bool writing_ = true;
};

}  // namespace platform
