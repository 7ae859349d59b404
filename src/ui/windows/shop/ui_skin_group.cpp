/*
 * Turns one choice of a hero's portrait look into label text and reports clicks on the arrows
 * beside it. Awake finds the label, Refresh picks the field of the look by selectType, and the
 * click handlers only pass a direction to the owner's callback. The row never changes the look
 * itself, so the label stays as it is until the owner calls Refresh again.
 */
#include "ui/windows/shop/ui_skin_group.h"

#include <string>

#include "battle/characters/hero_portrait_data.h"
#include "core/enum_helper.h"
#include "core/string_builder_pool.h"
#include "core/string_manager.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"

namespace {

// The text of the key, a blank and the number.
std::string NumberedText(StringManager* strings, const char* key, int32_t number) {
  // The builder comes from a shared pool, so it has to go back on each path; GetStringNPush takes
  // the text and ends its use here.
  core::StringBuilder* builder = core::StringBuilderPool::PopShort();
  builder->append(strings->GetText(key));
  builder->push_back(' ');
  builder->append(std::to_string(number));
  return core::StringBuilderPool::GetStringNPush(builder);
}

}  // namespace

void UISkinGroup::Awake() { textCurrent = UI::FindPart<platform::Label>(node(), "Text"); }

void UISkinGroup::Refresh(const HeroPortraitData& look) {
  if (textCurrent == nullptr) return;
  StringManager* strings = StringManager::Instance();
  std::string text;
  switch (selectType) {
    case SkinSelectType::Race:
      text = strings->GetText(EnumHelper<RaceType>::GetStringKey(static_cast<RaceType>(look.race)));
      break;
    case SkinSelectType::FaceType:
      text = NumberedText(strings, "face", look.face);
      break;
    case SkinSelectType::SkinTone:
      text = NumberedText(strings, "tone", look.tone);
      break;
    case SkinSelectType::HairType:
      text = NumberedText(strings, "hair", look.hair.no);
      break;
    case SkinSelectType::HairColor:
      // A colour is shown by name: the enumerator's name is itself the text key, so renaming one
      // changes the lookup.
      text = strings->GetText(platform::EnumToString(static_cast<HeroPortraitData::FacialColor>(look.hair.color)));
      break;
    case SkinSelectType::FacialHair:
      text = NumberedText(strings, "facial", look.hair.facial);
      break;
  }
  textCurrent->SetText(text);
}

void UISkinGroup::OnClickPrev() {
  if (onClickChange) onClickChange(this, ChanageDirection::Left);
}

void UISkinGroup::OnClickNext() {
  if (onClickChange) onClickChange(this, ChanageDirection::Right);
}
