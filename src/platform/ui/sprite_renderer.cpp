/*
 * Registers the template reader for sprite renderers; the colour goes through a local and SetColor
 * because its field is private, while the public fields are read in place.
 */
#include "platform/ui/sprite_renderer.h"

#include "platform/asset.h"
#include "platform/component_types.h"

namespace platform {

void RegisterSpriteRendererComponentType() {
  ComponentTypes::Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& renderer, const AssetJson& p) {
    Color color = renderer.color();
    if (ReadProperty(p, "color", color)) renderer.SetColor(color);
    ReadProperty(p, "sortingOrder", renderer.sortingOrder);
    ReadProperty(p, "sprite", renderer.spriteName);
  });
}

}  // namespace platform
