#pragma once
// The pet's icon of every pet screen: grade background and frame, thumbnail or the animated pet,
// the selected mark and the name.
//
// The template's parts (part/pet_item_icon.json): "GradeBg" and "GradeFrame" (images), "Icon"
// (image), "AniIcon" (UICharacterImage), "Selected" and "Name" (label). "useAni" on the template
// shows the animated pet in place of the thumbnail.
#include <memory>
#include <string>

#include "model/items/item_grade.h"
#include "platform/component.h"

namespace platform {
class Image;
class Label;
class SceneNode;
}  // namespace platform
namespace ZELRA {
class PetRuntimeData;
}
class PetData;
class UICharacterImage;

class PetItemIcon : public platform::Component {
 public:
  static constexpr const char* ClassName = "PetItemIcon";

  PetItemIcon();
  // A template copy keeps useAni; the parts and the pet are its own.
  PetItemIcon(const PetItemIcon& other);
  ~PetItemIcon() override;
  // The component type, reading useAni.
  static void RegisterType();

  // The row is a table row, kept while shown. showBorder is not read.
  void Refresh(const PetData* data, bool selected, bool showBorder);
  void SetEquip(bool selected);
  void SetGrade(ItemGrade grade, bool selected);
  void SetIcon(const std::string& thumbnail);
  void SetAniIcon();
  void SetName(const std::string& key);

  const PetData* Data() const { return petData; }
  bool EquipShown() const;
  ZELRA::PetRuntimeData* RuntimeData() const { return petRuntimeData.get(); }

  platform::Image* imgGradeBg = nullptr;
  platform::Image* imgGradeFrame = nullptr;
  platform::Image* imgIcon = nullptr;
  bool useAni = false;
  UICharacterImage* aniIcon = nullptr;
  platform::SceneNode* objSelected = nullptr;
  platform::Label* txtName = nullptr;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  const PetData* petData = nullptr;
  std::unique_ptr<ZELRA::PetRuntimeData> petRuntimeData;
};
