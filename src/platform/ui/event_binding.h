#pragma once
// Template-side wiring of UI events to code: a component type registers its operations by name, and
// an EventBinding on a template node binds an event of that node (a button's click, a toggle's or
// slider's value change, or a pointer event on the node) to a named operation of a component found
// by path. A template naming an unknown event or operation fails to load, naming it.
//
// Template form:
//   {"type": "EventBinding", "bindings": [
//     {"event": "pointerDown", "component": "UIButtonPress", "call": "OnPointerDown", "target": "Path"}]}
// Events: "onClick", "onValueChanged", "pointerDown", "pointerUp", "pointerClick", "pointerEnter",
// "pointerExit", "beginDrag", "drag", "endDrag". The target path is looked up from the binding's node,
// then from each node above it, the first match winning; no path is the binding's node and the
// nodes above it.
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/scene_node.h"
#include "platform/ui/pointer_events.h"

namespace platform {

// The node at `path` below `from` or, failing that, below the nearest node above it that has one;
// an empty path is `from` itself. nullptr when none has it.
SceneNode* FindFromHere(const SceneNode* from, std::string_view path);

// What an event hands to its operation.
using EventArg = std::variant<std::monostate, bool, int, float, Vector2>;

class UIOperations {
 public:
  using Operation = std::function<void(Component&, const EventArg&)>;
  using Finder = std::function<Component*(const SceneNode&)>;

  // An operation without an argument serves any event; one with an argument serves events that
  // carry that type.
  template <class T>
  static void Register(const std::string& typeName, const std::string& name, void (T::*fn)()) {
    Add<T>(typeName, name, [fn](Component& c, const EventArg&) { (static_cast<T&>(c).*fn)(); });
  }
  template <class T, class A>
    requires(std::same_as<A, bool> || std::same_as<A, int> || std::same_as<A, float> || std::same_as<A, Vector2>)
  static void Register(const std::string& typeName, const std::string& name, void (T::*fn)(A)) {
    Add<T>(typeName, name, [fn, typeName, name](Component& c, const EventArg& arg) {
      if (const A* value = std::get_if<A>(&arg)) (static_cast<T&>(c).*fn)(*value);
      else Mismatch(typeName, name);
    });
  }

  static bool Has(std::string_view typeName, std::string_view name);
  // Calls the operation on the first component of the type on `node`; false (logged) when it has none.
  static bool Invoke(const SceneNode& node, std::string_view typeName, std::string_view name, const EventArg& arg);
  static Component* FindComponent(const SceneNode& node, std::string_view typeName);

 private:
  template <class T>
  static void Add(const std::string& typeName, const std::string& name, Operation op) {
    AddOperation(typeName, name, std::move(op), [](const SceneNode& n) -> Component* { return n.GetComponent<T>(); });
  }
  static void AddOperation(const std::string& typeName, const std::string& name, Operation op, Finder finder);
  static void Mismatch(const std::string& typeName, const std::string& name);
};

class EventBinding : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public ISelectiveHandler {
 public:
  struct Binding {
    std::string event;
    std::string target;
    std::string component;
    std::string call;
  };

  // Throws AssetFormatError for an unknown event or operation.
  void AddBinding(Binding binding);
  const std::vector<Binding>& bindings() const { return bindings_; }

  // Only the pointer events it has bindings for.
  bool HandlesPointerEvent(const std::type_info& handler) const override;

  void OnPointerDown(const PointerEventData& eventData) override { Fire("pointerDown"); (void)eventData; }
  void OnPointerUp(const PointerEventData& eventData) override { Fire("pointerUp"); (void)eventData; }
  void OnPointerClick(const PointerEventData& eventData) override { Fire("pointerClick"); (void)eventData; }
  void OnPointerEnter(const PointerEventData& eventData) override { Fire("pointerEnter"); (void)eventData; }
  void OnPointerExit(const PointerEventData& eventData) override { Fire("pointerExit"); (void)eventData; }
  void OnBeginDrag(const PointerEventData& eventData) override { Fire("beginDrag"); (void)eventData; }
  void OnDrag(const PointerEventData& eventData) override { Fire("drag"); (void)eventData; }
  void OnEndDrag(const PointerEventData& eventData) override { Fire("endDrag"); (void)eventData; }

 protected:
  // The node's button, toggle and slider listeners are added here, on the live copy.
  void Awake() override;

 private:
  // Calls the operations bound to a pointer event.
  void Fire(std::string_view event, const EventArg& arg = {});
  void Call(const Binding& binding, const EventArg& arg);
  SceneNode* Target(const Binding& binding) const;

  std::vector<Binding> bindings_;
};

// Registers "EventBinding" for templates.
void RegisterEventBindingType();

}  // namespace platform
