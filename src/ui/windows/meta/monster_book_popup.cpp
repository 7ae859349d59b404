/*
 * Runs the monster book window: it finds the template parts, wires their clicks, settles on a
 * difficulty and chapter, and fills the entry slots. The static chapter number and the current
 * chapter row steer what is drawn; a toggle or chapter tap changes them, and the slots are redrawn
 * from that row and the hero's kill records. Completing an entry changes the hero's data at once
 * and raises a dirty flag. Closing and quick travel pass through DirtyCheck, which turns that flag
 * into parts marked for saving. Awake has to come before OnCreate, and OnCreate before Refresh,
 * since each uses what the previous one collected.
 */
#include "ui/windows/meta/monster_book_popup.h"

#include <algorithm>
#include <string>

#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/world/field_map_info.h"
#include "battle/world/field_map_table.h"
#include "core/game_context.h"
#include "core/string_manager.h"
#include "data/field_monster_info.h"
#include "data/monster_book_table.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "net/contents_type.h"
#include "net/log_define.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/open_next_frame.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/i_battle_scene.h"
#include "ui/windows/meta/monster_book_chapter_item.h"
#include "ui/windows/meta/monster_book_chapter_list.h"
#include "ui/windows/meta/monster_book_item.h"
#include "ui/windows/meta/monster_info_popup.h"

namespace {

// Null without a table manager; the callers then treat the book as having no chapters.
const MonsterBookTable* BookTable() {
  return TableManager::HasInstance() ? TableManager::Instance()->GetTable<MonsterBookTable>() : nullptr;
}

}  // namespace

void MonsterBookPopup::Show() {
  if (isLoading || !UI::UIManager::HasInstance()) return;
  if (NetworkManager::ContentLock(ContentsType::MonsterBook)) {
    UIAlert::Pop("content_lock_txt");
    return;
  }
  // Raised before the routine starts, so a second tap while the window is still on its way stops
  // at the first check. In this class only ResetLoading lowers it again.
  isLoading = true;
  GameScene* scene = GameContext::CurrentGameScene();
  // The window opens later than this call, so the scene travels as an object reference and not as
  // a raw pointer that could dangle by then.
  UI::UIManager::Instance()->StartRoutine(UI::OpenNextFrame<MonsterBookPopup>(platform::ObjectRef<GameScene>(scene)));
}

void MonsterBookPopup::Awake() {
  UI::UIWindow::Awake();
  platform::SceneNode* root = node();
  listToggleDifficulty.clear();
  // Index = difficulty - 1; a difficulty without chapters has no toggle, so the list stops there.
  for (const char* path : {"Popup/Difficulty/Normal", "Popup/Difficulty/Hard", "Popup/Difficulty/Nightmare"}) {
    platform::SceneNode* found = root->Find(path);
    auto* toggle = found != nullptr ? found->GetComponent<platform::Toggle>() : nullptr;
    // Stopping at the gap, not skipping it, keeps position and difficulty in step: without a Hard
    // toggle, Nightmare would land at index 1 and open difficulty 2.
    if (toggle == nullptr) break;
    listToggleDifficulty.push_back(toggle);
  }
  // Looked up again only so that a template check hears of the missing first toggle.
  if (listToggleDifficulty.empty()) UI::FindPart<platform::Toggle>(root, "Popup/Difficulty/Normal");
  if (auto* group = UI::FindPart<platform::ToggleGroup>(root, "Popup/Difficulty"))
    for (platform::Toggle* toggle : listToggleDifficulty) toggle->SetGroup(group);
  chapterList = UI::FindPart<MonsterBookChapterList>(root, "Popup/ChapterList");
  scroll = UI::FindPart<platform::ScrollRect>(root, "Popup/Scroll");
}

