#include "ui/framework/ui_helper.h"

#include <vector>

#include "core/string_builder_pool.h"
#include "core/log_util.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

std::string UIHelper::GetObjectPath(const platform::SceneNode* target, const platform::SceneNode* root) {
  if (target == nullptr) return "null";
  std::vector<const std::string*> names;
  for (const platform::SceneNode* n = target; n != nullptr && n != root; n = n->parent()) names.push_back(&n->name());
  core::StringBuilder* path = core::StringBuilderPool::Pop();
  path->push_back('/');
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (it != names.rbegin()) path->push_back('/');
    path->append(**it);
  }
  return core::StringBuilderPool::GetStringNPush(path);
}

std::string UIHelper::GetItemColorCode(ItemGrade grade) {
  static constexpr const char* kCodes[] = {"000000", "b8b8b8", "00da1a", "006dd5", "e200ff", "da0000", "da7500", "da7500"};
  const int index = static_cast<int>(grade);
  return index >= 1 && index <= 7 ? kCodes[index] : kCodes[0];
}

void UIHelper::SetActive(const platform::Component* component, bool isActive) {
  if (component == nullptr || component->node() == nullptr) return;
  component->node()->SetActive(isActive);
}

void UIHelper::SetSprite(platform::Image* image, const platform::Sprite* sprite) {
  if (image == nullptr) {
    LogUtil::LogWarning("image 가 비었습니다. 연결을 확인하세요.");
    return;
  }
  image->SetSprite(sprite);
  image->SetEnabled(sprite != nullptr);
}

void UIHelper::SetAlpha(platform::Image* graphic, float alpha) {
  if (graphic != nullptr) graphic->SetAlpha(alpha);
}

void UIHelper::SetAlpha(platform::Label* graphic, float alpha) {
  if (graphic == nullptr) return;
  platform::Color color = graphic->color();
  color.a = alpha;
  graphic->SetColor(color);
}

void UIHelper::SetText(platform::Label* label, std::string_view text) {
  if (label != nullptr) label->SetText(text);
}
