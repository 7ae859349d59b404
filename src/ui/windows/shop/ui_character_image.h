#pragma once
// A live character in a window: while enabled it borrows a renderer from CharacterForUIManager,
// has it show the last data given and shows the renderer's texture on its raw image (and on a
// mirror image too, when the layout asks). The data and the facing outlive a disable, so the next
// enable shows them again.
//
// Layout values: "image" and "mirror" (paths below this node to raw images; an empty "image" means
// the raw image on this node), "useMirror", "allowAsyncLoading".
#include <optional>
#include <string>

#include "battle/characters/character_direction.h"
#include "platform/component.h"
#include "platform/object.h"

class CharacterData;
class CharacterForUI;
namespace platform {
class RawImage;
}  // namespace platform

class UICharacterImage : public platform::Component {
 public:
  static constexpr const char* ClassName = "UICharacterImage";
  using DirectionType = CharacterDirectionType;

  UICharacterImage() = default;
  // A copy (a template instantiated) keeps the layout values, not the renderer or the data.
  UICharacterImage(const UICharacterImage& other);
  ~UICharacterImage() override;

  // Remembers the data and the facing and shows them at once when a renderer is held. The data is
  // not owned: the caller keeps it alive while this image may be enabled (the renderer itself
  // shows a private copy).
  void Refresh(CharacterData* data, std::optional<DirectionType> forceDirection = std::nullopt);
  // Forwarded to the held renderer; nothing without one.
  void PlayAttack();
  void PlaySkill();
  void SetDirection(DirectionType direction);

  CharacterForUI* Renderer() const { return characterForUI.Get(); }
  CharacterData* Data() const { return data; }
  std::optional<DirectionType> ForceDirection() const { return forceDirection; }

  platform::RawImage* image = nullptr;
  platform::RawImage* mirror = nullptr;
  std::string imagePath;
  std::string mirrorPath;
  bool useMirror = false;
  bool allowAsyncLoading = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Takes the renderer once the manager's pool has its template.
  void Update() override;

 private:
  // Borrows a renderer and shows the data; false while the pool is still waiting for its template.
  bool TryTakeRenderer();
  void ReturnRenderer();
  void ShowTexture(CharacterForUI* renderer);

  platform::ObjectRef<CharacterForUI> characterForUI;
  // Enabled before the pool was built: the renderer is taken when it is.
  bool waitingForRenderer = false;
  CharacterData* data = nullptr;
  std::optional<DirectionType> forceDirection;
};
