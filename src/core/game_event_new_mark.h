#pragma once
// The new-mark channel: raises (mark type, 1 or 0) when a red dot changes and holds the red-dot
// state in three levels (menu, main, sub). A main mark stays new while any of its sub marks is new.
#include <map>

#include "core/game_event.h"
#include "platform/vector_int.h"
#include "ui/hud/new_mark_type.h"

class GameEventNewMark : public GameEvent<platform::Vector2Int> {
 public:
  using GameEvent::Raise;

  struct MainTypeData {
    bool isNew = false;
    std::map<NewMarkSubType, bool> subTable;
  };
  struct MenuTypeData {
    std::map<NewMarkMainType, MainTypeData> mainTable;
  };

  // Read on the main copy: a sub mark's own flag, or for a type without a sub type the main mark.
  bool IsNew(NewMarkType type) const;
  // Stores the mark on the main copy; with notify raises (type, flag) and, when the main mark
  // changed for a type with a sub type, (main type, flag) as well.
  void SetNew(NewMarkType type, bool isNew, bool notify);

  // This copy's own state; only the main copy's is ever filled.
  const std::map<NewMarkMenuType, MenuTypeData>& valueTable() const { return valueTable_; }

 private:
  // Returns whether the main level changed.
  bool Store(NewMarkType type, bool isNew);
  void Raise(NewMarkType type, bool isNew);

  std::map<NewMarkMenuType, MenuTypeData> valueTable_;
};
