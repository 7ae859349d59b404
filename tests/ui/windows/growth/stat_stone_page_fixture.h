#pragma once
// The stat-stone window on the town map, opened with the hero's stones set by the case, for the
// level-up and decompose pages: tabs, stone cells and buttons pressed as the player presses them.
// Rows of the loaded sample tables that a case changes are put back at its end.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "model/items/item_grade.h"
#include "ui/windows/growth/stat_stone_page_type.h"

class HeroData;
class StatStonePopup;
class PageStatStone;
class UIItemStone;
namespace Item {
class ItemData;
}
namespace platform {
class SceneNode;
}
namespace ZELRA::Data {
class StoneUpgradeInfo;
}

namespace stat_stone_test {

// P stones of grade Rare, Unique and Legend; an S stone of grade Rare.
constexpr int32_t kPRare = 80004, kPUnique = 80005, kPLegend = 80006, kSRare = 80104;

class StatStonePageTest : public battle_scene_test::BattleSceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  HeroData* Hero_() const;
  Item::ItemData* Stone(int32_t no) const;
  // A stone held with that count, level and step (added when missing).
  Item::ItemData* Give(int32_t no, int32_t count, int32_t level = 0, int32_t upgrade = 0, int32_t failCount = 0);
  void ClearSaveMarks();

  template <class W>
  static W* Shown();
  // The window through its Show, on the page of that tab.
  StatStonePopup* OpenOn(StatStonePageType page);
  void CloseWindow(StatStonePopup* window);
  // Taps the tab of the stone's sub-type, then the stone's cell; false when it is not listed.
  bool TapStone(PageStatStone* page, int32_t no);
  // Clicks a button by its path below the node; false when it is hidden or refused the click.
  static bool Press(platform::SceneNode* root, const std::string& path);
  // Frames until the predicate holds (at most 60).
  void WaitFor(const std::function<bool()>& done);
  // The stored game logs of that title beyond the first `before`, after waiting for `expected` more logs.
  std::vector<nlohmann::ordered_json> LogsTitled(const std::string& title, size_t before, size_t expected);
  static std::vector<std::string> Record(const nlohmann::ordered_json& body, size_t index);

  // Puts a changed copy of a loaded row in place for the case; restored at TearDown.
  void ChangeUpgradeRow(int32_t step, const std::function<void(ZELRA::Data::StoneUpgradeInfo&)>& edit);
  // Removes a grade's entry from the stone decompose constant for the case; restored at TearDown.
  void DropStonePieceGrade(ItemGrade grade);

  std::vector<std::function<void()>> restore_;
};

template <class W>
W* StatStonePageTest::Shown() {
  W* window = UI::UIManager::Instance()->GetActiveWidget<W>();
  return window != nullptr && window->IsActive() ? window : nullptr;
}

}  // namespace stat_stone_test
