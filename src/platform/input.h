#pragma once
// Keyboard input. Key changes are injected (by tests, or by a window's event pump) between or
// during frames and take effect when the next frame samples them: a key pressed then is "down" for
// that one frame and held until it is released; a release is "up" for one frame. Game code reads
// the running engine's keyboard through Input.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/enum_names.h"

namespace platform {

// Key codes: printable keys carry their ASCII code (letters in lower case).
enum class KeyCode : int32_t {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48,
  Alpha1 = 49,
  Alpha2 = 50,
  Alpha3 = 51,
  Alpha4 = 52,
  Alpha5 = 53,
  Alpha6 = 54,
  Alpha7 = 55,
  Alpha8 = 56,
  Alpha9 = 57,
  A = 97,
  B = 98,
  C = 99,
  D = 100,
  E = 101,
  F = 102,
  G = 103,
  H = 104,
  I = 105,
  J = 106,
  K = 107,
  L = 108,
  M = 109,
  N = 110,
  O = 111,
  P = 112,
  Q = 113,
  R = 114,
  S = 115,
  T = 116,
  U = 117,
  V = 118,
  W = 119,
  X = 120,
  Y = 121,
  Z = 122,
  Delete = 127,
};

template <class = void>
constexpr auto DescribeEnum(KeyCode) {
  using enum KeyCode;
  return platform::MakeEnumTable<KeyCode>(
      "KeyCode",
      {{"None", None},     {"Backspace", Backspace}, {"Tab", Tab},       {"Return", Return}, {"Escape", Escape},
       {"Space", Space},   {"Alpha0", Alpha0},       {"Alpha1", Alpha1}, {"Alpha2", Alpha2}, {"Alpha3", Alpha3},
       {"Alpha4", Alpha4}, {"Alpha5", Alpha5},       {"Alpha6", Alpha6}, {"Alpha7", Alpha7}, {"Alpha8", Alpha8},
       {"Alpha9", Alpha9}, {"A", A},                 {"B", B},           {"C", C},           {"D", D},
       {"E", E},           {"F", F},                 {"G", G},           {"H", H},           {"I", I},
       {"J", J},           {"K", K},                 {"L", L},           {"M", M},           {"N", N},
       {"O", O},           {"P", P},                 {"Q", Q},           {"R", R},           {"S", S},
       {"T", T},           {"U", U},                 {"V", V},           {"W", W},           {"X", X},
       {"Y", Y},           {"Z", Z},                 {"Delete", Delete}});
}

// The key state of one engine.
class Keyboard {
 public:
  // Queued until the next frame samples the keyboard.
  void Press(KeyCode key) { pending_.push_back({key, true}); }
  void Release(KeyCode key) { pending_.push_back({key, false}); }

  // Held this frame (pressed in this or an earlier frame and not yet released).
  bool GetKey(KeyCode key) const { return held_.contains(key); }
  // Went down / up this frame.
  bool GetKeyDown(KeyCode key) const { return down_.contains(key); }
  bool GetKeyUp(KeyCode key) const { return up_.contains(key); }

  // Pointer buttons (0 the primary), queued and sampled like keys.
  void PressPointer(int button) { pendingPointers_.push_back({button, true}); }
  void ReleasePointer(int button) { pendingPointers_.push_back({button, false}); }
  bool GetPointerButton(int button) const { return pointersHeld_.contains(button); }

  // A named axis ("Horizontal", "Vertical") from -1 to 1, as the device last reported it; 0 for
  // an axis never set.
  void SetAxis(const std::string& name, float value);
  float GetAxis(const std::string& name) const;

  // Any key or pointer button held this frame.
  bool AnyHeld() const { return !held_.empty() || !pointersHeld_.empty(); }

  // The frame's sampling: forgets last frame's changes and applies the queued ones in order. A
  // press of a held key and a release of a free one change nothing.
  void BeginFrame();

 private:
  struct PointerChange {
    int button;
    bool press;
  };
  std::vector<PointerChange> pendingPointers_;
  std::unordered_set<int> pointersHeld_;
  std::unordered_map<std::string, float> axes_;
  struct Change {
    KeyCode key;
    bool press;
  };
  std::vector<Change> pending_;
  std::unordered_set<KeyCode> held_;
  std::unordered_set<KeyCode> down_;
  std::unordered_set<KeyCode> up_;
};

// The running engine's keyboard, for static code; all false while no engine runs.
class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetPointerButton(int button);
  static float GetAxis(const std::string& name);
  // Any key or pointer button held.
  static bool anyKey();
};

}  // namespace platform
