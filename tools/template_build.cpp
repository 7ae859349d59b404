/*
 * Builds the template JSON files: it expands nodes that start from other files, checks the
 * component links in the result and looks for repeated lines in the sources. BuildTemplates runs
 * these passes in that order and gathers their messages. In the expander, ExpandFile and
 * ExpandNode call each other to follow references, sharing a cache of finished files and a stack
 * of open ones that reveals cycles. A problem in a node is thrown as a TemplateError, which
 * ExpandFile catches and keeps as the error of that file. The link check needs the expanded trees,
 * because a link may lead to a node that came from another file.
 */
#include "tools/template_build.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string_view>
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

// Keys that direct the expansion. One of them anywhere in a file marks it as composing, and
// ExpandNode leaves them out when it copies a node's own members over the base, so a key added
// here also needs its own handling there.
constexpr const char* kComposingKeys[] = {"base", "template", "set", "add", "remove"};

bool IsComposingKey(const std::string& key) {
  return std::find(std::begin(kComposingKeys), std::end(kComposingKeys), key) != std::end(kComposingKeys);
}

// The node's own members that "set" may change beside its components.
constexpr const char* kNodeMembers[] = {"name", "active", "position", "rotation", "scale"};

bool IsNodeMember(const std::string& key) {
  return std::find(std::begin(kNodeMembers), std::end(kNodeMembers), key) != std::end(kNodeMembers);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Joins node names for messages, where either side may be empty: "" and "a" give "a", "a" and
// "b/c" give "a/b/c". The paths that Locate takes are different: they start below the node and
// leave out its own name.
std::string Below(const std::string& parent, const std::string& path) {
  if (path.empty()) return parent;
  return parent.empty() ? path : parent + "/" + path;
}

// Where a path below a node leads: the node, and the array that holds it (none for the node itself).
struct Place {
  // Both pointers lead into the tree that was searched and own nothing. Adding to or erasing from
  // an array on the way can invalidate them, so a Place is looked up afresh for every edit.
  AssetJson* node = nullptr;
  AssetJson* siblings = nullptr;
  size_t index = 0;
};

// False with the reason when the path names no node or two siblings of one name.
bool Locate(AssetJson& from, const std::string& path, Place& place, std::string& reason) {
  // An empty path means the starting node itself, which has no siblings here. A caller that wants
  // to erase the node must rule this case out first.
  place = Place{&from, nullptr, 0};
  if (path.empty()) return true;
  size_t start = 0;
  // With <= a trailing slash still gets a turn: "a/" reaches start = 2 = size, finds an empty name
  // and is refused. For "a/b" start goes 0, 2, 4 and the loop ends after two names.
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
      // The first match is kept, but the loop goes on counting, so that two siblings of one name
      // are refused instead of the first being picked silently.
      if (found++ == 0) next = Place{&child, children, i};
    }
    if (found == 0) {
      // The part of the path already walked is named as the parent: for "a/b" with b missing,
      // start is 2 and the substring of length 1 is "a".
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
  // Normalising gives the spellings of one file a single form, which the cache and the cycle check
  // rely on when they compare paths as text. "parts/../x.json" becomes "x.json", while "../x.json"
  // keeps its leading ".." and is refused.
  const fs::path path = fs::path(text).lexically_normal();
  const std::string normal = path.generic_string();
  if (text.empty() || path.is_absolute() || normal.empty() || normal == "." || normal.starts_with("../") ||
      normal == "..")
    return {};
  return normal;
}

}  // namespace

// The reader receives paths relative to the templates folder. The shown folder is only put before
// them in messages.
TemplateExpander::TemplateExpander(Reader reader, std::string shownFolder)
    : reader_(std::move(reader)), shownFolder_(std::move(shownFolder)) {}

std::string TemplateExpander::Shown(const std::string& path) const {
  return shownFolder_.empty() ? path : shownFolder_ + "/" + path;
}

