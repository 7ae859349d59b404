#pragma once
// A live character drawn into a window: a camera that draws the node under which the character is
// spawned into a render texture, which the window's image shows. The character is a real one of
// CharacterManager's registry, in the UI-only party, marked IsUI; the renderer keeps private
// copies of the data it shows, so the window's record may change freely.
//
// The template: "camera" (a Camera) and "root" (where the character hangs); textureSize.
#include <memory>
#include <optional>
#include <string>

#include "battle/characters/character.h"
#include "core/object_pool.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/render_texture.h"
#include "platform/vector_int.h"

class CreatureData;
class HeroData;
class MonsterData;
class NPCData;
namespace ZELRA {
class PetRuntimeData;
}  // namespace ZELRA
namespace platform {
class Camera;
class SceneNode;
}  // namespace platform

class CharacterForUI : public platform::Component, public IPoolItem {
 public:
  static constexpr int TEXTURE_DEPTH = 17;

  CharacterForUI();
  // A copy (a template instantiated) keeps the paths and the size; it makes its own texture.
  CharacterForUI(const CharacterForUI& other);
  ~CharacterForUI() override;

  // Shows a character of the data. The same skins as shown keep the character (only a forced
  // facing is applied); NPC, creature and monster data whose skeleton must load first wait for it
  // when checkResource is set (the caller keeps the data alive until it shows). A kind without a
  // spawn shows nothing. Pets and creatures stand in the window: they do not fight,
  // pull drops or run out of life there.
  void Refresh(CharacterData* characterData, bool checkResource,
               std::optional<Character::DirectionType> forceDirection = std::nullopt);
  // The character's attack with no target.
  void PlayAttack();
  // The weapon attack with no target, not forced.
  void PlaySkill();
  void SetDirection(Character::DirectionType direction);

  platform::RenderTexture* Texture() const { return texture.get(); }
  Character* ShownCharacter() const { return character.Get(); }

  void OnCreat() override;
  void OnPop() override;
  void OnPush() override;
  void OnPoolDestroy() override;

  platform::Camera* cam = nullptr;
  platform::SceneNode* characterRoot = nullptr;
  std::string camPath = "camera";
  std::string characterRootPath = "root";
  platform::Vector2Int textureSize{128, 128};
  std::unique_ptr<platform::RenderTexture> texture;
  platform::ObjectRef<Character> character;
  // Data waiting for its skeleton; not owned.
  CharacterData* loadData = nullptr;
  // The private copies of the last record of each kind. A creature gets a fresh pooled record each
  // time: the summon holds it and gives it back to its pool when it goes, so the renderer lets go of
  // its handle when it lets the character go.
  std::unique_ptr<HeroData> heroTmpData;
  std::unique_ptr<MonsterData> monsterTmpData;
  std::unique_ptr<NPCData> npcTmpData;
  std::unique_ptr<ZELRA::PetRuntimeData> petTmpData;
  std::shared_ptr<CreatureData> creatureTmpData;
  std::optional<Character::DirectionType> forceDirection;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FindParts();
  void MakeModel(CharacterData* data, std::optional<Character::DirectionType> direction);
  // Lets the shown character go back to its pool through the registry.
  void ReleaseCharacter();
  // The skeleton address the data needs loaded before it shows; empty when it needs none.
  static std::string AddressToLoad(CharacterData* data);
};

// The renderers, spaced far apart so that each camera sees only its own character.
class CharacterForUIPool : public ComponentPool<CharacterForUI> {
 public:
  // Where the renderer at that place of the pool's list of renderers in use stands.
  static platform::Vector3 GetHeroForUIPosition(int index) {
    return {800.0f, 800.0f * static_cast<float>(index), 0.0f};
  }

  // Pops and pushes place every renderer in use again.
  CharacterForUI* Pop(platform::SceneNode* parent);
  void Push(CharacterForUI* item) override;

 private:
  void Reposition();
};
