#pragma once
// A component that plays a timed sequence from its start. Lets the battle start a sequence the
// window floor put under one of its nodes (the hero's tombstone) without knowing its kind.
class ISequencePlayer {
 public:
  virtual ~ISequencePlayer() = default;
  virtual void Play() = 0;
};