// Writes the tree on success or the error on failure, and leaves the other argument as it was. The
// tree is a copy, so the caller may change it without touching the cached one.
bool TemplateExpander::Expand(const std::string& path, AssetJson& tree, std::string& error) {
  const Expanded* file = &ExpandFile(path);
  if (!file->ok) {
    error = file->error;
    return false;
  }
  tree = file->tree;
  return true;
}

// Answers from the cache alone, so it is false for a path that has not been expanded yet; call
// Expand first.
bool TemplateExpander::Composes(const std::string& path) const {
  const auto it = files_.find(path);
  return it != files_.end() && it->second.composes;
}

// Failures are cached like successes, so a file used by many others is read once and gives all of
// them the same error text.
const TemplateExpander::Expanded& TemplateExpander::ExpandFile(const std::string& path) {
  if (const auto it = files_.find(path); it != files_.end()) return it->second;
  Expanded result;
  std::string text;
  if (!reader_(path, text)) {
    result.missing = true;
    result.error = Shown(path) + ": error: cannot be read";
  } else {
    // With exceptions switched off, a syntax error comes back as a discarded value rather than a
    // throw.
    const AssetJson json = AssetJson::parse(text, nullptr, false);
    if (json.is_discarded()) {
      result.error = Shown(path) + ": error: not JSON";
    } else {
      // The path stays on the stack while its nodes are expanded, so that a reference back to it
      // can be recognised. It is popped after the catch, which covers both success and a
      // TemplateError.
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
  // The entry is stored only now. Until then a file under expansion is absent from the cache, and
  // the stack is what stops it from being entered again.
  return files_[path] = std::move(result);
}

// Returns the expanded copy of one node. Without a "base" or "template" that is the node with its
// children expanded. Otherwise it is a copy of the other file's tree, edited in a fixed order: own
// members, "remove", "add", "set". Later steps see the earlier ones, so "set" can reach a node
// that "add" has just put in, and "add" fails below a node that "remove" took out. The parent path
// and file serve the messages, and composes is only ever set to true.
AssetJson TemplateExpander::ExpandNode(const AssetJson& source, const std::string& file, const std::string& parent,
                                       bool root, bool& composes) {
  // What is not a node is the template reader's to refuse.
  if (!source.is_object()) return source;
  std::string name;
  if (const auto it = source.find("name"); it != source.end() && it->is_string()) name = it->get<std::string>();
  std::string here = Below(parent, name);
  const char* fromKey = root ? "base" : "template";
  std::string from;
  // Captures by reference, so a message shows the node path and source file as they stand at the
  // time of the call. Before from is filled in, the part in brackets is left out.
  const auto fail = [&](const std::string& what) {
    throw TemplateError(Shown(file) + ": error: node " + here + ": " + what +
                        (from.empty() ? "" : " (" + std::string(fromKey) + " " + Quoted(from) + ")"));
  };
  for (const char* key : kComposingKeys)
    if (source.contains(key)) composes = true;
  // The root of a file may only use "base" and a node below it only "template"; the wrong one is
  // refused rather than ignored.
  if (source.contains(root ? "template" : "base"))
    fail(root ? "a file starts from another with \"base\", not \"template\""
              : "a child is an instance of another file with \"template\", not \"base\"");

  const auto fromIt = source.find(fromKey);
  // A plain node may still have instances of other files among its children, so the recursion goes
  // on below it. The editing keys are refused here because there is no copied tree for them to
  // edit.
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
  // This must come before ExpandFile, which would otherwise recurse without end. With a.json and
  // b.json open and b.json referring to a.json, the message reads "a.json -> b.json -> a.json";
  // files opened before the start of the cycle are left out.
  if (std::find(open_.begin(), open_.end(), fromPath) != open_.end()) {
    std::string chain;
    for (auto it = std::find(open_.begin(), open_.end(), fromPath); it != open_.end(); ++it) chain += *it + " -> ";
    fail("makes a cycle: " + chain + fromPath);
  }
  const Expanded& base = ExpandFile(fromPath);
  // A file that cannot be read is reported at the node that refers to it. For other errors the
  // text of the base is passed on unchanged, which lets ExpandTemplates recognise it and report it
  // once.
  if (base.missing) fail("does not exist");
  // The base's own problem, said once, where it is.
  if (!base.ok) throw TemplateError(base.error);
  // A copy, because the cached tree also serves the other nodes that start from this file.
  AssetJson node = base.tree;
  if (!node.is_object()) fail("is not a node");
  // A node without a name of its own takes the one from the copied root, so the messages from here
  // on use that.
  if (name.empty() && node.contains("name") && node["name"].is_string()) here = Below(parent, node["name"].get<std::string>());

  // Its own members over the copied root's.
  for (const auto& [key, value] : source.items()) {
    if (IsComposingKey(key)) continue;
    // These two lists are appended to the copied ones, where any other member replaces its
    // counterpart whole. A base with components A and B and a node with C give A, B, C.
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
    // The entries act one after another on the tree as it now stands: after "a" has been removed,
    // "a/b" fails because its parent is gone.
    for (const AssetJson& entry : *remove) {
      if (!entry.is_string()) fail("\"remove\": expected an array of paths");
      const std::string path = entry.get<std::string>();
      // An empty path would locate the node itself, whose siblings pointer is null, and the erase
      // below needs an array.
      if (path.empty()) fail("\"remove\" \"\": a node cannot remove itself");
      const Place place = locate("remove", path);
      place.siblings->erase(place.siblings->begin() + static_cast<std::ptrdiff_t>(place.index));
    }
  }

  if (const auto add = source.find("add"); add != source.end()) {
    if (!add->is_object()) fail("\"add\": expected an object of paths");
    for (const auto& [path, what] : add->items()) {
      const std::string where = "\"add\" " + Quoted(path);
      // An array of children, or an object of "components" and "children" to append.
      const AssetJson none = AssetJson::array();
      // The short form, a bare array, means children only. For the object form both pointers are
      // set again below, and a list that is not given points to the empty array.
      const AssetJson* children = &what;
      const AssetJson* components = &none;
      if (what.is_object()) {
        for (const auto& [key, value] : what.items())
          if ((key != "components" && key != "children") || !value.is_array())
            fail(where + ": expected arrays of \"components\" and \"children\", found " + Quoted(key));
        children = what.contains("children") ? &what["children"] : &none;
        components = what.contains("components") ? &what["components"] : &none;
      } else if (!what.is_array()) {
        fail(where + ": expected an array of nodes");
      }
      AssetJson& target = *locate("add", path).node;
      for (const auto& [key, values] : {std::pair{"components", components}, std::pair{"children", children}}) {
        // An empty list is skipped before target[key] is used, since that access would create the
        // member on a node that lacks it.
        if (values->empty()) continue;
        AssetJson& list = target[key];
        if (list.is_null()) list = AssetJson::array();
        if (!list.is_array()) fail(where + ": its " + Quoted(key) + " is not an array");
        // New children are expanded before they are appended, so they may be instances of other
        // files themselves. Components are copied as they are.
        for (const AssetJson& value : *values)
          list.push_back(std::string(key) == "children" ? ExpandNode(value, file, Below(here, path), false, composes)
                                                        : value);
      }
    }
  }

  if (const auto set = source.find("set"); set != source.end()) {
    if (!set->is_object()) fail("\"set\": expected an object of paths");
    for (const auto& [path, byType] : set->items()) {
      const std::string where = "\"set\" " + Quoted(path);
      if (!byType.is_object()) fail(where + ": expected an object of component types");
      AssetJson& target = *locate("set", path).node;
      for (const auto& [type, members] : byType.items()) {
        // Node members are told apart by name before any component is looked up, and they may be
        // set even when the copied node does not have them yet. An object is refused because that
        // form belongs to components, and null because it means removal there.
        if (IsNodeMember(type)) {
          if (members.is_object() || members.is_null()) fail(where + ": " + type + ": a node member takes a value");
          target[type] = members;
          continue;
        }
        if (!members.is_object() && !members.is_null())
          fail(where + ": " + type + ": expected an object of members, or null");
        AssetJson* components = nullptr;
        if (const auto it = target.find("components"); it != target.end() && it->is_array()) components = &*it;
        // All matches are collected because a type is the only way to address a component here:
        // none or several of one type leave no clear target, and both cases fail.
        std::vector<size_t> found;
        for (size_t i = 0; components != nullptr && i < components->size(); ++i) {
          const AssetJson& component = (*components)[i];
          if (component.is_object() && component.contains("type") && component["type"] == type) found.push_back(i);
        }
        if (found.empty()) fail(where + ": the node has no " + type + " component");
        if (found.size() > 1) fail(where + ": the node has " + std::to_string(found.size()) + " " + type + " components");
        // Null takes the whole component out. The component array is searched again for every
        // type, so the shifted indexes do no harm to the next one.
        if (members.is_null()) {
          components->erase(components->begin() + static_cast<std::ptrdiff_t>(found[0]));
          continue;
        }
        AssetJson& component = (*components)[found[0]];
        // The merge is one level deep: members that are not listed keep their copied value, while
        // a listed member that holds an object is replaced entirely.
        for (const auto& [member, value] : members.items()) component[member] = value;
      }
    }
  }
  return node;
}

bool ExpandTemplates(const fs::path& templatesDir, std::vector<ExpandedTemplate>& templates,
                     std::vector<std::string>& messages) {
  // One expander serves all files, so a part used by many templates is expanded once. The reader
  // refuses anything but a regular file, which makes a reference to a folder count as missing.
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
      // Files that share a broken base all fail with the same text, so it is reported the first
      // time only.
      if (said.insert(error).second) messages.push_back(error);
      continue;
    }
    // Parts are expanded above so that their own errors show even when nothing uses them, but they
    // are not templates to be written.
    if (path.starts_with(TEMPLATE_PART_FOLDER)) continue;
    expanded.composes = expander.Composes(path);
    // The source text is kept beside the tree because a file that composes nothing is written out
    // as it stands.
    if (!ReadText(file, expanded.sourceText)) {
      ok = false;
      messages.push_back(file.generic_string() + ": error: cannot be read");
      continue;
    }
    templates.push_back(std::move(expanded));
  }
  return ok;
}

