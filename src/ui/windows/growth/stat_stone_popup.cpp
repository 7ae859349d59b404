/*
 * Runs a tabbed window in which tabs and pages are matched by position. Awake gathers the
 * template's parts, and OnCreate relies on them to attach the tab listeners and subscribe to
 * wealth and item changes. A tab switch goes through onTab to SetPage, which hides the old page
 * and refreshes the new one. The results of the pages' Hide calls collect in isStatChnage, which
 * OnClose turns into a single stat recomputation.
 */
#include "ui/windows/growth/stat_stone_popup.h"

#include <string>

#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "core/game_context.h"
#include "model/items/goods_type.h"
#include "core/string_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_type.h"
#include "model/player/hero_data.h"
#include "model/player/wealth.h"
#include "model/stats/character_runtime_stat.h"
#include "net/contents_type.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/open_next_frame.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_tool_tip.h"
#include "ui/hud/new_mark_type.h"
#include "ui/windows/growth/page_stat_stone.h"

void StatStonePopup::Show() {
  if (isLoading || !UI::UIManager::HasInstance()) return;
  if (NetworkManager::ContentLock(ContentsType::StatStone)) {
    UIAlert::Pop("content_lock_txt");
    return;
  }
  GameScene* scene = GameContext::CurrentGameScene();
  if (scene == nullptr) return;
  // Set before the routine starts, so another Show in the meantime stops at the first check;
  // ResetLoading is what clears it.
  isLoading = true;
  UI::UIManager::Instance()->StartRoutine(UI::OpenNextFrame<StatStonePopup>(platform::ObjectRef<GameScene>(scene)));
}

void StatStonePopup::Awake() {
  UI::UIWindow::Awake();
  if (platform::SceneNode* tabs = UI::FindNode(node(), "Popup/Tabs")) {
    platform::ToggleGroup* group = tabs->GetComponent<platform::ToggleGroup>();
    // Children without a Toggle are skipped, so a tab's index counts toggles, not children. It
    // must match the page's index in listPage and the StatStonePageType value.
    for (size_t i = 0; i < tabs->childCount(); ++i)
      if (platform::Toggle* tab = tabs->GetChild(i)->GetComponent<platform::Toggle>()) {
        if (group != nullptr) tab->SetGroup(group);
        listToggle.push_back(tab);
      }
  }
  if (platform::SceneNode* pages = UI::FindNode(node(), "Popup/Pages"))
    for (size_t i = 0; i < pages->childCount(); ++i)
      if (PageStatStone* page = pages->GetChild(i)->GetComponent<PageStatStone>()) listPage.push_back(page);
  txtStonePieceCount = UI::FindPart<platform::Label>(node(), "Popup/PieceCounter/TxtCount");
  imgFrameTooltip = UI::FindPart<platform::Image>(node(), "Popup/PieceCounter");
}

void StatStonePopup::OnCreate(GameScene* scene) {
  UI::UIWindow::OnCreate(scene);
  // The listeners capture an ObjectRef instead of this and do nothing once Get() returns null, so
  // a late event cannot reach a destroyed window.
  const platform::ObjectRef<StatStonePopup> self(this);
  for (platform::Toggle* tab : listToggle)
    tab->onValueChanged().AddListener([self](bool isOn) {
      if (StatStonePopup* window = self.Get()) window->onTab(isOn);
    });
  // Only the current page shows.
  for (PageStatStone* page : listPage)
    if (page->objPage != nullptr) page->objPage->SetActive(false);
  if (!UI::UIManager::HasInstance()) return;
  UI::UIManager* manager = UI::UIManager::Instance();
  channels_.ListenTo<WealthChangeData>(node(), manager->onChangeWealth, "UpdateUiWealthExpansion",
                                       [self](WealthChangeData change) {
                                         if (StatStonePopup* window = self.Get())
                                           window->UpdateUiWealthExpansion(change);
                                       });
  channels_.ListenTo<std::vector<int>>(node(), manager->onChangeItem, "OnChangeItems", [self](std::vector<int> nos) {
    if (StatStonePopup* window = self.Get()) window->OnChangeItems(nos);
  });
}

// None is -1 and fails the lower bound, and a page the template lacks fails the upper one. With
// two pages in the list, Shop (3) gives null, so callers check the result.
PageStatStone* StatStonePopup::Page(StatStonePageType page) const {
  const int index = static_cast<int>(page);
  return index >= 0 && index < static_cast<int>(listPage.size()) ? listPage[static_cast<size_t>(index)] : nullptr;
}

