#pragma once
// A developer overlay that prints a character's final stats, combat power and, when asked, its
// running buffs as text lines over the game screen. It changes nothing. The player's hero, when
// there is one, is always its target.
#include <vector>

#include "model/items/item_option.h"
#include "model/stats/stat_type.h"
#include "platform/math_types.h"
#include "platform/object.h"
#include "platform/overlay.h"

class Character;

class StatGUI : public platform::OverlayDrawer {
 public:
  enum class ShowType : int32_t {
    // Every stat code.
    All = 0,
    // The stats set in the target's final store.
    Setting = 1,
    // customDisplayList.
    Custom = 2,
  };

  platform::ObjectRef<Character> target;
  ShowType showType = ShowType::All;
  // Also list the running buffs with their stat bonuses.
  bool showBuff = false;
  std::vector<StatType> customDisplayList;
  float height = 40.0f;
  platform::Vector2 offset{20.0f, 600.0f};
  platform::OverlayStyle style;
  // Every StatType member but Max, None included.
  std::vector<StatType> allStatList;
  // The screen width, taken when enabled.
  float width = 0.0f;

  void Awake() override;
  void OnEnable() override;
  void OnOverlay(platform::Overlay& overlay) override;

 private:
  void TakePlayersHero();
  // The buff lines below the stat line at `line`; `line` ends on the last one drawn.
  void DrawBuffs(platform::Overlay& overlay, const Character& shown, platform::Rect& line);

  std::vector<StatType> displayList;
  std::vector<ItemOption> bonusOptions;
  std::vector<float> bonusValues;
};

template <class = void>
constexpr auto DescribeEnum(StatGUI::ShowType) {
  using enum StatGUI::ShowType;
  return platform::MakeEnumTable<StatGUI::ShowType>("ShowType", {{"All", All}, {"Setting", Setting}, {"Custom", Custom}});
}