void MonsterBookPopup::OnCreate(GameScene* scene) {
  UI::UIWindow::OnCreate(scene);
  // The listeners capture this reference and not the bare pointer; each resolves it when called
  // and does nothing if the window is gone.
  const platform::ObjectRef<MonsterBookPopup> self(this);
  for (platform::Toggle* toggle : listToggleDifficulty)
    toggle->onValueChanged().AddListener([self](bool isOn) {
      if (MonsterBookPopup* popup = self.Get()) popup->onTab(isOn);
    });
  if (chapterList != nullptr)
    chapterList->onClick.AddListener([self](MonsterBookChapterItem* entry) {
      if (MonsterBookPopup* popup = self.Get()) popup->OnClickChapaterButton(entry);
    });
  // Collected once; a list that is already filled is kept.
  if (monsterBookItems.empty() && scroll != nullptr)
    monsterBookItems = scroll->node()->GetComponentsInChildren<MonsterBookItem>(true);
  // The three handlers have the same shape and are told apart by position alone: quick move, set
  // complete, detail. Swapping two would still compile.
  for (MonsterBookItem* slot : monsterBookItems)
    slot->SetOnClick(
        [self](MonsterBookItem* item) {
          if (MonsterBookPopup* popup = self.Get()) popup->OnClickQuickMove(item);
        },
        [self](MonsterBookItem* item) {
          if (MonsterBookPopup* popup = self.Get()) popup->OnClickSetComplete(item);
        },
        [self](MonsterBookItem* item) {
          if (MonsterBookPopup* popup = self.Get()) popup->OnClickDetail(item);
        });
}

void MonsterBookPopup::Refresh() {
  UI::UIWindow::Refresh();
  dirty = false;
  // A flag left standing here would make DirtyCheck return at once, and the window could neither
  // close nor travel.
  isClosing = false;
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero != nullptr) {
    const platform::ObjectRef<MonsterBookPopup> self(this);
    // Kept after the close: a later kill then only refreshes the menu badges.
    hero->monKillInfo.onChangeBook = [self](int32_t mobId) {
      if (MonsterBookPopup* popup = self.Get()) popup->OnChangeBook(mobId);
      else UI::UIManager::SetNewEventByMonsterBook(GameContext::GetCurrentHeroData(), true);
    };
  }

  // Three cases follow. Without the map table it is chapter 1 on Normal. On the first opening (-1)
  // it is the chapter and difficulty of the hero's last map, or chapter 1 if there is none. Later
  // the remembered chapter stays and its difficulty is looked up.
  MapDifficulty difficulty = MapDifficulty::Normal;
  const auto* maps = TableManager::HasInstance() ? TableManager::Instance()->GetTable<FieldMapTable>() : nullptr;
  if (maps == nullptr) {
    selectChapter = 1;
  } else if (selectChapter == -1) {
    const FieldMapInfo* last = hero != nullptr ? hero->GetLastMapData() : nullptr;
    selectChapter = last != nullptr ? last->chapter : 1;
    if (last != nullptr) difficulty = last->difficulty;
  } else {
    difficulty = maps->GetFieldDifficulty(selectChapter);
  }

  // The cast to an unsigned type lets one upper bound check both ends: difficulty 3 gives index 2,
  // while 0 gives -1, which wraps to a huge value and is rejected.
  const auto index = static_cast<size_t>(static_cast<int32_t>(difficulty) - 1);
  if (index < listToggleDifficulty.size()) listToggleDifficulty[index]->SetIsOn(true);
  // Drawn directly as well as through onTab, so the page appears whether or not SetIsOn reported a
  // change.
  RefreshPage(FirstShownToggleOn());
}

int32_t MonsterBookPopup::FirstShownToggleOn() const {
  for (size_t i = 0; i < listToggleDifficulty.size(); ++i) {
    const platform::Toggle* toggle = listToggleDifficulty[i];
    if (toggle->node()->activeInHierarchy() && toggle->isOn()) return static_cast<int32_t>(i);
  }
  // Index 0 stands for Normal, so a template without toggles still shows a page.
  return 0;
}

void MonsterBookPopup::onTab(bool isOn) {
  // The toggle being switched off reports too; ignoring it leaves the redraw to the one switched
  // on.
  if (isOn) RefreshPage(FirstShownToggleOn());
}

