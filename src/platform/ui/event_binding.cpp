/*
 * Connects UI events to operations that component types have registered by name. Registration
 * fills one process-wide table, and loading a template checks each binding against it, so
 * operations have to be registered before the templates that name them are loaded. At run time an
 * event reaches Fire(), which passes each matching binding to Call(); that finds the target node
 * and runs the operation on a component there. Bad names throw while loading, whereas a missing
 * target or component is logged when the event fires.
 */
#include "platform/ui/event_binding.h"

#include <map>
#include <utility>

#include "platform/component_types.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace platform {
namespace {

struct TypeOperations {
  UIOperations::Finder finder;
  std::map<std::string, UIOperations::Operation, std::less<>> operations;
};

std::map<std::string, TypeOperations, std::less<>>& Registry() {
  // Built on first use, so registration may run during static initialization. The transparent
  // comparator lets find() take a string_view without building a string.
  static std::map<std::string, TypeOperations, std::less<>> registry;
  return registry;
}

const UIOperations::Operation* FindOperation(std::string_view typeName, std::string_view name) {
  auto type = Registry().find(typeName);
  if (type == Registry().end()) return nullptr;
  auto op = type->second.operations.find(name);
  return op == type->second.operations.end() ? nullptr : &op->second;
}

bool IsKnownEvent(std::string_view event) {
  for (const char* known : {"onClick", "onValueChanged", "pointerDown", "pointerUp", "pointerClick", "pointerEnter",
                            "pointerExit", "beginDrag", "drag", "endDrag"})
    if (event == known) return true;
  return false;
}

}  // namespace

SceneNode* FindFromHere(const SceneNode* from, std::string_view path) {
  if (from == nullptr) return nullptr;
  if (path.empty()) return const_cast<SceneNode*>(from);
  for (const SceneNode* n = from; n != nullptr; n = n->parent())
    if (SceneNode* found = n->Find(path)) return found;
  return nullptr;
}

void UIOperations::AddOperation(const std::string& typeName, const std::string& name, Operation op, Finder finder) {
  // The first operation of a type creates its entry and later ones share it; registering a name
  // twice keeps the last operation.
  TypeOperations& type = Registry()[typeName];
  type.finder = std::move(finder);
  type.operations[name] = std::move(op);
}

void UIOperations::Mismatch(const std::string& typeName, const std::string& name) {
  Log::Error("operation " + typeName + "." + name + " was bound to an event of another argument type");
}

bool UIOperations::Has(std::string_view typeName, std::string_view name) { return FindOperation(typeName, name) != nullptr; }

Component* UIOperations::FindComponent(const SceneNode& node, std::string_view typeName) {
  auto type = Registry().find(typeName);
  return type == Registry().end() ? nullptr : type->second.finder(node);
}

bool UIOperations::Invoke(const SceneNode& node, std::string_view typeName, std::string_view name, const EventArg& arg) {
  const Operation* op = FindOperation(typeName, name);
  // A missing operation leaves component null too, so the one check below covers both cases before
  // op is dereferenced.
  Component* component = op != nullptr ? FindComponent(node, typeName) : nullptr;
  if (component == nullptr) {
    Log::Error("no " + std::string(typeName) + " on " + node.name() + " for " + std::string(name));
    return false;
  }
  (*op)(*component, arg);
  return true;
}

void EventBinding::AddBinding(Binding binding) {
  if (!IsKnownEvent(binding.event)) throw AssetFormatError("bindings: unknown event \"" + binding.event + "\"");
  if (!UIOperations::Has(binding.component, binding.call))
    throw AssetFormatError("bindings: unknown operation \"" + binding.component + "." + binding.call + "\"");
  bindings_.push_back(std::move(binding));
}

SceneNode* EventBinding::Target(const Binding& binding) const {
  for (SceneNode* n = node(); n != nullptr; n = n->parent()) {
    if (binding.target.empty()) {
      if (UIOperations::FindComponent(*n, binding.component) != nullptr) return n;
    } else {
      // FindFromHere does its own climb, so a named target is settled in the loop's first turn.
      return FindFromHere(n, binding.target);
    }
  }
  return nullptr;
}

