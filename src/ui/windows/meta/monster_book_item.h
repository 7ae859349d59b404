#pragma once
// One entry slot of the monster book: the monster's picture, level and name, its kills against
// the goal with a bar, the bonus it grants, and one of three exclusive state groups (complete,
// collectable, travel) with their buttons.
//
// The template's parts (part/monster_book_item.json): "thumbnail" (Image with a Button bound to
// OnClickThumnail), "levelLabel", "nameLabel", "progressLabel", "killCountLabel", "haveEffectLabel"
// (labels), "ProgressBar/Fill" (the bar's rectangle), "completeGroup", "collectableGroup" and
// "quickmoveGroup" (ToggleObjects of one group) with their buttons "BtnCompleteReward",
// "BtnCollect" and "BtnQuickMove".
#include <cstdint>
#include <functional>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/math_types.h"

class HeroMonsterBookData;
class MonsterBookInfo;
namespace platform {
class Image;
class Label;
class RectTransform;
}  // namespace platform
namespace UI {
class ToggleObject;
}

class MonsterBookItem : public platform::Component {
 public:
  static constexpr const char* ClassName = "MonsterBookItem";
  static constexpr platform::Color ENABLE_HAVE_EFFECT_COLOR{0.96f, 0.84f, 0.61f, 1.0f};
  static constexpr platform::Color DISABLE_HAVE_EFFECT_COLOR{0.7f, 0.7f, 0.7f, 1.0f};

  using Callback = std::function<void(MonsterBookItem*)>;

  MonsterBookItem() = default;
  MonsterBookItem(const MonsterBookItem& other) : platform::Component(other) {}

  // The record's row, kills and completion; a record without a row changes nothing.
  void Refresh(const HeroMonsterBookData& data);
  void Refresh(const MonsterBookInfo& row, int32_t killCount, bool isComplete);
  void SetOnClick(Callback onClickQuickMove, Callback onClickCollectComplete, Callback onClickDetail);

  void OnClickQuickMove();
  void OnClickCollectComplete();
  void OnClickCompleteReward();
  void OnClickThumnail();

  const MonsterBookInfo* Data = nullptr;

  platform::Image* thumbnail = nullptr;
  platform::Label* levelLabel = nullptr;
  platform::Label* nameLabel = nullptr;
  platform::Label* progressLabel = nullptr;
  platform::Label* killCountLabel = nullptr;
  platform::RectTransform* rtProgressBar = nullptr;
  platform::Label* haveEffectLabel = nullptr;
  UI::ToggleObject* completeGroup = nullptr;
  UI::ToggleObject* collectableGroup = nullptr;
  UI::ToggleObject* quickmoveGroup = nullptr;

  // The bar's full size, taken when the slot first loads.
  platform::Vector2 OrgProgressSize() const { return orgProgressSize; }

 protected:
  void Awake() override;

 private:
  platform::Vector2 orgProgressSize;
  Callback onClickQuickMove;
  Callback onClickCollectComplete;
  Callback onClickDetail;
};