namespace {

// The lines a file shares with others: its text without indentation, blank lines left out.
struct SourceLines {
  std::string path;
  std::vector<std::string> text;
  std::vector<size_t> number;  // 1-based, in the file
};

SourceLines ReadSourceLines(const std::string& path, const std::string& source) {
  SourceLines lines{path, {}, {}};
  size_t number = 0;
  size_t start = 0;
  while (start <= source.size()) {
    const size_t end = std::min(source.find('\n', start), source.size());
    ++number;
    const std::string_view line = std::string_view(source).substr(start, end - start);
    const size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string_view::npos) {
      const size_t last = line.find_last_not_of(" \t\r");
      lines.text.emplace_back(line.substr(first, last - first + 1));
      lines.number.push_back(number);
    }
    start = end + 1;
  }
  return lines;
}

// Where a component's link leads, or the reason it leads nowhere.
bool FollowLink(const AssetJson& node, const std::string& path, const RequiredLink& link, std::string& reason) {
  // Locate hands out places to change; the link is looked up on a copy of the node.
  AssetJson copy = node;
  Place place;
  if (!Locate(copy, path, place, reason)) return false;
  // Without a target type it is enough that the node exists.
  if (link.target == nullptr || *link.target == '\0') return true;
  const std::string targets = link.target;
  if (const auto components = place.node->find("components"); components != place.node->end() && components->is_array())
    for (const AssetJson& component : *components) {
      if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
      const std::string type = component["type"].get<std::string>();
      size_t start = 0;
      // The types are alternatives split at the bars and compared whole. For
      // "CircleCollider2D|BoxCollider2D" the first bar is at 16, so the second name starts at 17,
      // and a component of either type satisfies the link.
      while (start <= targets.size()) {
        const size_t bar = std::min(targets.find('|', start), targets.size());
        if (targets.compare(start, bar - start, type) == 0) return true;
        start = bar + 1;
      }
    }
  reason = "the node " + Quoted(path) + " has no " + targets + " component";
  return false;
}

