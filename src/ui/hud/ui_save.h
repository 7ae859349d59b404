#pragma once
// The manual save: at most one request per 60 s of game time through the save button, and an
// unthrottled save for the exit prompt. Saves go over the save road (NetworkManager) at once,
// skipping its 180 s cadence. Each request carries its own completion, so a later call never takes
// the answer of a save still under way.
//
// One shared save object serves the save shortcut and the app's pause and quit: the save road
// calls TrySaveShared, which saves only when that object exists.
#include <functional>
#include <memory>
#include <string>

#include "net/network_request_result.h"

class UISave : public std::enable_shared_from_this<UISave> {
 public:
  using Callback = std::function<void(bool success)>;
  static constexpr float COOLTIME = 60.0f;

  static std::shared_ptr<UISave> Create();

  // Nothing marked: toast "saved", callback true, false. Marked and the throttle allows it: a save
  // is requested (true); its answer shows "saved" on success and calls back with the outcome.
  // Marked and throttled: toast "save_cooltime", callback false, false.
  bool TrySave(Callback callback);
  // The exit prompt's save, without the throttle: marked parts are saved (true); with nothing
  // marked the callback gets true at once (false).
  bool TrySaveInExitPopup(Callback callback);
  // A save's answer: "saved" on success; the callback gets whether it succeeded.
  void OnSaveComplete(NetworkRequestResult result, const std::string& data);

  // The shared save object; nullptr until made.
  static UISave* Shared();
  static UISave& GetOrCreateShared();
  // The save road's pause and quit entry: TrySave on the shared object when it exists; false
  // (and no call back) when it does not.
  static bool TrySaveShared(Callback callback = nullptr);
  // Forgets the shared object, as a fresh run starts (tests).
  static void ResetShared();
  // Lets the save road reach the shared object (core/save_channel.h); set with the HUD's types.
  static void RegisterSaveRoute();

 private:
  UISave() = default;
  // Requests the save; the answer reaches this object when it still exists.
  void RequestSave(Callback callback);

  // The completion of the last request still under way.
  Callback callback;
};
