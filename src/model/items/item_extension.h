#pragma once
// Small helpers shared around items: the body colour and hat rule of the worn armour, grade colours
// and alphas, colour codes and option names.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "battle/characters/hero_portrait_data.h"
#include "model/items/item_grade.h"
#include "model/items/item_option.h"
#include "platform/color.h"

class Character;
class HeroData;
class HeroEquipData;
class SelectBoxInfo;
namespace Item {
class ItemData;
class ItemInfo;
}  // namespace Item

class ItemExtension {
 public:
  ItemExtension() = delete;

  // The body colour of the worn armour; gray without equipment or armour.
  static HeroPortraitData::BodyColor GetBodyColor(const HeroEquipData* equipData);
  // The armour kind row's body colour; gray for an id of 0 or less, no row, a row that is no
  // armour, no kind row, or the colour none.
  static HeroPortraitData::BodyColor GetBodyColor(int32_t armorId);
  // An armour is worn and its item row names an image.
  static bool IsWearHat(const HeroEquipData* equipData);

  // 0xRRGGBB of a grade's light; 0x000000 for any other grade.
  static uint32_t GetLightColorCodeFromGrade(ItemGrade grade);
  static platform::Color GetItemLightFromGrade(ItemGrade grade) {
    return ColorCodeToColor(GetLightColorCodeFromGrade(grade));
  }
  // The grade's colour for a row of grade Magic or above; none below Magic and for no row.
  static std::optional<platform::Color> GetDropLightColor(const Item::ItemInfo* item);
  // The colour of the row's grade; black for no row.
  static platform::Color GetDropHaloColor(const Item::ItemInfo* item);
  // The grade's colour for toast parameters and rich text: six hex digits without "#"; "000000"
  // outside Normal to Legend2.
  static std::string GetItemColorCode(ItemGrade grade);
  // The grade's alpha in single precision; 0.1 for any other grade.
  static float ItemGradeToAlpha(ItemGrade grade);

  // 0xRRGGBB as (RR/255, GG/255, BB/255, 1).
  static platform::Color ColorCodeToColor(uint32_t colorCode);
  // "0x" and six hexadecimal digits give their colour with alpha 1; any other text gives
  // defaultColor.
  static platform::Color ColorCodeToColor(std::string_view colorCode, platform::Color defaultColor);
  // The option of that name; None, with an error log, for a name that names none.
  static ItemOption NameToItemOption(std::string_view itemOptionName);

  // Uses one consumable of the player's hero (the quick slot, the automatic potions). False for no
  // item or hero, a display-only item, a player's character that does not carry heroData, an item
  // the hero no longer holds ("slot_posion_not_enough" with showAlert), an item in its cool time
  // ("nowcooltime"), a select box (its row's items are logged; the box window takes over the use)
  // and an effect that did not apply. On success the cool time starts, one item is spent, the buff
  // part and the combat power are marked as they changed, the item's inventory is saved (at once
  // with saveForce) and the use event is raised: with saveForce once the save answers, whatever it
  // answers, so a failed save never leaves the quick slot showing a spent item.
  static bool UseItem(const Item::ItemData* item, HeroData* heroData, bool showAlert, bool saveForce);

  // Stands in for the effect step, Character::ApplyItemUseEffect(item, out useBuff, showAlert,
  // useCount), where a test wants the use without the effect; unset, the character's own runs.
  using ApplyItemUseEffectFunction =
      std::function<bool(Character& character, const Item::ItemData& item, bool& useBuff, bool showAlert, int useCount)>;
  static inline ApplyItemUseEffectFunction ApplyItemUseEffect;

  // Opens the select box window with a box's row; set by the window's registration, unset where
  // no UI runs.
  using OpenSelectBoxWindowFunction = std::function<void(const SelectBoxInfo& box)>;
  static inline OpenSelectBoxWindowFunction OpenSelectBoxWindow;
};
