#include "tools/template_build.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "tools/content_files.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using platform::AssetJson;

// A problem already worded with its file and node; the whole file fails with it.
struct TemplateError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

constexpr const char* kComposingKeys[] = {"base", "template", "set", "add", "remove"};

bool IsComposingKey(const std::string& key) {
  return std::find(std::begin(kComposingKeys), std::end(kComposingKeys), key) != std::end(kComposingKeys);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Below(const std::string& parent, const std::string& path) {
  if (path.empty()) return parent;
  return parent.empty() ? path : parent + "/" + path;
}

// Where a path below a node leads: the node, and the array that holds it (none for the node itself).
struct Place {
  AssetJson* node = nullptr;
  AssetJson* siblings = nullptr;
  size_t index = 0;
};

// False with the reason when the path names no node or two siblings of one name.
bool Locate(AssetJson& from, const std::string& path, Place& place, std::string& reason) {
  place = Place{&from, nullptr, 0};
  if (path.empty()) return true;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = std::min(path.find('/', start), path.size());
    const std::string name = path.substr(start, slash - start);
    if (name.empty()) {
      reason = "an empty name";
      return false;
    }
    AssetJson* children = nullptr;
    if (const auto it = place.node->find("children"); it != place.node->end() && it->is_array()) children = &*it;
    Place next;
    int found = 0;
    for (size_t i = 0; children != nullptr && i < children->size(); ++i) {
      AssetJson& child = (*children)[i];
      if (!child.is_object() || !child.contains("name") || child["name"] != name) continue;
      if (found++ == 0) next = Place{&child, children, i};
    }
    if (found == 0) {
      reason = "no node " + Quoted(name) + (start == 0 ? "" : " under " + Quoted(path.substr(0, start - 1)));
      return false;
    }
    if (found > 1) {
      reason = "two nodes named " + Quoted(name);
      return false;
    }
    place = next;
    start = slash + 1;
  }
  return true;
}

// A path under the templates folder, or empty when the text names none (outside it, or nothing).
std::string NormalPath(const std::string& text) {
  const fs::path path = fs::path(text).lexically_normal();
  const std::string normal = path.generic_string();
  if (text.empty() || path.is_absolute() || normal.empty() || normal == "." || normal.starts_with("../") ||
      normal == "..")
    return {};
  return normal;
}

}  // namespace

TemplateExpander::TemplateExpander(Reader reader, std::string shownFolder)
    : reader_(std::move(reader)), shownFolder_(std::move(shownFolder)) {}

std::string TemplateExpander::Shown(const std::string& path) const {
  return shownFolder_.empty() ? path : shownFolder_ + "/" + path;
}

bool TemplateExpander::Expand(const std::string& path, AssetJson& tree, std::string& error) {
  const Expanded* file = &ExpandFile(path);
  if (!file->ok) {
    error = file->error;
    return false;
  }
  tree = file->tree;
  return true;
}

bool TemplateExpander::Composes(const std::string& path) const {
  const auto it = files_.find(path);
  return it != files_.end() && it->second.composes;
}

const TemplateExpander::Expanded& TemplateExpander::ExpandFile(const std::string& path) {
  if (const auto it = files_.find(path); it != files_.end()) return it->second;
  Expanded result;
  std::string text;
  if (!reader_(path, text)) {
    result.missing = true;
    result.error = Shown(path) + ": error: cannot be read";
  } else {
    const AssetJson json = AssetJson::parse(text, nullptr, false);
    if (json.is_discarded()) {
      result.error = Shown(path) + ": error: not JSON";
    } else {
      open_.push_back(path);
      try {
        result.tree = ExpandNode(json, path, "", true, result.composes);
        result.ok = true;
      } catch (const TemplateError& e) {
        result.error = e.what();
      }
      open_.pop_back();
    }
  }
  return files_[path] = std::move(result);
}