// Checks a node and everything below it. Problems are only added to messages, so one bad link does
// not hide the next; malformed nodes and components are passed over without a message.
void CheckNodeLinks(const AssetJson& node, const std::string& parent, const std::string& file,
                    const std::vector<RequiredLink>& links, std::vector<std::string>& messages) {
  if (!node.is_object()) return;
  std::string here = parent;
  if (const auto name = node.find("name"); name != node.end() && name->is_string())
    here = Below(parent, name->get<std::string>());
  if (const auto components = node.find("components"); components != node.end() && components->is_array())
    for (const AssetJson& component : *components) {
      if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
      const std::string type = component["type"].get<std::string>();
      for (const RequiredLink& link : links) {
        if (type != link.component) continue;
        // Such a link matters only while the named switch of the component is present and true. A
        // switch that is missing or not a boolean counts as off.
        if (link.onlyWith != nullptr) {
          const auto with = component.find(link.onlyWith);
          if (with == component.end() || !with->is_boolean() || !with->get<bool>()) continue;
        }
        const std::string what = file + ": error: node " + here + ": " + type + "." + link.member + " ";
        // A missing member is an error even where an empty path is allowed; only an empty string
        // that is written out stands for the node itself, and FollowLink then looks for the target
        // component on that node.
        const auto member = component.find(link.member);
        if (member == component.end() || !member->is_string() ||
            (member->get<std::string>().empty() && !link.emptyIsSelf)) {
          messages.push_back(what +
                             "links nothing: the game would find the part by its usual name at run time; link it by "
                             "its path below the node");
          continue;
        }
        std::string reason;
        if (!FollowLink(node, member->get<std::string>(), link, reason))
          messages.push_back(what + Quoted(member->get<std::string>()) + ": " + reason);
      }
    }
  if (const auto children = node.find("children"); children != node.end() && children->is_array())
    for (const AssetJson& child : *children) CheckNodeLinks(child, here, file, links, messages);
}

}  // namespace

