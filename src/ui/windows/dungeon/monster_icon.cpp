/*
 * Shows one monster in a preview icon. Awake finds the parts by name, then Refresh draws the
 * picture through LoadMonsterIcon and sets level, name and tint. Parts are tested before use, so a
 * template may lack some of them.
 */
#include "ui/windows/dungeon/monster_icon.h"

#include <string>

#include "battle/world/monster_data.h"
#include "core/string_manager.h"
#include "data/monster_info.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_parts.h"

void MonsterIcon::Awake() {
  platform::Component::Awake();
  image = UI::FindPart<platform::Image>(node(), "image");
  levelLabel = UI::FindPart<platform::Label>(node(), "levelLabel");
  nameLabel = UI::FindPart<platform::Label>(node(), "nameLabel");
}

void MonsterIcon::LoadMonsterIcon(const MonsterData& monsterData) {
  // With no table row the picture already shown stays.
  const MonsterInfo* row = monsterData.Info();
  if (image == nullptr || row == nullptr || !ResourceManager::HasInstance()) return;
  image->SetSprite(ResourceManager::Instance()->GetUISprite(row->mob_img));
}

void MonsterIcon::Refresh(const MonsterData& monsterData) {
  LoadMonsterIcon(monsterData);
  StringManager* strings = StringManager::Instance();
  if (levelLabel != nullptr) {
    // A level below 1 counts as no level. The other branch must switch the label on again, since
    // the same icon can be refreshed for another monster.
    if (monsterData.level < 1 || hideLevel) {
      levelLabel->SetText("");
      levelLabel->node()->SetActive(false);
    } else {
      levelLabel->SetText(strings->GetTextReplace("nlv", "[level]", std::to_string(monsterData.level)).value_or(""));
      levelLabel->node()->SetActive(true);
    }
  }
  if (nameLabel != nullptr) nameLabel->SetText(strings->GetText(monsterData.name));
  const MonsterInfo* row = monsterData.Info();
  // Without applyColor the template's own colour is left alone.
  if (applyColor && image != nullptr && row != nullptr) image->SetColor(row->ImgColor());
}