void MonsterBookPopup::RefreshPage(int32_t index) {
  selectedDifficulty = static_cast<MapDifficulty>(index + 1);
  std::vector<const MonsterBookChapterInfo*> chapters;
  if (const MonsterBookTable* table = BookTable())
    for (const auto& [number, chapter] : table->GetChapterTable(selectedDifficulty)) {
      (void)number;
      // These pointers outlive the loop, so GetChapterTable has to hand out the table's own rows
      // and not a temporary copy.
      chapters.push_back(&chapter);
    }
  const auto selected = std::find_if(chapters.begin(), chapters.end(),
                                     [](const MonsterBookChapterInfo* chapter) { return chapter->chpater == selectChapter; });
  // The number may come from another difficulty. With chapter 12 selected and a list of 1 to 10,
  // the selection falls back to 1; an empty list leaves it unchanged.
  if (selected == chapters.end() && !chapters.empty()) selectChapter = chapters.front()->chpater;
  // Cleared first, so that a difficulty without chapters ends with null and RefreshBookItems hides
  // the slots.
  currentChapterInfo = nullptr;
  for (const MonsterBookChapterInfo* chapter : chapters)
    if (chapter->chpater == selectChapter) currentChapterInfo = chapter;
  // The vector is given away here, so the searches above have to come first.
  if (chapterList != nullptr) chapterList->Refresh(std::move(chapters), selectChapter);
  RefreshBookItems();
}

void MonsterBookPopup::RefreshBookItems() {
  // Hiding everything first keeps entries of a longer chapter from staying behind a shorter one.
  for (MonsterBookItem* slot : monsterBookItems) slot->node()->SetActive(false);
  if (currentChapterInfo == nullptr) return;
  HeroData* hero = GameContext::GetCurrentHeroData();
  // With 10 slots, a chapter of 8 rows fills 8 and leaves 2 hidden.
  const size_t count = std::min(monsterBookItems.size(), currentChapterInfo->list.size());
  for (size_t k = 0; k < count; ++k) {
    MonsterBookItem* slot = monsterBookItems[k];
    const MonsterBookInfo* row = currentChapterInfo->list[k];
    slot->node()->SetActive(true);
    // Without a hero or a record, the entry is drawn from its table row with a count of 0 and as
    // not completed.
    const HeroMonsterBookData* record = hero != nullptr ? hero->monKillInfo.TryGetBookData(row->no) : nullptr;
    if (record != nullptr) slot->Refresh(*record);
    else slot->Refresh(*row, 0, false);
  }
}

void MonsterBookPopup::OnClickChapaterButton(MonsterBookChapterItem* entry) {
  if (entry == nullptr || entry->Chapter == selectChapter) return;
  selectChapter = entry->Chapter;
  const MonsterBookTable* table = BookTable();
  // Null without a table, which leaves the slots hidden.
  currentChapterInfo = table != nullptr ? table->GetChapterInfo(selectedDifficulty, selectChapter) : nullptr;
  RefreshBookItems();
}

void MonsterBookPopup::OnClickSetComplete(MonsterBookItem* slot) {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (slot == nullptr || slot->Data == nullptr || hero == nullptr) return;
  const MonsterBookInfo& row = *slot->Data;
  dirty = true;
  // Has to precede the stat refresh, the slot redraw and the badge updates below, because they are
  // meant to reflect the completed entry.
  hero->monKillInfo.SetComplete(row.no, true);
  if (Hero* character = CharacterManager::MyCharacter.Get()) character->RefreshByStatChange();
  if (const HeroMonsterBookData* record = hero->monKillInfo.TryGetBookData(row.no)) slot->Refresh(*record);

  const LogGoodsData records[] = {LogGoodsData(std::string(LogDefine::LOG_MONSTERBOOK_ID) + std::to_string(row.no), 0, 1, 1)};
  // Read once, so that both time arguments of the log carry the same value.
  const int64_t now = NetworkManager::ServerTime();
  NetworkManager::Instance()->RequestGameLog(LogDefine::LOG_MONSTERBOOK_TITLE, records, now, now, "");

  if (chapterList != nullptr) chapterList->RefreshNotiBadge(selectChapter);
  // A row without monster information still gets its alert, with a blank name.
  const FieldMonsterInfo* mob = row.MobInfo();
  UIAlert::Pop("index_collect_txt", false, "", {mob != nullptr ? StringManager::Instance()->GetText(mob->name) : ""});
  UI::UIManager::SetNewEventByMonsterBook(hero, true);
}

