/*
 * Builds a tree of scene nodes from JSON. ReadTemplate makes the root and ReadNode fills it,
 * applying a node's own state, then its components, then its children by recursion. Format errors
 * travel up as exceptions carrying the node path; ReadTemplateFile turns them into an error
 * string, while TemplateAsset lets them pass to its caller.
 */
#include "platform/template_asset.h"

#include <fstream>
#include <sstream>

#include "platform/component_types.h"

namespace platform {
namespace {

// The path grows by one name per level, such as "Window/Background", and serves only the error
// messages.
void ReadNode(const AssetJson& json, SceneNode& node, const std::string& path) {
  try {
    bool active = true;
    if (ReadProperty(json, "active", active)) node.SetActive(active);
    Vector3 v;
    if (ReadProperty(json, "position", v)) node.SetLocalPosition(v);
    if (ReadProperty(json, "rotation", v)) node.SetLocalEulerAngles(v);
    if (ReadProperty(json, "scale", v)) node.SetLocalScale(v);
  } catch (const AssetFormatError& e) {
    throw AssetFormatError(path + ": " + e.what());
  }
  if (const auto components = json.find("components"); components != json.end()) {
    if (!components->is_array()) throw AssetFormatError(path + ": components: expected an array");
    for (const AssetJson& component : *components) {
      std::string type;
      // The object check comes first, so a bare string or number in the array gets this message
      // too.
      if (!component.is_object() || !ReadProperty(component, "type", type))
        throw AssetFormatError(path + ": components: every component needs a \"type\"");
      try {
        ComponentTypes::Add(node, type, component);
      } catch (const AssetFormatError& e) {
        throw AssetFormatError(path + ": " + e.what());
      }
    }
  }
  if (const auto children = json.find("children"); children != json.end()) {
    if (!children->is_array()) throw AssetFormatError(path + ": children: expected an array");
    for (const AssetJson& child : *children) {
      std::string name;
      if (!child.is_object() || !ReadProperty(child, "name", name))
        throw AssetFormatError(path + ": children: every node needs a \"name\"");
      // The recursion sits outside the try blocks above, so a child's error keeps its own full
      // path and is not prefixed again by each parent.
      ReadNode(child, *node.CreateChild(name), path + "/" + name);
    }
  }
}

}  // namespace

std::unique_ptr<SceneNode> ReadTemplate(const AssetJson& json) {
  std::string name;
  if (!json.is_object() || !ReadProperty(json, "name", name))
    throw AssetFormatError("a template is an object with a \"name\"");
  std::unique_ptr<SceneNode> root = SceneNode::CreateTemplate(name);
  // If this throws, the unique_ptr frees the half-built tree.
  ReadNode(json, *root, name);
  return root;
}

std::unique_ptr<SceneNode> ReadTemplateFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open \"" + path + "\"";
    return nullptr;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  try {
    // Parsing and building share one try, so malformed JSON and a bad member are both reported
    // through `error` with the file's path in front.
    return ReadTemplate(ParseAssetText(buffer.str()));
  } catch (const std::exception& e) {
    error = "\"" + path + "\": " + e.what();
    return nullptr;
  }
}

void TemplateAsset::ReadAsset(const AssetJson& json) {
  // Read the tree first: when it throws, the earlier root and JSON both stay in place and still
  // match.
  root_ = ReadTemplate(json);
  json_ = json;
}

}  // namespace platform
