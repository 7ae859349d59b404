/*
 * Makes a scene's root nodes and lists them; roots_ owns the nodes, and callers get plain
 * pointers.
 */
#include "platform/scene.h"

namespace platform {

Scene::Scene(Engine& engine, std::string name, bool kept) : engine_(&engine), name_(std::move(name)), kept_(kept) {}

Scene::~Scene() = default;

SceneNode* Scene::CreateNode(std::string name) {
  auto node = std::unique_ptr<SceneNode>(new SceneNode(std::move(name)));
  SceneNode* raw = node.get();
  raw->scene_ = this;
  roots_.push_back(std::move(node));
  // Comes after scene_ is set, because the node's live state depends on whether its scene is
  // loaded.
  raw->RefreshState();
  return raw;
}

std::vector<SceneNode*> Scene::GetRootNodes() const {
  std::vector<SceneNode*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

}  // namespace platform
