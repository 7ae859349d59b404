#pragma once
// The red-dot badge of a button: follows one mark type on the new-mark channel and shows its badge
// object while that mark is new.
#include <optional>
#include <string>

#include "core/game_event.h"
#include "platform/object.h"
#include "platform/vector_int.h"

namespace platform {
class SceneNode;
}

class UINewMarkHandler : public GameEventListener<platform::Vector2Int> {
 public:
  // A mark type is menu | main << 3 | sub << 7.
  static constexpr int MENU_TYPE_MASK = 7;
  static constexpr int MAIN_TYPE_CARRY = 3;
  static constexpr int MAIN_TYPE_MASK = 15;
  static constexpr int SUB_TYPE_CARRY = 7;
  static constexpr int SUB_TYPE_MASK = 15;

  enum class MenuType : int { None = 0, Bottom = 1, Top = 2 };

  // Main types are numbered per menu, so Bottom and Top reuse the numbers.
  enum class MainType : int {
    None = 0,
    // Bottom menu.
    Status = 1,
    Inventory = 2,
    Skill = 3,
    Dungeon = 4,
    Shop = 5,
    Summon = 6,
    // Top menu.
    Bag = 1,
    Quest = 2,
    MissionPass = 3,
    Event = 4,
    Post = 5,
    MonsterBook = 6,
    Pet = 7,
    Ranking = 8,
    Option = 9,
    CheckAttendance = 10,
    Stone = 11,
  };

  enum class SubType : int {
    None = 0,
    // Inventory.
    Weapon = 1,
    SubWeapon = 2,
    Armor = 3,
    Accessory = 4,
    Boot = 5,
    // Status.
    Growth = 1,
    GoldUpgrade = 2,
    Title = 3,
  };

  enum class Type : int {
    None = 0,
    BottomStatus = 9,
    BottomStatusGrowth = 137,
    BottomStatusGoldUpgrade = 265,
    BottomStatusTitle = 393,
    BottomSkill = 25,
    BottomDungeon = 33,
    BottomShop = 41,
    BottomSummon = 49,
    BottomInventory = 17,
    BottomInventoryWeapon = 145,
    BottomInventorySubWeapon = 273,
    BottomInventoryArmor = 401,
    BottomInventoryAccessory = 529,
    BottomInventoryBoot = 657,
    TopBag = 10,
    TopQuest = 18,
    TopQuestDaily = 146,
    TopQuestRepeat = 274,
    TopQuestAchievement = 402,
    TopQuestRepeatSummon = 530,
    TopMissionPass = 26,
    TopEvent = 34,
    TopPost = 42,
    TopMonsterBook = 50,
    TopMonsterBookNormal = 178,
    TopMonsterBookHard = 306,
    TopPet = 58,
    TopRanking = 66,
    TopRankingDragon = 706,
    TopOption = 74,
    TopCheckAttendance = 82,
    TopStone = 90,
  };

  static MenuType GetMeuType(Type type) { return static_cast<MenuType>(static_cast<int>(type) & MENU_TYPE_MASK); }
  static MainType GetMainType(Type type) {
    return static_cast<MainType>((static_cast<int>(type) >> MAIN_TYPE_CARRY) & MAIN_TYPE_MASK);
  }
  static SubType GetSubType(Type type) {
    return static_cast<SubType>((static_cast<int>(type) >> SUB_TYPE_CARRY) & SUB_TYPE_MASK);
  }
  static Type GetType(MenuType menuType, MainType mainType, SubType subType) {
    return static_cast<Type>(static_cast<int>(menuType) | static_cast<int>(mainType) << MAIN_TYPE_CARRY |
                             static_cast<int>(subType) << SUB_TYPE_CARRY);
  }
  // The member name of a mark type, or its number for a value that names none.
  static std::string TypeName(Type type);

  UINewMarkHandler() = default;
  // A copy binds its own response when it wakes, not the original's.
  UINewMarkHandler(const UINewMarkHandler& other);

  // The mark type followed and the badge object; both set in the template.
  Type type = Type::None;
  platform::ObjectRef<platform::SceneNode> newObj;

  // Follows another mark type and shows the badge when that mark is new.
  void RefreshType(Type newType);
  // The channel raised (mark type, 1 when new else 0).
  void OnNewEvent(platform::Vector2Int e);
  // The badge object is showing.
  bool enable_badge() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsNewOnChannel(Type markType) const;
  void ShowBadge(bool show);

  std::optional<size_t> boundResponse_;
};
