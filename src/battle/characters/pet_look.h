#pragma once
// The look of the pet: the skeleton of its pet row, loaded asynchronously. Only the latest request
// is applied; the pet sets no projectile bone, collider size, status bar or shadow.
#include <optional>
#include <string>

#include "battle/characters/npc_look.h"

namespace platform {
class SkeletonDataAsset;
}  // namespace platform

class PetLook : public NPCLook {
 public:
  static constexpr const char* SPRITE_LIBRARY_ADDRESS = "char42";

  std::string GetSpriteLibraryAssetAddress() const override { return SPRITE_LIBRARY_ADDRESS; }
  // The skeleton address of the pet's row; empty without one.
  std::string GetSpineAnimationAddress() const override;
  // Asks for the row's skeleton; the answer is applied only while it is still the one awaited.
  void LoadSkins(CharacterData* data) override;
  // Also forgets the load awaited.
  void Clear() override;

  // The address being loaded; none when nothing is awaited.
  std::optional<std::string> loadSpineAddress;

 private:
  void OnLoadComplete(const std::string& address, bool success, platform::SkeletonDataAsset* asset);
};
