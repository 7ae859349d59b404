/*
 * Runs manual saves and reports each outcome by toast and callback. TrySave and TrySaveInExitPopup
 * check for changes and hand over to RequestSave, whose answer returns through OnSaveComplete. One
 * shared object, reached directly or through the save route, serves the callers that keep none of
 * their own.
 */
#include "ui/hud/ui_save.h"

#include <span>
#include <utility>

#include "battle/combat/cooltime_manager.h"
#include "core/save_channel.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "ui/framework/ui_alert.h"

namespace {

std::shared_ptr<UISave>& SharedSave() {
  static std::shared_ptr<UISave> shared;
  return shared;
}

bool HasChangeData() { return NetworkManager::HasInstance() && NetworkManager::Instance()->HasChangeData(); }

class SaveRoute final : public SaveChannel::Route {
 public:
  // Only TrySave creates the shared object; this entry does nothing until it exists.
  bool TrySaveShared(SaveChannel::Callback callback) override { return UISave::TrySaveShared(std::move(callback)); }
  bool TrySave(SaveChannel::Callback callback) override { return UISave::GetOrCreateShared().TrySave(std::move(callback)); }
};

}  // namespace

std::shared_ptr<UISave> UISave::Create() { return std::shared_ptr<UISave>(new UISave()); }

// Callers check HasChangeData first, which also establishes that NetworkManager exists.
void UISave::RequestSave(Callback requestCallback) {
  callback = requestCallback;
  // A weak reference lets the object go while a save is under way; the callback then still gets
  // the outcome, without a toast.
  const std::weak_ptr<UISave> self = weak_from_this();
  NetworkManager::Instance()->RequestSaveData(
      true,
      [self, requestCallback](NetworkRequestResult result, const std::string& data) {
        if (std::shared_ptr<UISave> save = self.lock()) {
          // A second request may have replaced the member, so each answer puts its own callback
          // back first.
          save->callback = requestCallback;
          save->OnSaveComplete(result, data);
        } else if (requestCallback) {
          requestCallback(result == NetworkRequestResult::Success);
        }
      },
      std::span<const SaveType>());
}

bool UISave::TrySave(Callback saveCallback) {
  if (HasChangeData()) {
    CooltimeManager* cooltimes = CooltimeManager::Instance();
    // Reached only with changes present, so a press with nothing to save never touches the
    // throttle. Without a cooldown manager the save goes ahead.
    if (cooltimes == nullptr || cooltimes->TryUIUse<UISave>(0, COOLTIME)) {
      RequestSave(std::move(saveCallback));
      return true;
    }
    UIAlert::Pop("save_cooltime");
    if (saveCallback) saveCallback(false);
    return false;
  }
  UIAlert::Pop("saved");
  if (saveCallback) saveCallback(true);
  return false;
}

bool UISave::TrySaveInExitPopup(Callback saveCallback) {
  if (HasChangeData()) {
    RequestSave(std::move(saveCallback));
    return true;
  }
  if (saveCallback) saveCallback(true);
  return false;
}

void UISave::OnSaveComplete(NetworkRequestResult result, const std::string& /*data*/) {
  const bool success = result == NetworkRequestResult::Success;
  if (success) UIAlert::Pop("saved");
  // Moved out and cleared before the call, so a callback that starts another save does not have
  // its new callback wiped.
  Callback done = std::move(callback);
  callback = nullptr;
  if (done) done(success);
}

UISave* UISave::Shared() { return SharedSave().get(); }

UISave& UISave::GetOrCreateShared() {
  if (!SharedSave()) SharedSave() = Create();
  return *SharedSave();
}

bool UISave::TrySaveShared(Callback saveCallback) {
  UISave* shared = Shared();
  return shared != nullptr && shared->TrySave(std::move(saveCallback));
}

void UISave::ResetShared() { SharedSave().reset(); }

void UISave::RegisterSaveRoute() {
  // Static, so the pointer handed to the channel stays valid after this returns.
  static SaveRoute route;
  SaveChannel::SetRoute(&route);
}
