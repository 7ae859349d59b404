/*
 * Keeps one wait overlay visible for as long as its reference counter holds anything. Callers
 * either keep the id from Pop and hand it to Close, or use a request name, which the static table
 * maps to such an id. The table outlives the spinner, so its names are dropped whenever the
 * spinner is found gone or a new one is made. SpinnerRoute offers the id-based calls through the
 * ServerWaitChannel interface.
 */
#include "ui/framework/server_wait_window.h"

#include "resources/resource_manager.h"
#include "core/component_helper.h"
#include "core/server_wait_channel.h"
#include "platform/engine.h"
#include "ui/framework/ui_parts.h"

platform::ObjectRef<UI::ServerWaitWindow> UI::ServerWaitWindow::instance;
std::unordered_map<std::string, int> UI::ServerWaitWindow::requestRefIdTable;

namespace UI {

void ServerWaitWindow::Awake() {
  // The template links the visible part; one that does not gets it found at the usual path, with a warning.
  visiableObject = visiableObjectPath.empty() ? nullptr : FindNode(node(), visiableObjectPath);
  ComponentHelper::AutoLink(node(), visiableObject, "Visible");
}

void ServerWaitWindow::SetVisible(bool visible) {
  if (visiableObject != nullptr) visiableObject->SetActive(visible);
}

ServerWaitWindow* ServerWaitWindow::GetOrCreateInstance() {
  if (ServerWaitWindow* existing = instance.Get()) return existing;
  platform::SceneNode* prefab = ResourceManager::GetBuiltInPrefab(RES_ADDRESS);
  if (prefab == nullptr) return nullptr;
  platform::SceneNode* made = platform::Instantiate(*prefab, nullptr);
  ServerWaitWindow* window = made != nullptr ? made->GetComponent<ServerWaitWindow>() : nullptr;
  if (window == nullptr) {
    // A copy without the component is of no use here, so it is destroyed and not left in the
    // scene.
    if (made != nullptr) platform::Destroy(made);
    return nullptr;
  }
  platform::DontDestroyOnLoad(made);
  instance = platform::ObjectRef<ServerWaitWindow>(window);
  // Names held by a spinner that is gone no longer hold anything.
  requestRefIdTable.clear();
  // Starts hidden because no reference is held yet; Pop shows it when it adds the first.
  window->SetVisible(false);
  return window;
}

int ServerWaitWindow::Pop() {
  ServerWaitWindow* window = GetOrCreateInstance();
  if (window == nullptr) return 0;
  // Tested before Add, so only the step from no reference to one turns the overlay on.
  if (!window->referenceCounter.HasCount()) window->SetVisible(true);
  return window->referenceCounter.Add();
}

void ServerWaitWindow::Close(int referenceId) {
  // Reads the instance directly, so a late Close doesn't make a spinner just to release something
  // from it.
  ServerWaitWindow* window = instance.Get();
  if (window == nullptr) return;
  window->referenceCounter.Remove(referenceId);
  if (!window->referenceCounter.HasCount()) window->SetVisible(false);
}

bool ServerWaitWindow::IsShow() {
  const ServerWaitWindow* window = instance.Get();
  return window != nullptr && window->visiableObject != nullptr && window->visiableObject->activeSelf();
}

bool ServerWaitWindow::Pop(const std::string& requestName) {
  // Without this, a name left over from a destroyed spinner would be taken as still held, and its
  // new request would show nothing.
  if (!instance) requestRefIdTable.clear();
  if (requestRefIdTable.contains(requestName)) return false;
  // Pop must run before the name is stored: it may make the spinner, which clears the table and
  // would wipe an entry written earlier. If no spinner can be made, the name is stored with id 0
  // and is dropped by the next named call that still finds no spinner.
  const int id = Pop();
  requestRefIdTable[requestName] = id;
  return true;
}

bool ServerWaitWindow::Close(const std::string& requestName) {
  if (!instance) requestRefIdTable.clear();
  const auto it = requestRefIdTable.find(requestName);
  if (it == requestRefIdTable.end()) return false;
  // The id is copied out first because erasing the entry invalidates the iterator.
  const int id = it->second;
  requestRefIdTable.erase(it);
  Close(id);
  return true;
}

namespace {

class SpinnerRoute final : public ServerWaitChannel::Route {
 public:
  int Pop() override { return ServerWaitWindow::Pop(); }
  void Close(int referenceId) override { ServerWaitWindow::Close(referenceId); }
  bool IsShow() override { return ServerWaitWindow::IsShow(); }
};

}  // namespace

ServerWaitChannel::Route* ServerWaitWindow::WaitRoute() {
  // One route for all callers, made on the first call. It belongs to this function, so callers
  // must not delete it.
  static SpinnerRoute route;
  return &route;
}

int ServerWaitWindow::ReferenceCount() {
  const ServerWaitWindow* window = instance.Get();
  return window != nullptr ? window->referenceCounter.Count() : 0;
}

}  // namespace UI
