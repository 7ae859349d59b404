#include "core/component_helper.h"

void ComponentHelper::AutoLink(const platform::SceneNode* root, platform::SceneNode*& gameObject,
                               std::string_view objectRelativePath) {
  if (root == nullptr || gameObject != nullptr) return;
  const std::string path(objectRelativePath);
  platform::SceneNode* found = root->Find(objectRelativePath);
  if (found == nullptr) {
    LogUtil::LogError("[" + path + "] 이름을 가진 오브젝트를 찾을 수 없습니다. 직접 링크 걸어주세요.");
    return;
  }
  gameObject = found;
  LogUtil::LogWarning("임시로 게임오브젝트를 연결하였습니다. 프리펩에서 직접 링크해주세요. 이름 [" + path + "]");
}