AssetJson TemplateExpander::ExpandNode(const AssetJson& source, const std::string& file, const std::string& parent,
                                       bool root, bool& composes) {
  // What is not a node is the template reader's to refuse.
  if (!source.is_object()) return source;
  std::string name;
  if (const auto it = source.find("name"); it != source.end() && it->is_string()) name = it->get<std::string>();
  std::string here = Below(parent, name);
  const char* fromKey = root ? "base" : "template";
  std::string from;
  const auto fail = [&](const std::string& what) {
    throw TemplateError(Shown(file) + ": error: node " + here + ": " + what +
                        (from.empty() ? "" : " (" + std::string(fromKey) + " " + Quoted(from) + ")"));
  };
  for (const char* key : kComposingKeys)
    if (source.contains(key)) composes = true;
  if (source.contains(root ? "template" : "base"))
    fail(root ? "a file starts from another with \"base\", not \"template\""
              : "a child is an instance of another file with \"template\", not \"base\"");

  const auto fromIt = source.find(fromKey);
  if (fromIt == source.end()) {
    for (const char* key : {"set", "add", "remove"})
      if (source.contains(key)) fail(Quoted(key) + " needs " + Quoted(fromKey) + " beside it");
    AssetJson node = source;
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
      for (AssetJson& child : *children) child = ExpandNode(child, file, here, false, composes);
    return node;
  }

  if (!fromIt->is_string()) fail(Quoted(fromKey) + " is the path of a file under the templates folder");
  from = fromIt->get<std::string>();
  const std::string fromPath = NormalPath(from);
  if (fromPath.empty()) fail("names no file under the templates folder");
  if (std::find(open_.begin(), open_.end(), fromPath) != open_.end()) {
    std::string chain;
    for (auto it = std::find(open_.begin(), open_.end(), fromPath); it != open_.end(); ++it) chain += *it + " -> ";
    fail("makes a cycle: " + chain + fromPath);
  }
  const Expanded& base = ExpandFile(fromPath);
  if (base.missing) fail("does not exist");
  // The base's own problem, said once, where it is.
  if (!base.ok) throw TemplateError(base.error);
  AssetJson node = base.tree;
  if (!node.is_object()) fail("is not a node");
  if (name.empty() && node.contains("name") && node["name"].is_string()) here = Below(parent, node["name"].get<std::string>());

  // Its own members over the copied root's.
  for (const auto& [key, value] : source.items()) {
    if (IsComposingKey(key)) continue;
    if (key == "components" || key == "children") {
      if (!value.is_array()) fail(Quoted(key) + ": expected an array");
      AssetJson& list = node[key];
      if (list.is_null()) list = AssetJson::array();
      if (!list.is_array()) fail(Quoted(key) + ": not an array in the copied tree");
      for (const AssetJson& element : value)
        list.push_back(key == "children" ? ExpandNode(element, file, here, false, composes) : element);
    } else {
      node[key] = value;
    }
  }

  const auto locate = [&](const char* key, const std::string& path) {
    Place place;
    std::string reason;
    if (!Locate(node, path, place, reason)) fail(Quoted(key) + " " + Quoted(path) + ": " + reason);
    return place;
  };

  if (const auto remove = source.find("remove"); remove != source.end()) {
    if (!remove->is_array()) fail("\"remove\": expected an array of paths");
    for (const AssetJson& entry : *remove) {
      if (!entry.is_string()) fail("\"remove\": expected an array of paths");
      const std::string path = entry.get<std::string>();
      if (path.empty()) fail("\"remove\" \"\": a node cannot remove itself");
      const Place place = locate("remove", path);
      place.siblings->erase(place.siblings->begin() + static_cast<std::ptrdiff_t>(place.index));
    }
  }

  if (const auto add = source.find("add"); add != source.end()) {
    if (!add->is_object()) fail("\"add\": expected an object of paths");
    for (const auto& [path, children] : add->items()) {
      if (!children.is_array()) fail("\"add\" " + Quoted(path) + ": expected an array of nodes");
      AssetJson& target = *locate("add", path).node;
      AssetJson& list = target["children"];
      if (list.is_null()) list = AssetJson::array();
      if (!list.is_array()) fail("\"add\" " + Quoted(path) + ": its \"children\" is not an array");
      for (const AssetJson& child : children) list.push_back(ExpandNode(child, file, Below(here, path), false, composes));
    }
  }

  if (const auto set = source.find("set"); set != source.end()) {
    if (!set->is_object()) fail("\"set\": expected an object of paths");
    for (const auto& [path, byType] : set->items()) {
      const std::string where = "\"set\" " + Quoted(path);
      if (!byType.is_object()) fail(where + ": expected an object of component types");
      AssetJson& target = *locate("set", path).node;
      for (const auto& [type, members] : byType.items()) {
        if (!members.is_object() && !members.is_null())
          fail(where + ": " + type + ": expected an object of members, or null");
        AssetJson* components = nullptr;
        if (const auto it = target.find("components"); it != target.end() && it->is_array()) components = &*it;
        std::vector<size_t> found;
        for (size_t i = 0; components != nullptr && i < components->size(); ++i) {
          const AssetJson& component = (*components)[i];
          if (component.is_object() && component.contains("type") && component["type"] == type) found.push_back(i);
        }
        if (found.empty()) fail(where + ": the node has no " + type + " component");
        if (found.size() > 1) fail(where + ": the node has " + std::to_string(found.size()) + " " + type + " components");
        if (members.is_null()) {
          components->erase(components->begin() + static_cast<std::ptrdiff_t>(found[0]));
          continue;
        }
        AssetJson& component = (*components)[found[0]];
        for (const auto& [member, value] : members.items()) component[member] = value;
      }
    }
  }
  return node;
}

bool ExpandTemplates(const fs::path& templatesDir, std::vector<ExpandedTemplate>& templates,
                     std::vector<std::string>& messages) {
  TemplateExpander expander(
      [&](const std::string& path, std::string& text) {
        std::error_code ec;
        return fs::is_regular_file(templatesDir / path, ec) && ReadText(templatesDir / path, text);
      },
      templatesDir.generic_string());
  bool ok = true;
  std::set<std::string> said;
  for (const fs::path& file : FilesWith(templatesDir, ".json", true)) {
    const std::string path = fs::relative(file, templatesDir).generic_string();
    ExpandedTemplate expanded{path, file, {}, false, {}};
    std::string error;
    if (!expander.Expand(path, expanded.tree, error)) {
      ok = false;
      if (said.insert(error).second) messages.push_back(error);
      continue;
    }
    if (path.starts_with(TEMPLATE_PART_FOLDER)) continue;
    expanded.composes = expander.Composes(path);
    if (!ReadText(file, expanded.sourceText)) {
      ok = false;
      messages.push_back(file.generic_string() + ": error: cannot be read");
      continue;
    }
    templates.push_back(std::move(expanded));
  }
  return ok;
}

bool BuildTemplates(const std::string& contentDir, std::vector<BuiltFile>& files, std::vector<std::string>& messages) {
  std::vector<ExpandedTemplate> templates;
  const bool ok = ExpandTemplates(fs::path(contentDir) / "templates", templates, messages);
  for (ExpandedTemplate& expanded : templates)
    files.push_back({"templates/" + expanded.path,
                     expanded.composes ? expanded.tree.dump(2) + "\n" : std::move(expanded.sourceText)});
  return ok;
}

}  // namespace tools
