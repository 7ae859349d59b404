#pragma once
// One row of the titles page: the title's name, its equip and owned effects, and by its state the
// lock cover with the acquire button (not owned), or the equip and release buttons (owned).
//
// The template's parts (part/my_title_row.json): the root's Image is the frame (tinted by grade, the
// row's touch target); "Title", "Use", "Get", "HaveCondition" (labels); "Lock" (cover) with
// "Lock/Condition", "Lock/BtnEnable", "Lock/New", "Lock/EnableGet"; "BtnRelease", "BtnEquip",
// "Equip" (the worn mark). The buttons are bound to OnBtnEnable, OnBtnEquip and OnBtnRelease.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/object_pool.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "ui/framework/i_infinity_scroll_item.h"

namespace platform {
class Button;
class Image;
class Label;
class SceneNode;
}  // namespace platform
class PlayerTitleData;
struct ListItemMyTitleContext;

class ListItemMyTitle : public platform::Component,
                        public UI::IInfinityScrollItem<ListItemMyTitle, ListItemMyTitleContext>,
                        public IPoolItem {
 public:
  static constexpr const char* ClassName = "ListItemMyTitle";
  // Seconds after a redraw before the row answers touches again.
  static constexpr float ACTION_GUARD_SECONDS = 0.5f;

  enum class EventType : int32_t { None = 0, Equip = 1, Get = 2 };
  using Callback = std::function<void(EventType, ListItemMyTitle*)>;
  using Context = ListItemMyTitleContext;

  ListItemMyTitle() = default;
  ListItemMyTitle(const ListItemMyTitle& other) : platform::Component(other) {}

  void OnCreat() override {}
  void OnPop() override {}
  void OnPush() override {}
  void OnPoolDestroy() override {}
  void Refresh(const Context& context) override;
  void SetOnClick(std::function<void(ListItemMyTitle*)> onClick) override { (void)onClick; }
  void OnClick() override {}

  void Refresh(const PlayerTitleData* row, Callback callback);
  // Redraws the state and schedules the end of the touch guard.
  void Refresh();
  void FinishBtnAction() { btnAction = false; }
  void SetTitle();
  void SetEquipEffect();
  void SetHaveEffect();
  void SetLock();
  void OnBtnEnable();
  void OnBtnEquip();
  void OnBtnRelease();

  const PlayerTitleData* Data() const { return playerTitleData; }
  bool BtnAction() const { return btnAction; }

  platform::Image* imgFrame = nullptr;
  platform::Label* txtTitle = nullptr;
  platform::Label* txtUse = nullptr;
  platform::Label* txtGet = nullptr;
  platform::SceneNode* objLock = nullptr;
  platform::Button* btnEnable = nullptr;
  platform::SceneNode* objImgNew = nullptr;
  platform::Label* txtUnlockConditionInLockFrame = nullptr;
  platform::Label* txtUnlockConditionInHaveFrame = nullptr;
  platform::Image* imgEnableGet = nullptr;
  platform::Button* btnRelease = nullptr;
  platform::Button* btnEquip = nullptr;
  platform::SceneNode* objEquip = nullptr;

 protected:
  void Awake() override;

 private:
  std::string NameText() const;
  platform::Routine FinishLater();
  // The save after an equip or a release answered: the page hears it, the row redraws, the toast.
  void OnEquipSaved(const std::string& toast);

  const PlayerTitleData* playerTitleData = nullptr;
  Callback callback;
  bool btnAction = false;
  platform::RoutineHandle finishRoutine;
};

// A row's title and the page's event callback.
struct ListItemMyTitleContext {
  ListItemMyTitleContext() = default;
  ListItemMyTitleContext(const PlayerTitleData* d, ListItemMyTitle::Callback c) : data(d), callback(std::move(c)) {}

  const PlayerTitleData* data = nullptr;
  ListItemMyTitle::Callback callback;
};
