/*
 * Shows the characters around the hero as pooled icons, together with the map's name, difficulty
 * and online switch. Refresh redraws the parts that depend on the map; OnUpdate runs per tick,
 * asks the character manager who is near and moves, adds or returns icons. activeList owns the
 * link from character to icon, while listedIcons remembers the last listing's order so that most
 * characters need no table lookup. These two must stay in step, and both are emptied in OnClose.
 */
#include "ui/hud/ui_minimap.h"

#include <algorithm>
#include <cmath>

#include "resources/resource_manager.h"
#include "core/game_context.h"
#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/world/map_info.h"
#include "battle/world/world.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "data/guide_quest_type.h"
#include "data/zelra_constant.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_layout_sorter.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/ui_monster_point.h"
#include "ui/hud/ui_shortcut.h"

void UIMinimap::OnCreate(GameScene* scene) {
  UIFloatingWdget::OnCreate(scene);
  FindParts();
}

void UIMinimap::FindParts() {
  // OnCreate and Refresh both come here; the flag keeps the pool and the listeners from being
  // created twice.
  if (partsFound || node() == nullptr) return;
  partsFound = true;
  platform::SceneNode* own = node();
  iconRoot = UI::FindPart<platform::RectTransform>(own, "IconRoot");
  heroIcon = UI::FindPart<platform::RectTransform>(own, "IconRoot/Hero");
  iconPrefab = UI::FindNode(own, "IconTemplate");
  if (platform::SceneNode* bg = own->Find("Bg")) minimapBg = bg->GetComponent<platform::RectTransform>();
  mapNameLayoutSorter = UI::FindPart<UILayoutSorter>(own, "MapName");
  mapNameLabel = UI::FindPart<platform::Label>(own, "MapName/Label");
  quickMoveButtonObj = UI::FindNode(own, "BtnQuickMove");
  onlineToggle = UI::FindPart<platform::Toggle>(own, "OnlineToggle");
  imgDifficulty = UI::FindPart<platform::Image>(own, "Difficulty");

  // The pool grows as needed and makes nothing before the first tick.
  monsterPointPool = UIMonsterPointPool::CreateComponentPool<UIMonsterPointPool>(own, iconPrefab, "MonsterPointPool");
  if (monsterPointPool != nullptr) monsterPointPool->Initialize(DEFAULT_SIZE, false, true);
  if (minimapBg != nullptr) {
    const platform::Vector2 size = minimapBg->sizeDelta();
    // Half the background, because icons are placed from the centre outwards.
    uiMaxSize = platform::Vector2{size.x * 0.5f, size.y * 0.5f};
  }
  // Map units per world unit: a background 200 wide gives 100 to each side, and with a
  // worldMaxDistance.x of 20 each world unit becomes 5. A character 10 units to the right then
  // stands at x 50.
  convertVector = platform::Vector2{uiMaxSize.x / worldMaxDistance.x, uiMaxSize.y / worldMaxDistance.y};
  activeList.reserve(DEFAULT_SIZE);
  characterList.reserve(DEFAULT_SIZE);
  finishList.reserve(DEFAULT_SIZE);
  listedIcons.reserve(DEFAULT_SIZE);
  nextListedIcons.reserve(DEFAULT_SIZE);
  // The listeners below hold this reference instead of a bare this, so a call after the minimap is
  // gone does nothing.
  const platform::ObjectRef<UIMinimap> self(this);
  if (onlineToggle != nullptr) onlineToggle->onValueChanged().AddListener([self](bool on) {
    if (UIMinimap* minimap = self.Get()) minimap->OnToggleOline(on);
  });
  channels.Listen<Character*>(own, statRefreshEventKey, "OnRefreshCharacterStat", [self](Character* character) {
    if (UIMinimap* minimap = self.Get()) minimap->OnRefreshCharacterStat(character);
  });
}

void UIMinimap::OnEnable() {
  UIFloatingWdget::OnEnable();
  // Holds a bare this, so OnDisable has to remove it; id 0 stands for not registered.
  if (languageListener == 0) languageListener = LanguageManager::AddOnUpdate([this] { OnLanguageUpdate(); });
}

void UIMinimap::OnDisable() {
  if (languageListener != 0) LanguageManager::RemoveOnUpdate(languageListener);
  languageListener = 0;
  UIFloatingWdget::OnDisable();
}

void UIMinimap::OnLanguageUpdate() { Refresh(); }

void UIMinimap::RefreshLayout() {
  if (mapNameLayoutSorter != nullptr) mapNameLayoutSorter->Refresh();
}