// A row holds the component, the member with the path, the accepted target types, the switch that
// makes the link necessary and whether an empty path means the node itself. The countLabel of a
// UIItemIcon, for example, is checked only where useCountLabel is true.
const std::vector<RequiredLink>& RequiredLinks() {
  // The components that look a part up by its usual name, with a warning, when their template
  // does not link it (ComponentHelper::AutoLink and the sprite animator's own image); links the
  // code looks up quietly, such as an item icon's frame, are the template's choice.
  static const std::vector<RequiredLink> links = {
      {"UIItemIcon", "itemAnchor", "UIItemAnchor"},
      {"UIItemIcon", "countLabel", "Label", "useCountLabel"},
      {"UIBagItem", "itemAnchor", "UIItemAnchor"},
      {"UIBagItem", "countLabel", "Label", "useCountLabel"},
      {"UIInventoryItem", "itemAnchor", "UIItemAnchor"},
      {"UIInventoryItem", "countLabel", "Label", "useCountLabel"},
      {"UIItemUpgradeIcon", "itemAnchor", "UIItemAnchor"},
      {"UIItemUpgradeIcon", "countLabel", "Label", "useCountLabel"},
      {"UISpriteAnimator", "image", "Image", nullptr, true},
      {"PageEquipment", "itemScroll", "UIInventoryItemScroll"},
      {"FadeWindow", "background", "Image"},
      {"LoadingWindow", "slider", "Slider"},
      {"LoadingWindow", "rateLabel", "Label"},
      {"LoadingWindow", "messageLabel", "Label"},
      {"ServerWaitWindow", "visiableObject", ""},
      {"Gate", "animator", "Animator", nullptr, true},
      {"Gate", "gateOnAnimator", "Animator", nullptr, true},
      {"Gate", "gateCollider", "CircleCollider2D|BoxCollider2D", nullptr, true},
  };
  return links;
}

