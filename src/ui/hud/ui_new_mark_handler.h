#pragma once
// The red-dot badge of a button: follows one mark type on the new-mark channel and shows its badge
// object while that mark is new.
#include <optional>
#include <string>

#include "core/game_event.h"
#include "platform/object.h"
#include "platform/vector_int.h"
#include "ui/hud/new_mark_type.h"

namespace platform {
class SceneNode;
}

class UINewMarkHandler : public GameEventListener<platform::Vector2Int> {
 public:
  // A mark type is menu | main << 3 | sub << 7.
  static constexpr int MENU_TYPE_MASK = new_mark::MENU_TYPE_MASK;
  static constexpr int MAIN_TYPE_CARRY = new_mark::MAIN_TYPE_CARRY;
  static constexpr int MAIN_TYPE_MASK = new_mark::MAIN_TYPE_MASK;
  static constexpr int SUB_TYPE_CARRY = new_mark::SUB_TYPE_CARRY;
  static constexpr int SUB_TYPE_MASK = new_mark::SUB_TYPE_MASK;

  using MenuType = NewMarkMenuType;
  using MainType = NewMarkMainType;
  using SubType = NewMarkSubType;
  using Type = NewMarkType;

  static MenuType GetMeuType(Type type) { return new_mark::MenuTypeOf(type); }
  static MainType GetMainType(Type type) { return new_mark::MainTypeOf(type); }
  static SubType GetSubType(Type type) { return new_mark::SubTypeOf(type); }
  static Type GetType(MenuType menuType, MainType mainType, SubType subType) {
    return new_mark::Compose(menuType, mainType, subType);
  }
  // The member name of a mark type, or its number for a value that names none.
  static std::string TypeName(Type type);

  UINewMarkHandler() = default;
  // A copy binds its own response when it wakes, not the original's.
  UINewMarkHandler(const UINewMarkHandler& other);

  // The mark type followed and the badge object; both set in the template.
  Type type = Type::None;
  platform::ObjectRef<platform::SceneNode> newObj;

  // From a template: the badge object's path under the handler's node, found when first loaded.
  std::string newObjPath;

  // Follows another mark type and shows the badge when that mark is new.
  void RefreshType(Type newType);
  // The channel raised (mark type, 1 when new else 0).
  void OnNewEvent(platform::Vector2Int e);
  // The badge object is showing.
  bool enable_badge() const;
  // The channel reports the followed mark as new, whether or not the handler is switched on.
  bool IsMarkNew() const { return type != Type::None && IsNewOnChannel(type); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsNewOnChannel(Type markType) const;
  void ShowBadge(bool show);

  std::optional<size_t> boundResponse_;
};
