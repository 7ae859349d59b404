#pragma once
// The buff strip: a row of icons of one character's buffs with their remaining times; a tap on an
// icon shows the buff's tooltip. The owner widget feeds it: Refresh with the character, the
// character channels' buff start and end, and OnUpdate every frame.
#include <string>

#include "core/ordered_dictionary.h"
#include "platform/component.h"
#include "platform/vector_int.h"
#include "platform/object.h"

class BuffData;
class Character;
class UIBuffIcon;
class UIBuffIconPool;

class UIBuffStatus : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIBuffStatus";
  static constexpr int BUFF_SIZE = 5;

  UIBuffStatus();
  // A copy (an instantiated template) keeps the settings only.
  UIBuffStatus(const UIBuffStatus& other);
  ~UIBuffStatus() override;

  // Rebuilds the row from the character's saved buffs still running; nullptr empties it.
  void Refresh(Character* owner);
  // The character channels' payload: (runtime id, buff number).
  void OnBuffStartEvent(platform::Vector2Int payload);
  void OnBuffEndEvent(platform::Vector2Int payload);
  void OnUpdate(float deltaTime);
  bool IsShowBuff(const BuffData& data) const;
  void OnClick(UIBuffIcon* icon);

  // The shown icons by buff number, in the order they were added.
  const core::OrderedDictionary<int, UIBuffIcon*>& ActiveIcons() const { return activeIcon; }
  Character* Owner() const { return owner.Get(); }
  UIBuffIconPool* Pool() const { return pool; }

  // Template values.
  std::string poolPath = "Pool";
  std::string iconRootPath = "Icons";
  bool showItemBuff = true;
  bool showSkillBuff = true;

  UIBuffIconPool* pool = nullptr;
  platform::SceneNode* iconRoot = nullptr;

 protected:
  void Awake() override { Load(); }

 private:
  // Finds the parts and fills the pool once.
  void Load();
  void PushAll();

  core::OrderedDictionary<int, UIBuffIcon*> activeIcon{BUFF_SIZE};
  platform::ObjectRef<Character> owner;
  bool loaded_ = false;
};
