/*
 * Links a menu button's type to a badge code and passes taps on to whoever registered the
 * callback. The type must be set before Awake, which reads it once to choose the badge.
 */
#include "ui/hud/ui_top_menu_button.h"

#include "platform/scene_node.h"
#include "ui/hud/ui_new_mark_handler.h"

// None and nullopt differ: ViewOff and Save actively set the code None on the handler, while an
// unlisted type makes Awake leave the handler alone.
std::optional<NewMarkType> UITopMenuButton::BadgeOf(TopWindowType type) {
  switch (type) {
    case TopWindowType::Quest:
      return NewMarkType::TopQuest;
    case TopWindowType::Option:
      return NewMarkType::TopOption;
    case TopWindowType::ViewOff:
    case TopWindowType::Save:
      return NewMarkType::None;
    case TopWindowType::Pet:
      return NewMarkType::TopPet;
    case TopWindowType::MissionPass:
      return NewMarkType::TopMissionPass;
    case TopWindowType::Ranking:
      return NewMarkType::TopRanking;
    case TopWindowType::Post:
      return NewMarkType::TopPost;
    case TopWindowType::Event:
      return NewMarkType::TopEvent;
    case TopWindowType::MonsterBook:
      return NewMarkType::TopMonsterBook;
    case TopWindowType::CheckAttendance:
      return NewMarkType::TopCheckAttendance;
    case TopWindowType::Bag:
      return NewMarkType::TopBag;
    case TopWindowType::Stone:
      return NewMarkType::TopStone;
    default:
      return std::nullopt;
  }
}

void UITopMenuButton::Awake() {
  newMarker = node()->GetComponentInChildren<UINewMarkHandler>(true);
  if (newMarker == nullptr) return;
  if (const std::optional<NewMarkType> badge = BadgeOf(type)) newMarker->RefreshType(*badge);
}

void UITopMenuButton::OnClick() {
  // A tap before OnCreate has supplied a callback does nothing; calling an empty std::function
  // would throw.
  if (onClick) onClick(this);
}