void StatStonePopup::Refresh() {
  // Show tests the lock as well, but the window opens later than that call and can be reused, so
  // it is tested again before any page is initialised.
  if (NetworkManager::ContentLock(ContentsType::StatStone)) {
    UIAlert::Pop("content_lock_txt");
    Close();
    return;
  }
  isStatChnage = false;
  UI::UIWindow::Refresh();
  for (PageStatStone* page : listPage) page->init();
  const HeroData* hero = GameContext::GetCurrentHeroData();
  SetStonePieceCount(hero != nullptr ? hero->wealth.Get(GoodsType::StonePiece) : 0);
  // With another tab on, switching the first one on raises its listener, and onTab calls
  // SetPage(0). With the first already on, nothing would fire, so SetPage is called directly
  // below. Running both paths would refresh the page twice.
  if (!listToggle.empty() && GetEnableIndex() != 0) {
    listToggle.front()->SetIsOn(true);
    return;
  }
  SetPage(0);
}

void StatStonePopup::SetPage(int page) {
  const auto next = static_cast<StatStonePageType>(page);
  // Hide runs only on a real change of page. Going from LevelUp (1) to Wear (0) hides LevelUp
  // first and keeps a true result in the flag; choosing Wear while it is current only refreshes
  // it.
  if (currentPage != StatStonePageType::None && next != currentPage)
    if (PageStatStone* shown = Page(currentPage); shown != nullptr && shown->Hide()) isStatChnage = true;
  currentPage = next;
  if (PageStatStone* target = Page(currentPage)) target->Refresh();
}

void StatStonePopup::onTab(bool isOn) {
  // A switch can notify both the tab going off and the one coming on; acting on the latter alone
  // gives one SetPage per switch.
  if (!isOn) return;
  SetPage(GetEnableIndex());
}

int StatStonePopup::GetEnableIndex() const {
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->isOn()) return static_cast<int>(i);
  // Zero also stands for "no tab on", so the result can be used as a page index but does not prove
  // that the first tab is on.
  return 0;
}

void StatStonePopup::SetStonePieceCount(int64_t count) {
  if (txtStonePieceCount != nullptr)
    txtStonePieceCount->SetText(StringManager::Instance()->GetDigitStringWithUnit(count, 1));
}

void StatStonePopup::UpdateUiWealthExpansion(WealthChangeData change) {
  if (change.wealthType != GoodsType::StonePiece) return;
  // The notice carries the remaining total, so it replaces the shown count and nothing is added up
  // here.
  SetStonePieceCount(change.remainCount);
}

void StatStonePopup::ShowStonePieceCountToolTip() {
  StringManager* texts = StringManager::Instance();
  const std::string title = "[" + texts->GetText(Wealth::GetWealthTypeString(GoodsType::StonePiece)) + "]\n";
  const HeroData* hero = GameContext::GetCurrentHeroData();
  // The balance is read afresh and shown in full with commas, unlike the counter's shortened form.
  // Without a hero it is 0.
  const int64_t count = hero != nullptr ? hero->wealth.Get(GoodsType::StonePiece) : 0;
  UIToolTip::Pop(title, texts->GetDigtStringWithComma(count),
                 imgFrameTooltip != nullptr ? imgFrameTooltip->node() : node());
}

void StatStonePopup::OnChangeItems(const std::vector<int>& itemNos) {
  // Other pages miss this notice, but SetPage refreshes them when they are next shown.
  if (PageStatStone* page = Page(currentPage)) page->OnChangeItems(itemNos);
}

void StatStonePopup::OnClose() {
  UI::UIWindow::OnClose();
  // SetPage has collected the results of pages left earlier; the page still showing is hidden
  // here, before the flag is tested, or its change would be lost.
  if (PageStatStone* page = Page(currentPage); page != nullptr && page->Hide()) isStatChnage = true;
  if (isStatChnage) {
    isStatChnage = false;
    if (Hero* character = CharacterManager::MyCharacter.Get()) {
      const CharacterRuntimeStat* stat = character->RuntimeStat();
      // Combat is compared as a whole number before and after the recomputation, and a save is
      // queued only if it differs. Without a stat object beforehand the old value is 0, so any
      // non-zero result queues one.
      const int64_t before = stat != nullptr ? static_cast<int64_t>(stat->Combat) : 0;
      character->RefreshByStatChange();
      stat = character->RuntimeStat();
      if (stat != nullptr && static_cast<int64_t>(stat->Combat) != before)
        NetworkManager::Instance()->AddSaveDataType({UserSheetType::combatPower});
    }
  }
  const HeroData* hero = GameContext::GetCurrentHeroData();
  // Sent on every close, whether or not the stats changed; without a hero the flag sent is false.
  UI::UIManager::SendEventNewMark(NewMarkType::TopStone,
                                  hero != nullptr && hero->inventory.HasNewItemTypes(ItemType::Stone));
}