void UIMinimap::Refresh() {
  UIFloatingWdget::Refresh();
  FindParts();
  // Starts as false, so without a map the toggle below ends up off and locked.
  enableOnlineModeMap = false;
  World* world = World::CurrentWorld();
  const MapInfo* map = world != nullptr ? world->CurrentMapData() : nullptr;
  if (map != nullptr) {
    if (mapNameLabel != nullptr) mapNameLabel->SetText(map->GetMapName());
    if (quickMoveButtonObj != nullptr)
      quickMoveButtonObj->SetActive(map->type == MapType::Town || map->type == MapType::Field);
    // Comes after the new text, so that the sorter lays out the name now shown.
    RefreshLayout();
    enableOnlineModeMap = map->IsEnableOnline();
    SetUiDifficulty(map->difficulty);
  } else {
    if (imgDifficulty != nullptr) imgDifficulty->node()->SetActive(false);
    if (mapNameLabel != nullptr) mapNameLabel->SetText("");
    RefreshLayout();
  }
  if (onlineToggle != nullptr) {
    const bool online = NetworkManager::HasInstance() && NetworkManager::Instance()->GetRoomOlineMode();
    // The flag is settled by now, which matters because OnToggleOline checks it when the toggle
    // changes. The toggle is on only when the map allows online play and the room is in online
    // mode.
    onlineToggle->SetIsOn(enableOnlineModeMap && online);
    onlineToggle->SetInteractable(enableOnlineModeMap);
  }
}

void UIMinimap::SetUiDifficulty(MapDifficulty difficulty) {
  if (imgDifficulty == nullptr) return;
  if (difficulty == MapDifficulty::Normal) {
    imgDifficulty->node()->SetActive(false);
    return;
  }
  // Any other difficulty leaves the icon as it was.
  if (difficulty != MapDifficulty::Hard && difficulty != MapDifficulty::Nightmare) return;
  // Nightmare maps show their icon as Hard maps do.
  const auto& names = ZELRAConstant::DIC_DIFFICULTY_ICON_SPRITE_NAME();
  const auto it = names.find(difficulty);
  const platform::Sprite* sprite =
      it != names.end() && ResourceManager::HasInstance() ? ResourceManager::Instance()->GetUISprite(it->second) : nullptr;
  imgDifficulty->SetSprite(sprite);
  imgDifficulty->node()->SetActive(true);
}