// The class implements every pointer interface compared below, so its type alone can't tell which
// events it wants; the bindings decide. An onClick binding doesn't count here, as it arrives
// through the Button's listeners.
bool EventBinding::HandlesPointerEvent(const std::type_info& handler) const {
  const char* event = nullptr;
  if (handler == typeid(IPointerDownHandler)) event = "pointerDown";
  else if (handler == typeid(IPointerUpHandler)) event = "pointerUp";
  else if (handler == typeid(IPointerClickHandler)) event = "pointerClick";
  else if (handler == typeid(IPointerEnterHandler)) event = "pointerEnter";
  else if (handler == typeid(IPointerExitHandler)) event = "pointerExit";
  else if (handler == typeid(IBeginDragHandler)) event = "beginDrag";
  else if (handler == typeid(IDragHandler)) event = "drag";
  else if (handler == typeid(IEndDragHandler)) event = "endDrag";
  if (event == nullptr) return false;
  for (const Binding& b : bindings_)
    if (b.event == event) return true;
  return false;
}

void EventBinding::Call(const Binding& binding, const EventArg& arg) {
  SceneNode* target = Target(binding);
  if (target == nullptr) {
    Log::Error("binding of " + name() + ": no target \"" + binding.target + "\" for " + binding.component + "." + binding.call);
    return;
  }
  UIOperations::Invoke(*target, binding.component, binding.call, arg);
}

void EventBinding::Fire(std::string_view event, const EventArg& arg) {
  // An operation may add bindings to this component, which could reallocate bindings_ in mid-loop.
  // The copy keeps the iteration valid, and additions count from the next event.
  const std::vector<Binding> bindings = bindings_;
  for (const Binding& binding : bindings)
    if (binding.event == event) Call(binding, arg);
}

void EventBinding::Awake() {
  // The listeners stay with the button, toggle or slider, so they hold a reference they can test
  // at each call rather than a bare this.
  const ObjectRef<EventBinding> self(this);
  bool click = false;
  bool change = false;
  // One listener per event is enough, because Fire() goes through all bindings: with two onClick
  // bindings, a listener for each would run four operations per click. An onClick or
  // onValueChanged binding added after Awake() fires only if its event already had one here.
  for (const Binding& b : bindings_) {
    click = click || b.event == "onClick";
    change = change || b.event == "onValueChanged";
  }
  if (click) {
    if (Button* button = GetComponent<Button>())
      button->onClick().AddListener([self] {
        if (EventBinding* alive = self.Get()) alive->Fire("onClick");
      });
    else Log::Error("binding of " + name() + ": onClick without a Button");
  }
  if (change) {
    // A Toggle wins over a Slider on the same node. The toggle sends a bool and the slider a
    // float, and an operation's parameter must be exactly that type: one taking an int logs a
    // mismatch on a slider.
    if (Toggle* toggle = GetComponent<Toggle>())
      toggle->onValueChanged().AddListener([self](bool value) {
        if (EventBinding* alive = self.Get()) alive->Fire("onValueChanged", value);
      });
    else if (Slider* slider = GetComponent<Slider>())
      slider->onValueChanged().AddListener([self](float value) {
        if (EventBinding* alive = self.Get()) alive->Fire("onValueChanged", value);
      });
    else Log::Error("binding of " + name() + ": onValueChanged without a Toggle or Slider");
  }
}

void RegisterEventBindingType() {
  ComponentTypes::Register<EventBinding>("EventBinding", [](EventBinding& binding, const AssetJson& p) {
    auto list = p.find("bindings");
    if (list == p.end()) return;
    if (!list->is_array()) throw AssetFormatError("bindings: expected an array");
    for (const AssetJson& entry : *list) {
      if (!entry.is_object()) throw AssetFormatError("bindings: every binding is an object");
      EventBinding::Binding b;
      ReadProperty(entry, "event", b.event);
      ReadProperty(entry, "target", b.target);
      ReadProperty(entry, "component", b.component);
      ReadProperty(entry, "call", b.call);
      binding.AddBinding(std::move(b));
    }
  });
}

}  // namespace platform