void MonsterBookPopup::OnClickDetail(MonsterBookItem* slot) {
  if (slot == nullptr || slot->Data == nullptr) return;
  // The data type is spelled out because MonsterInfoPopup::Refresh casts to exactly this pointer
  // type and closes itself on any other.
  CreateWidgetAsync<MonsterInfoPopup, const MonsterBookInfo*>(slot->Data, nullptr);
}

void MonsterBookPopup::OnClickQuickMove(MonsterBookItem* slot) {
  if (slot == nullptr || slot->Data == nullptr) return;
  // Copied now, because the callback may run only after a save reply, when the slot could show
  // another row.
  const int32_t mapNo = slot->Data->quickMove;
  const platform::ObjectRef<MonsterBookPopup> self(this);
  DirtyCheck(true, [self, mapNo] {
    if (MonsterBookPopup* popup = self.Get()) popup->Warp(mapNo);
  });
}

void MonsterBookPopup::OnChangeBook(int32_t mobId) {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return;
  for (MonsterBookItem* slot : monsterBookItems) {
    // A hidden slot can still hold the row of a chapter shown earlier, so being active is checked
    // before the number.
    if (slot == nullptr || !slot->node()->activeSelf() || slot->Data == nullptr || slot->Data->no != mobId) continue;
    if (const HeroMonsterBookData* record = hero->monKillInfo.TryGetBookData(mobId)) slot->Refresh(*record);
  }
  // Runs even if the monster is not on the current page, since the badges cover more than the
  // visible slots.
  UI::UIManager::SetNewEventByMonsterBook(hero, true);
}

void MonsterBookPopup::DirtyCheck(bool forceSave, std::function<void()> callback) {
  if (isClosing) return;
  // Blocks a second close or travel while the save request is running. Warp lowers it again when
  // no travel starts.
  isClosing = true;
  // Nothing was completed, so there is nothing to save and the callback runs within this call.
  if (!dirty) {
    if (callback) callback();
    return;
  }
  dirty = false;
  NetworkManager* network = NetworkManager::Instance();
  network->AddSaveDataType({UserSheetType::combatPower});
  network->AddSaveDataType({SaveType::mobKill});
  if (!forceSave) return;
  // The callback moves into the reply handler so that it lives until the answer arrives. The
  // manager may be gone by then, hence the instance check inside.
  network->RequestSaveData(
      true,
      [callback = std::move(callback)](NetworkRequestResult result, const std::string& /*data*/) {
        if (result != NetworkRequestResult::Success) {
          // The completions stand in memory; the parts stay marked for the next save.
          if (NetworkManager::HasInstance()) {
            NetworkManager::Instance()->AddSaveDataType({UserSheetType::combatPower});
            NetworkManager::Instance()->AddSaveDataType({SaveType::mobKill});
          }
          UIAlert::Pop("error_request_fail", false, "", {"mobKill"});
        }
        // Reached after a failed save as well, so a travel is not held back by it.
        if (callback) callback();
      },
      {});
}

void MonsterBookPopup::Warp(int32_t mapNo) {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  // Null when the parent scene is not a battle scene; that is refused with the same alert as a map
  // that is not open.
  auto* battle = dynamic_cast<IBattleScene*>(ParentScene());
  if (hero == nullptr || battle == nullptr || !hero->progress.IsOpen(mapNo)) {
    // Undoes the block set by DirtyCheck; otherwise later taps on close or travel would be
    // ignored.
    isClosing = false;
    UIAlert::Pop("index_quick_not");
    return;
  }
  battle->OnWarp(mapNo);
  // An ignored travel (loading, warping, too soon after the last) leaves the window usable.
  if (!battle->IsWarp()) isClosing = false;
}

void MonsterBookPopup::OnClose() {
  const platform::ObjectRef<MonsterBookPopup> self(this);
  DirtyCheck(false, [self] {
    // The qualified name reaches the base close directly. A plain OnClose() would dispatch back
    // here, where isClosing is already true, and end without closing.
    if (MonsterBookPopup* popup = self.Get()) popup->UI::UIWindow::OnClose();
  });
}
