#pragma once
// One level of a mode lobby's level list: its level text and the selection, clear and lock marks.
// Pooled, and the item of the level lists.
//
// The template's parts (part/mode_map_button.json): "levelLabel" (Label), "selectObj", "clearObj",
// "lockObj", "lockObj2" (nodes); a Button on the button's own node, bound to OnClick.
#include <functional>
#include <string>

#include "core/object_pool.h"
#include "platform/color.h"
#include "platform/component.h"
#include "ui/framework/i_infinity_scroll_item.h"

class MapInfo;
namespace platform {
class Label;
class SceneNode;
}  // namespace platform

class ModeMapButton : public platform::Component,
                      public IPoolItem,
                      public UI::IInfinityScrollItem<ModeMapButton, const MapInfo*> {
 public:
  static constexpr const char* ClassName = "ModeMapButton";
  static constexpr platform::Color STEP_CLEAR_TEXT_COLOR{1.0f, 0.82f, 0.76f, 1.0f};
  static constexpr platform::Color STEP_NORMAL_TEXT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};

  ModeMapButton() = default;
  ModeMapButton(const ModeMapButton& other) : platform::Component(other) {}

  void OnCreat() override {}
  void OnPop() override {}
  void OnPush() override;
  void OnPoolDestroy() override;

  void Refresh(const MapInfo* const& map) override;
  // Keeps the callback (an empty one clears it).
  void SetOnClick(std::function<void(ModeMapButton*)> callback) override { onClick = std::move(callback); }
  void OnClick() override;

  // The label of a level: its number.
  virtual std::string GetLevelString(const MapInfo& map) const;

  void RefreshCondition(bool isSelect, bool isClear, bool isLock);

  // The row shown, or null.
  const MapInfo* Data = nullptr;

  platform::Label* levelLabel = nullptr;
  platform::SceneNode* selectObj = nullptr;
  platform::SceneNode* clearObj = nullptr;
  platform::SceneNode* lockObj = nullptr;
  platform::SceneNode* lockObj2 = nullptr;
  std::function<void(ModeMapButton*)> onClick;

 protected:
  void Awake() override;
};

class ModeMapButtonPool : public ComponentPool<ModeMapButton> {};
