#include "core/game_event_new_mark.h"

#include "core/log_util.h"

using Handler = UINewMarkHandler;

bool GameEventNewMark::IsNew(Handler::Type type) const {
  const GameEventNewMark* main = Get<GameEventNewMark>(this);
  if (main == nullptr) return false;
  const auto menu = main->valueTable_.find(Handler::GetMeuType(type));
  if (menu == main->valueTable_.end()) return false;
  const auto entry = menu->second.mainTable.find(Handler::GetMainType(type));
  if (entry == menu->second.mainTable.end()) return false;
  const Handler::SubType sub = Handler::GetSubType(type);
  if (sub == Handler::SubType::None) return entry->second.isNew;
  const auto flag = entry->second.subTable.find(sub);
  return flag != entry->second.subTable.end() && flag->second;
}

void GameEventNewMark::SetNew(Handler::Type type, bool isNew, bool notify) {
  GameEventNewMark* main = Get<GameEventNewMark>(this);
  if (main == nullptr) return;
  const bool mainChanged = main->Store(type, isNew);
  if (!notify) return;
  main->Raise(type, isNew);
  if (mainChanged && Handler::GetSubType(type) != Handler::SubType::None)
    main->Raise(Handler::GetType(Handler::GetMeuType(type), Handler::GetMainType(type), Handler::SubType::None),
                isNew);
}

bool GameEventNewMark::Store(Handler::Type type, bool isNew) {
  MenuTypeData& menu = valueTable_[Handler::GetMeuType(type)];
  const Handler::MainType mainType = Handler::GetMainType(type);
  if (mainType == Handler::MainType::None) {
    LogUtil::LogError("main type is not none! type:[" + Handler::TypeName(type) + "] is wrong value.");
    return false;
  }
  MainTypeData& entry = menu.mainTable[mainType];
  bool changed = false;
  if (isNew) {
    entry.isNew = true;
    changed = true;
  }
  const Handler::SubType sub = Handler::GetSubType(type);
  if (sub != Handler::SubType::None) entry.subTable[sub] = isNew;
  if (!isNew) {
    bool anySubNew = false;
    for (const auto& [subType, flag] : entry.subTable) anySubNew = anySubNew || flag;
    if (!anySubNew) {
      entry.isNew = false;
      changed = true;
    }
  }
  return changed;
}

void GameEventNewMark::Raise(Handler::Type type, bool isNew) {
  GameEvent::Raise(platform::Vector2Int(static_cast<int>(type), isNew ? 1 : 0));
}
