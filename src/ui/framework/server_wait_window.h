#pragma once
// The wait spinner: one blocking overlay shared by every pending request, shown while at least one
// reference to it is held. Made on the first Pop from its built-in template and kept across scene
// loads; not a widget of the window manager.
#include <string>
#include <unordered_map>

#include "core/reference_counter.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/scene_node.h"

namespace ServerWaitChannel {
class Route;
}  // namespace ServerWaitChannel

namespace UI {

class ServerWaitWindow : public platform::Component {
 public:
  static constexpr const char* RES_ADDRESS = "prefab/window/system/server_wait";

  // Takes a reference; the spinner shows with the first. Without its template nothing shows and
  // the id is 0.
  static int Pop();
  // Releases a reference; the spinner hides when none is left. An id not held changes nothing.
  static void Close(int referenceId);
  static bool IsShow();
  // One reference per request name: false, and nothing else, when the name holds one already.
  static bool Pop(const std::string& requestName);
  // False when the name holds no reference.
  static bool Close(const std::string& requestName);

  static int ReferenceCount();

  // The route of the floors below (ServerWaitChannel) to this spinner; set with the spinner's type.
  static ServerWaitChannel::Route* WaitRoute();

  // The template's link to the visible part, by path under the spinner.
  std::string visiableObjectPath;

 protected:
  void Awake() override;

 private:
  static ServerWaitWindow* GetOrCreateInstance();
  void SetVisible(bool visible);

  platform::SceneNode* visiableObject = nullptr;
  ReferenceCounter referenceCounter;

  static platform::ObjectRef<ServerWaitWindow> instance;
  static std::unordered_map<std::string, int> requestRefIdTable;
};

}  // namespace UI
