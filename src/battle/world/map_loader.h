#pragma once
// Puts the current map's template into the battle scene: loaded by its image key (the template "1_1"
// when the key has none), placed under the map root at its origin, its Map found for the world and
// its animated decorations handed to the animator manager, which the world steps by the fixed step.
#include <string>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {
class Collider2D;
class SceneNode;
}  // namespace platform
class Map;
class MapInfo;
class MapSpineAnimatorManager;

class MapLoader : public platform::Component {
 public:
  static constexpr const char* DEFAULT_MAP = "1_1";

  MapLoader() = default;
  MapLoader(const MapLoader& other) : Component(other) {}

  // Clears the current map, then loads the template of mapData.img to its end.
  platform::Routine LoadMap(const MapInfo& mapData);
  // The map's camera bounds, or none without a map.
  platform::Collider2D* GetCameraBoudingShape() const;
  MapSpineAnimatorManager* GetAnimationManager() const { return objectAnimationManager; }
  // Steps the animator manager; never finishes.
  bool OnUpdate(float deltaTime);
  // Deactivates and destroys the current map's object and forgets it, then clears the animator
  // manager.
  void Clear();

  Map* CurrentMap = nullptr;
  // Where templates are placed; the loader's own node when not set.
  platform::SceneNode* mapRoot = nullptr;
  // The placed template, or none.
  platform::SceneNode* MapObject() const { return mapObject.Get(); }
  // Set by the owner; else the manager on the loader's node, added when missing.
  MapSpineAnimatorManager* objectAnimationManager = nullptr;

 protected:
  void Awake() override;

 private:
  platform::Routine LoadTemplate(std::string key);
  // The steps after the template has loaded; false when the template is missing.
  bool PlaceTemplate(const std::string& key);

  // Held by reference, so a map destroyed with its scene is not touched again.
  platform::ObjectRef<platform::SceneNode> mapObject;
};
