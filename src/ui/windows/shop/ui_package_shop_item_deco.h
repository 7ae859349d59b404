#pragma once
// The decoration picture of a product cell, chosen by the cell's position from a list of pictures.
//
// The template's parts: an Image on the node (imgDeco); the pictures are the component's "sprites"
// (sprite names of the UI atlas, at least one).
#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {
class Image;
}

class UIPackageShopItemDeco : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIPackageShopItemDeco";

  UIPackageShopItemDeco() = default;
  UIPackageShopItemDeco(const UIPackageShopItemDeco& other) : platform::Component(other), listSprite(other.listSprite) {}

  void SetImage(int itemIndex);
  // The picture shown last; empty before the first SetImage.
  const std::string& ShownSprite() const { return shown; }

  platform::Image* imgDeco = nullptr;
  std::vector<std::string> listSprite;

 protected:
  void Awake() override;

 private:
  std::string shown;
};
