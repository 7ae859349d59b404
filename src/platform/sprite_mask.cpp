/*
 * Registers the JSON readers for masks and mesh renderers; a member left out of the JSON keeps the
 * component's default. Neither reader sets a sprite or a sorting layer.
 */
#include "platform/sprite_mask.h"

#include "platform/component_types.h"

namespace platform {

void RegisterMaskComponentTypes() {
  ComponentTypes::Register<SpriteMask>("SpriteMask", [](SpriteMask& mask, const AssetJson& p) {
    ReadProperty(p, "backSortingOrder", mask.backSortingOrder);
    ReadProperty(p, "frontSortingOrder", mask.frontSortingOrder);
  });
  ComponentTypes::Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& renderer, const AssetJson& p) {
    ReadProperty(p, "sortingOrder", renderer.sortingOrder);
  });
}

}  // namespace platform
