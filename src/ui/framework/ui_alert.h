#pragma once
// Toasts: short lines that stack upward from a start point and end by themselves (refusals, a
// save's confirmation, rewards). Everything is reached through static calls, so a toast can be
// raised from anywhere with a text key, an optional icon and parameters. Lines come from a pool;
// at most maxShowCount show at once, and the oldest gives way to a new one.
//
// The template: "TextRoot" (the parent of shown lines), "StartPosition" (where a new line
// appears), "AlertText" (the inactive template of one line); properties maxShowCount, spacing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/items/goods_type.h"
#include "model/items/item_grade.h"
#include "platform/math_types.h"
#include "platform/object.h"
#include "ui/framework/ui_system_window.h"
#include "ui/hud/alert_text.h"

namespace Item {
class RewardItemData;
}
namespace ToastChannel {
class Route;
}

class UIAlert : public UI::UISystemWindow {
 public:
  UIAlert() = default;
  // A copy keeps the set-up; it makes its own pool and lines.
  UIAlert(const UIAlert& other);

  int32_t maxShowCount = 8;
  float spacing = 10.0f;

  static void Pop(const std::string& stringKey, bool playSound = false, const std::string& spriteName = "",
                  std::vector<std::string> param = {});
  static void Pop(GoodsType wealthType, const std::string& stringKey, bool playSound = false,
                  std::vector<std::string> param = {});
  static void PopText(const std::string& stringText, bool playSound = false);
  // Shows the key only when it was not shown in the last 10 s.
  static void PopWithRepeatCheck(const std::string& stringKey, bool playSound = false, const std::string& spriteName = "");
  static void NotEnoughPop(GoodsType wealthType, bool playSound = true);
  static void GetWhealthPop(GoodsType wealthType, int64_t count, bool playSound = false);
  static void GetItemPop(int32_t itemNo, int64_t itemCount);
  // count: the amount, none for a reward shown without one.
  static void GetRewardPop(const std::string& formatKey, ItemGrade grade, const std::string& nameKey,
                           std::optional<int64_t> count);
  static void GetRewardPop(const Item::RewardItemData& reward);

  // The route of the floors' toasts to these calls.
  static ToastChannel::Route* ToastRoute();

  // The alert that the static calls use; fetched from the window manager when missing or closed.
  static UIAlert* Instance();
  // "{0:#,###}": thousands separators, no decimals, empty for 0.
  static std::string FormatAmount(int64_t amount);

  // Shown lines, oldest first.
  const std::vector<AlertText*>& ActiveLines() const { return activeList; }
  AlertTextPool* Pool() const { return pool; }
  platform::Vector3 StartPosition() const;
  std::optional<platform::Vector3> PositionTerm() const { return positionTerm; }
  // Toasts that asked for the refusal sound; the sound manager is not part of the game yet.

  bool OnUpdate(float deltaTime) override;

 protected:
  void Awake() override;

 private:
  void InstancePop(const std::string& stringKey, bool playSound, const std::string& spriteName,
                   std::vector<std::string> param);
  void InstancePopText(const std::string& stringText, bool playSound);
  AlertText* TakeLine();
  void MoveOthersText(AlertText* newLine);
  static void PlayDenySound(bool playSound);

  platform::SceneNode* textRoot = nullptr;
  platform::SceneNode* startPosition = nullptr;
  platform::SceneNode* alertTextPrefab = nullptr;
  AlertTextPool* pool = nullptr;
  std::vector<AlertText*> activeList;
  std::vector<AlertText*> finishStack;
  std::optional<platform::Vector3> positionTerm;

  static platform::ObjectRef<UIAlert> instance;
};