bool CheckTemplateLinks(const std::vector<ExpandedTemplate>& templates, const std::vector<RequiredLink>& links,
                        std::vector<std::string>& messages) {
  // The list may already hold messages from earlier passes, so success means that it did not grow,
  // not that it is empty.
  const size_t before = messages.size();
  for (const ExpandedTemplate& expanded : templates)
    CheckNodeLinks(expanded.tree, "", expanded.source.generic_string(), links, messages);
  return messages.size() == before;
}

// Works on the sources as written, not on the expanded trees, where every use of a shared part
// would look like a copy.
bool CheckRepeatedLines(const fs::path& templatesDir, std::vector<std::string>& messages, size_t minLines) {
  // Runs of zero lines would all be equal, so 0 switches the check off.
  if (minLines == 0) return true;
  std::vector<SourceLines> files;
  for (const fs::path& file : FilesWith(templatesDir, ".json", true)) {
    std::string text;
    if (!ReadText(file, text)) continue;  // the expansion says so
    files.push_back(ReadSourceLines(file.generic_string(), text));
  }
  // Every run of minLines lines by where it first stands; a run standing in another file is a copy.
  std::map<std::vector<std::string>, std::pair<size_t, size_t>> firstSeen;  // file index, line index
  std::set<std::pair<size_t, size_t>> reported;                            // pairs of files
  bool ok = true;
  for (size_t f = 0; f < files.size(); ++f) {
    const std::vector<std::string>& text = files[f].text;
    // Every window of minLines lines is tried: 10 lines with a minimum of 4 give 7 runs. Adding on
    // the left of the comparison also keeps a shorter file from wrapping the unsigned size.
    for (size_t i = 0; i + minLines <= text.size(); ++i) {
      std::vector<std::string> run(text.begin() + static_cast<std::ptrdiff_t>(i),
                                   text.begin() + static_cast<std::ptrdiff_t>(i + minLines));
      const auto [it, fresh] = firstSeen.try_emplace(std::move(run), f, i);
      // Repeats inside one file are allowed; only a run first seen in another file counts.
      if (fresh || it->second.first == f) continue;
      const auto [g, j] = it->second;
      // A pair of files is reported once, at its first shared run. The loop still goes on, because
      // later runs must be recorded for the files that follow and may match a different file.
      if (!reported.insert({g, f}).second) continue;
      // The whole shared run, for the message.
      size_t length = minLines;
      // Extends the match past the minimum. With minLines 4 and six equal lines, length grows from
      // 4 to 6, and the message covers entries j to j + 5, translated to real line numbers.
      while (i + length < text.size() && j + length < files[g].text.size() &&
             text[i + length] == files[g].text[j + length])
        ++length;
      const SourceLines& a = files[g];
      const SourceLines& b = files[f];
      messages.push_back(a.path + ":" + std::to_string(a.number[j]) + ": error: lines " + std::to_string(a.number[j]) +
                         "-" + std::to_string(a.number[j + length - 1]) + " stand again in " + b.path + " lines " +
                         std::to_string(b.number[i]) + "-" + std::to_string(b.number[i + length - 1]) + " (" +
                         std::to_string(length) + " lines); make them one part under " + TEMPLATE_PART_FOLDER +
                         " and instance it with \"template\"");
      ok = false;
    }
  }
  return ok;
}

bool BuildTemplates(const std::string& contentDir, std::vector<BuiltFile>& files, std::vector<std::string>& messages) {
  std::vector<ExpandedTemplate> templates;
  const fs::path templatesDir = fs::path(contentDir) / "templates";
  // The later checks run even if the expansion failed, so that one build shows as many problems as
  // it can. The link check then covers only the templates that did expand.
  bool ok = ExpandTemplates(templatesDir, templates, messages);
  if (!CheckTemplateLinks(templates, RequiredLinks(), messages)) ok = false;
  if (!CheckRepeatedLines(templatesDir, messages)) ok = false;
  // Templates are added even when ok is false. One that composes is written from its expanded
  // tree, and any other keeps its source text with the layout it had.
  for (ExpandedTemplate& expanded : templates)
    files.push_back({"templates/" + expanded.path,
                     expanded.composes ? expanded.tree.dump(2) + "\n" : std::move(expanded.sourceText)});
  return ok;
}

}  // namespace tools
