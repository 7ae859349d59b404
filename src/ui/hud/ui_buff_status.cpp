/*
 * Keeps a row of pooled icons in step with one character's buffs. Refresh returns the old icons
 * and replays the running buffs through OnBuffStartEvent, the same route live events take, so the
 * filter and duplicate check apply to both. `activeIcon` maps a buff number to its icon and holds
 * just the icons now out of the pool. OnUpdate copies fresh buff data into the icons, while
 * removal is left to OnBuffEndEvent or the next Refresh.
 */
#include "ui/hud/ui_buff_status.h"

#include "battle/characters/character.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "model/buffs/buff_controller.h"
#include "model/buffs/buff_info.h"
#include "model/player/character_data.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_tool_tip.h"
#include "ui/hud/ui_buff_icon.h"

UIBuffStatus::UIBuffStatus() = default;
// The part pointers and the active icons are left out, so a copy looks up its own parts below its
// own node in Load.
UIBuffStatus::UIBuffStatus(const UIBuffStatus& other)
    : Component(other),
      poolPath(other.poolPath),
      iconRootPath(other.iconRootPath),
      showItemBuff(other.showItemBuff),
      showSkillBuff(other.showSkillBuff) {}
UIBuffStatus::~UIBuffStatus() = default;

void UIBuffStatus::Load() {
  // Without a node the flag stays unset, so a later call can still load.
  if (loaded_ || node() == nullptr) return;
  loaded_ = true;
  if (pool == nullptr) pool = UI::FindPart<UIBuffIconPool>(node(), poolPath);
  if (iconRoot == nullptr) iconRoot = UI::FindNode(node(), iconRootPath);
  if (pool == nullptr) return;
  // The pool's own wake may come after the strip's.
  pool->FindPrefab();
  pool->Initialize(BUFF_SIZE, true, true);
}

void UIBuffStatus::PushAll() {
  for (auto& [no, icon] : activeIcon)
    if (pool != nullptr && icon != nullptr) pool->Push(icon);
  // Cleared together with the push, so the map keeps no pointer to an icon the pool may hand out
  // again.
  activeIcon.clear();
}

void UIBuffStatus::Refresh(Character* character) {
  // Refresh may come before Awake, and the pool must be filled before icons are taken from it.
  Load();
  owner = platform::ObjectRef<Character>(character);
  // Done before the null check, which is how a null character empties the row.
  PushAll();
  if (character == nullptr || character->Data == nullptr) return;
  const int id = character->RuntimeID();
  // Each running buff becomes a payload of (runtime id, buff number), so it passes the owner check
  // in OnBuffStartEvent; buffs with no time left are skipped.
  for (const auto& [no, data] : character->Data->buffs)
    if (BuffController::GetRemainTicks(data) > 0) OnBuffStartEvent(platform::Vector2Int(id, no));
}

void UIBuffStatus::OnBuffStartEvent(platform::Vector2Int payload) {
  Character* character = owner.Get();
  if (character == nullptr || payload.x != character->RuntimeID()) return;
  const int buffNo = payload.y;
  // A buff started again keeps its icon and place; OnUpdate brings in its new end time.
  if (activeIcon.contains(buffNo)) return;
  const BuffData* data = nullptr;
  if (character->Data != nullptr) {
    const auto it = character->Data->buffs.find(buffNo);
    if (it != character->Data->buffs.end()) data = &it->second;
  }
  if (data == nullptr) {
    LogUtil::LogError(core::Format("해당 버프 정보를 찾을 수 없습니다. buffNo: {0}", buffNo));
    return;
  }
  if (!IsShowBuff(*data)) return;
  Load();
  UIBuffIcon* icon = pool != nullptr ? pool->Pop(iconRoot != nullptr ? iconRoot : node()) : nullptr;
  // Nothing is recorded when no icon is available, so a later start event for the same buff can
  // try again.
  if (icon == nullptr) return;
  // Placed after the icons already shown.
  if (platform::SceneNode* iconNode = icon->node()) iconNode->SetAsLastSibling();
  const platform::ObjectRef<UIBuffStatus> self(this);
  icon->Refresh(*data, [self](UIBuffIcon* tapped) {
    if (UIBuffStatus* strip = self.Get()) strip->OnClick(tapped);
  });
  activeIcon.insert_or_assign(buffNo, icon);
}

void UIBuffStatus::OnBuffEndEvent(platform::Vector2Int payload) {
  Character* character = owner.Get();
  if (character == nullptr || payload.x != character->RuntimeID()) return;
  const auto it = activeIcon.find(payload.y);
  if (it == activeIcon.end()) return;
  // The pointer is taken out first because erasing invalidates the iterator.
  UIBuffIcon* icon = it->second;
  activeIcon.erase(it);
  if (pool != nullptr && icon != nullptr) pool->Push(icon);
}

void UIBuffStatus::OnUpdate(float deltaTime) {
  Character* character = owner.Get();
  // When the owner or its data is gone, the icons go on counting from the data they last received.
  const BuffStatus* buffs = character != nullptr && character->Data != nullptr ? &character->Data->buffs : nullptr;
  for (auto& [no, icon] : activeIcon) {
    if (icon == nullptr) continue;
    // The icon follows its buff in the owner's set (a repeated buff moves its end time).
    if (buffs != nullptr) {
      const auto it = buffs->find(no);
      // A buff already missing from the set keeps its last data until its end event takes the icon
      // away.
      if (it != buffs->end()) icon->Data = it->second;
    }
    icon->OnUpdate(deltaTime);
  }
}

bool UIBuffStatus::IsShowBuff(const BuffData& data) const {
  const BuffType type = data.Type();
  switch (type) {
    case BuffType::Item:
    // Online buffs follow the item switch, having none of their own.
    case BuffType::Online:
      return showItemBuff;
    case BuffType::Skill:
      return showSkillBuff;
    default:
      LogUtil::LogWarning(core::Format("buffType[{0}] is undefined", platform::EnumToString(type)));
      return false;
  }
}

void UIBuffStatus::OnClick(UIBuffIcon* icon) {
  if (icon == nullptr) return;
  const BuffInfo* info = icon->Data.Info();
  StringManager* strings = StringManager::Instance();
  // The name is set in brackets; a buff without info gives just "[]".
  std::string title = "[";
  if (info != nullptr) title += strings->GetText(info->name);
  title += "]";
  std::string body;
  if (info != nullptr && !info->explain.empty()) {
    // The maximum level fills the explanation's argument, and the line break separates it from the
    // time below.
    body = strings->GetText(info->explain, false, {strings->GetDigtStringWithComma(info->apply_max_level)});
    body += "\n";
  }
  // Online buffs get no time line, matching the icon's empty label.
  if (icon->Data.Type() != BuffType::Online)
    body += UIHelper::SecondsToRemainDetail(BuffController::GetRemainSeconds(icon->Data));
  UIToolTip::Pop(title, body, icon->node(), std::nullopt);
}
