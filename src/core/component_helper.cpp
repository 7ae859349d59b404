/*
 * Looks up the node for an empty reference by its path under a root and logs the outcome; the
 * header's component overload shares the logging.
 */
#include "core/component_helper.h"

#include "core/log_util.h"
#include "core/object_path.h"

void ComponentHelper::AutoLink(const platform::SceneNode* root, platform::SceneNode*& gameObject,
                               std::string_view objectRelativePath) {
  // A reference that is already set is kept, and nothing is logged.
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

void ComponentHelper::LogComponentLink(bool linked, const platform::SceneNode* root, std::string_view objectRelativePath,
                                       const std::string& componentType) {
  const std::string path(objectRelativePath);
  const std::string rootPath = core::GetObjectPath(root, nullptr);
  if (linked) {
    LogUtil::LogWarning("임시로 컴포넌트를 연결하였습니다. 프리펩에서 직접 링크해주세요. 컴포넌트 타입[" + componentType +
                        "] 이름 [" + path + "] rootPath:" + rootPath);
  } else {
    // Covers two cases that the flag does not tell apart: no node at the path, or a node without
    // the component, which is why the type is logged too.
    LogUtil::LogError("[" + path + "] 이름을 가진 오브젝트를 찾을 수 없습니다. 직접 링크 걸어주세요. " + componentType +
                      " rootPath:" + rootPath);
  }
}
