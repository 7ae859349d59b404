#pragma once
// The anvil that hammers while an upgrade is being saved. It strokes again and again until the
// save has answered (OnResult), then finishes at the end of the current stroke, hides the anvil
// and calls back once. It cannot be closed before it has finished.
//
// The template's parts: "skeleton" (a SkeletonGraphic). Template fields of the window: "tryAnimation"
// (the hammering clip) and "skeletonData" (the address of the anvil's skeleton data, loaded when the
// graphic has none).
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/animation/skeleton_graphic.h"
#include "ui/framework/ui_window.h"

class ItemUpgradeFx : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "ItemUpgradeFx";
  static constexpr const char* SFX_START_SOUND = "anvil_start";
  static constexpr const char* SFX_ANVIL_HIT_1 = "anvil_side_hit_plus_1";
  static constexpr const char* SFX_ANVIL_HIT_2 = "anvil_side_hit_plus_2";
  static constexpr const char* SFX_ANVIL_HIT_3 = "anvil_side_hit_plus_3";

  ItemUpgradeFx();
  ItemUpgradeFx(const ItemUpgradeFx& other);
  ~ItemUpgradeFx() override;

  void Refresh() override;
  using UI::UIWindow::Refresh;
  void OnClose() override;
  void OnClickClose() override;

  // The save has answered: finish after the current stroke, then call onComplete.
  void OnResult(std::function<void()> onComplete);
  void OnTryAnimationComplete(platform::TrackEntry* entry);
  void OnAnimationEvent(platform::TrackEntry* entry, const platform::SkeletonEvent& event);

  bool IsFinish() const { return isFinish; }
  const std::unordered_map<std::string, std::string>& EventToSoundTable() const { return eventToSoundTable; }

  platform::SkeletonGraphic* skeleton = nullptr;
  std::string tryAnimation;
  std::string skeletonData;

 protected:
  void Awake() override;

 private:
  void StartStrokes();
  void AttachHandlers();
  void DetachHandlers();

  std::unordered_map<std::string, std::string> eventToSoundTable;
  std::function<void()> onComplete;
  bool isSaveComplete = false;
  bool isFinish = false;
};
