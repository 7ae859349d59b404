/*
 * Switches between summon pages by tab and passes wealth changes to the page on show. Awake
 * gathers tabs and pages, and OnCreate pairs them by position, so the order of both lists matters.
 * Tab changes go through OnTabPage to OnSelectPage, which closes the old page and refreshes the
 * new one. Refresh uses the same path to redraw the current page.
 */
#include "ui/windows/shop/summon_window.h"

#include <string>
#include <vector>

#include "core/game_event_channels.h"
#include "model/player/user_data.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "resources/resource_manager.h"
#include "sound/sound_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/shop/summon_page.h"

namespace {

// Runs on the resource manager's object, so the load finishes even when the window is parked.
platform::Routine PreloadSounds() {
  std::vector<std::string> addresses;
  addresses.reserve(std::size(SummonWindow::PRELOAD_SOUNDS));
  for (const char* name : SummonWindow::PRELOAD_SOUNDS) addresses.push_back(SoundManager::GetSFXAddress(name));
  if (!ResourceManager::HasInstance()) co_return;
  // The address list is moved into the load, so it must not be used after this.
  platform::Routine load = ResourceManager::Instance()->LoadSounds(std::move(addresses));
  co_await std::move(load);
}

}  // namespace

void SummonWindow::Awake() {
  UI::Battle::BottomWindow::Awake();
  if (platform::SceneNode* tabs = UI::FindNode(node(), "Tabs")) {
    for (size_t i = 0; i < tabs->childCount(); ++i)
      if (auto* toggle = tabs->GetChild(i)->GetComponent<platform::Toggle>()) pageToggles.push_back(toggle);
    // The tabs form the group of their parent, when it has one.
    if (auto* group = tabs->GetComponent<platform::ToggleGroup>())
      for (platform::Toggle* toggle : pageToggles) toggle->SetGroup(group);
  }
  // OnSelectPage uses the PageType value as an index into this list, so pages must be added in the
  // order of that enum.
  pages.clear();
  if (auto* equipment = UI::FindPart<SummonPageEquipment>(node(), "PageEquipment")) pages.push_back(equipment);
  if (auto* stone = UI::FindPart<SummonPageStone>(node(), "PageStone")) pages.push_back(stone);
}

void SummonWindow::OnCreate(GameScene* scene) {
  UI::Battle::BottomWindow::OnCreate(scene);
  // All tabs are hidden first and shown again only where a page exists: with three tabs and two
  // pages, the third stays hidden. A page without a tab is still created.
  for (platform::Toggle* toggle : pageToggles) toggle->node()->SetActive(false);
  UserData* user = SceneUserData();
  HeroData* hero = user != nullptr ? user->CurrentHero() : nullptr;
  toggleList.clear();
  for (size_t i = 0; i < pages.size(); ++i) {
    pages[i]->OnCreate(this, hero, static_cast<int>(i));
    if (i >= pageToggles.size()) continue;
    pageToggles[i]->node()->SetActive(true);
    toggleList.push_back(pageToggles[i]);
  }
  if (UI::UIManager::HasInstance())
    if (GameEventWealthChange* channel = UI::UIManager::Instance()->onChangeWealth) {
      const platform::ObjectRef<SummonWindow> self(this);
      channels_.ListenTo<WealthChangeData>(node(), channel, "onChangeWealth", [self](WealthChangeData change) {
        if (SummonWindow* window = self.Get()) window->OnWealthChange(change);
      });
    }
  if (ResourceManager::HasInstance()) ResourceManager::Instance()->StartRoutine(PreloadSounds());
  // Comes last, so that every page has been created before a tab change can select one.
  if (!toggleList.empty()) toggleList.front()->SetIsOn(true);
}

void SummonWindow::OnTabPage(bool isOn) {
  // Switching tabs can report both the one going off and the one going on; only the latter selects
  // a page.
  if (!isOn) return;
  for (size_t i = 0; i < toggleList.size(); ++i) {
    if (toggleList[i]->isOn()) {
      OnSelectPage(static_cast<PageType>(i));
      return;
    }
  }
  OnSelectPage(PageType::Equipment);
}

void SummonWindow::OnSelectPage(PageType type) {
  // Selecting the page already on show does nothing, which avoids closing and redrawing it.
  if (currentPage != nullptr && currentPageType != PageType::None && currentPageType == type) return;
  const auto index = static_cast<size_t>(type);
  if (index >= pages.size()) return;
  if (currentPage != nullptr) currentPage->Close();
  currentPageType = type;
  currentPage = pages[index];
  currentPage->Refresh();
}

void SummonWindow::Refresh() {
  UI::Battle::BottomWindow::Refresh();
  if (UserData* user = SceneUserData())
    for (SummonPage* page : pages) page->SetHeroData(user->CurrentHero());
  const PageType shown = currentPageType;
  // Clearing the type gets past the early return in OnSelectPage, so the same page is closed and
  // refreshed with the new hero data. The first time, nothing has been shown and Equipment is
  // chosen.
  currentPageType = PageType::None;
  OnSelectPage(shown == PageType::None ? PageType::Equipment : shown);
}

void SummonWindow::OnWealthChange(const WealthChangeData& data) {
  if (currentPage != nullptr) currentPage->OnWealthChange(data);
}
