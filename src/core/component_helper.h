#pragma once
// Fills references that a template left empty, and tells the developer to link them there.
#include <string>
#include <string_view>

#include "core/log_util.h"
#include "core/type_name.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_helper.h"

class ComponentHelper {
 public:
  ComponentHelper() = delete;

  static void AutoLink(const platform::SceneNode* root, platform::SceneNode*& gameObject,
                       std::string_view objectRelativePath);

  template <class TComponent>
  static void AutoLink(const platform::SceneNode* root, TComponent*& component, std::string_view objectRelativePath) {
    if (root == nullptr || component != nullptr) return;
    const std::string path(objectRelativePath);
    platform::SceneNode* found = root->Find(objectRelativePath);
    TComponent* target = found != nullptr ? found->GetComponent<TComponent>() : nullptr;
    const std::string rootPath = UIHelper::GetObjectPath(root, nullptr);
    if (target != nullptr) {
      component = target;
      LogUtil::LogWarning("임시로 컴포넌트를 연결하였습니다. 프리펩에서 직접 링크해주세요. 컴포넌트 타입[" +
                          core::TypeName<TComponent>() + "] 이름 [" + path + "] rootPath:" + rootPath);
    } else {
      LogUtil::LogError("[" + path + "] 이름을 가진 오브젝트를 찾을 수 없습니다. 직접 링크 걸어주세요. " +
                        core::TypeName<TComponent>() + " rootPath:" + rootPath);
    }
  }
};