bool UIMinimap::OnUpdate(float deltaTime) {
  const bool finished = UIFloatingWdget::OnUpdate(deltaTime);
  // The hero stays at the origin. Entry positions are scaled without subtracting the hero's own,
  // so they are taken as relative to the hero.
  if (heroIcon != nullptr) heroIcon->node()->SetLocalPosition(platform::Vector3{});
  if (CharacterManager::HasInstance())
    CharacterManager::Instance()->GetMinimapCharacters(characterList, worldMaxDistance.x, worldMaxDistance.y);
  const uint64_t update = ++updateCount;
  // Counted before new icons join, because it is compared with kept after the walk to tell whether
  // a shown character is missing.
  const size_t shownBefore = activeList.size();
  // The icons shown when the update began, taken before the first new one joins (which may reorder
  // the table); without a new one the table's own order is still that.
  finishList.clear();
  bool shownTaken = false;
  size_t kept = 0;
  size_t cursor = 0;
  // The last listing stays as it is through the walk; only the next one grows.
  const ListedIcon* const lastListed = listedIcons.data();
  const size_t lastCount = listedIcons.size();
  nextListedIcons.clear();
  platform::SceneNode* parent = iconRoot != nullptr ? iconRoot->node() : node();
  for (const MinimapData& entry : characterList) {
    ListedIcon listed{entry.character};
    // The registry lists in the same order each update, so a character is mostly the next one of the
    // last listing (or the one after, when one left).
    if (cursor < lastCount && lastListed[cursor].character == entry.character) {
      listed = lastListed[cursor++];
      ++kept;
    } else if (cursor + 1 < lastCount && lastListed[cursor + 1].character == entry.character) {
      // The character at the cursor has left. With A, B, C last time and A, C now, C is found one
      // place ahead and the cursor moves from 1 to 3, past both.
      listed = lastListed[cursor + 1];
      cursor += 2;
      ++kept;
    } else if (const auto it = activeList.find(entry.character); it != activeList.end()) {
      // The order changed more than that, so the table decides. The cursor stays, and later
      // characters can still match from there.
      listed.icon = it->second.icon;
      ++kept;
    } else if (monsterPointPool != nullptr) {
      UIMonsterPoint* icon = monsterPointPool->Pop(parent);
      // The character goes without an icon this time and is tried again on the next update, as it
      // joins neither the table nor the listing.
      if (icon == nullptr) continue;
      if (!shownTaken)
        for (const auto& [character, shown] : activeList) finishList.emplace_back(character, &shown);
      // Taken once, before the first insertion, so icons added in this update are not in
      // finishList and cannot be returned by the sweep. The list holds addresses of table entries,
      // so the table must not move its entries when it grows.
      shownTaken = true;
      activeList.emplace(entry.character, ShownIcon{icon, 0});
      listed.icon = icon;
    }
    if (listed.icon == nullptr) continue;
    listed.icon->Refresh(entry.character->Data);
    listed.icon->SetLocalPosition(
        platform::Vector3{entry.position.x * convertVector.x, entry.position.y * convertVector.y, 0.0f});
    nextListedIcons.push_back(listed);
  }
  // The icons of characters this update did not list go back, in the order they were shown.
  if (kept != shownBefore) {
    // Reached only when some shown character was not met again: 5 shown and 4 kept need a sweep, 5
    // kept and 1 new do not. The count relies on each character being listed once. Each listed
    // character has a table entry, so the find does not miss.
    for (const ListedIcon& listed : nextListedIcons) activeList.find(listed.character)->second.seenUpdate = update;
    if (!shownTaken)
      for (const auto& [character, shown] : activeList) finishList.emplace_back(character, &shown);
    for (const auto& [gone, shown] : finishList) {
      if (shown->seenUpdate == update) continue;
      // The icon is pushed before the erase, which destroys the entry that shown points to.
      if (monsterPointPool != nullptr) monsterPointPool->Push(shown->icon);
      activeList.erase(gone);
    }
  }
  // Its pointers may now refer to erased entries, so none are kept until the next update.
  finishList.clear();
  // Makes this listing the last one for the next update and reuses the old buffer.
  listedIcons.swap(nextListedIcons);
  // New icons come in under the same parent, so the hero is moved to the end again to be drawn
  // above them.
  if (heroIcon != nullptr) heroIcon->node()->SetAsLastSibling();
  return finished;
}

UIMonsterPoint* UIMinimap::IconOf(const Character* character) const {
  // The cast only matches the table's key type; the character is not changed.
  const auto it = activeList.find(const_cast<Character*>(character));
  return it != activeList.end() ? it->second.icon : nullptr;
}

void UIMinimap::OnRefreshCharacterStat(Character* character) {
  // A step of zero time brings the icons up to date at once when the player's own character
  // changes. Other characters wait for the next tick.
  if (character != nullptr && character == CharacterManager::MyCharacter.Get()) OnUpdate(0.0f);
}

void UIMinimap::OnClickQuickMove() { UIShortcut::Shortcut(UIShortcut::ShortcutType::QuickMove); }

void UIMinimap::OnClickOnlineTextButton() {
  // Only flips the toggle; the change itself is handled in OnToggleOline, as for a tap on the
  // toggle. A locked toggle ignores the text button too.
  if (onlineToggle != nullptr && onlineToggle->interactable()) onlineToggle->SetIsOn(!onlineToggle->isOn());
}

void UIMinimap::OnToggleOline(bool isActive) {
  World* world = World::CurrentWorld();
  const MapInfo* map = world != nullptr ? world->CurrentMapData() : nullptr;
  // Only switching on is refused; switching off goes through on any map.
  if (isActive && !enableOnlineModeMap) {
    LogUtil::LogError("온라인 진입이 불가능한 맵입니다.");
    return;
  }
  if (NetworkManager::HasInstance()) NetworkManager::Instance()->SetRooomOnlineMode(isActive, map);
  if (!isActive) return;
  if (HeroData* hero = GameContext::GetCurrentHeroData();
      hero != nullptr && hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Use_MultiChannelButton, 0, 1))
    if (NetworkManager::HasInstance()) NetworkManager::Instance()->AddSaveDataType({SaveType::guideQuest});
}

void UIMinimap::OnClose() {
  // The icons go back as a whole here, so the lists holding pointers to them must be emptied as
  // well.
  if (monsterPointPool != nullptr) monsterPointPool->Clear();
  characterList.clear();
  activeList.clear();
  // Must go together with activeList: OnUpdate takes icons from the last listing without asking
  // the table, so a leftover entry would bring back an icon the pool has already reclaimed.
  listedIcons.clear();
  UIFloatingWdget::OnClose();
}
