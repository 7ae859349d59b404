#pragma once
// The data build of the templates: every file of content/templates is expanded into a whole node
// tree and written to templates/<path> of the output, where the catalogue's addresses point. The
// game reads whole trees only; composition happens here.
//
// A file may start from another file, named by its path under content/templates:
//
//   {"name": "UIExitPopup", "base": "part/dialog.json",
//    "components": [{"type": "UIExitPopup"}],
//    "set": {"": {"Canvas": {"sortingOrder": 1200}}, "Popup/Title": {"Label": {"text": "Quit"}}},
//    "add": {"Popup": [{"name": "BtnExit", "template": "part/text_button.json"}]},
//    "remove": ["Popup/BtnOk"]}
//
// and a child node may be an instance of one, {"name": "BtnOk", "template": "part/text_button.json",
// "set": {...}}. Either way the node is a copy of the other file's expanded tree, then:
//   - its own "name" and other plain members replace the copied root's, its "components" and
//     "children" are appended to the root's;
//   - "remove" drops the nodes at the paths it lists;
//   - "add" appends children to the node at each path, or, given {"components": [...],
//     "children": [...]}, components and children;
//   - "set" changes members of components found by type on the node at each path: each member
//     given replaces the component's, "type" included (the component becomes one of that type with
//     the same members); a component set to null is dropped. The keys "name", "active",
//     "position", "rotation" and "scale" are the node's own members and take their value.
// A path is the "/"-joined names of nodes below the node that carries the key; "" is that node.
// Files under content/templates/part/ are shared parts: expanded when used, never written nor
// catalogued. A file that uses none of these keys is written exactly as its source.
//
// A base or template that does not exist, a cycle of bases, a path that names no node (or two
// siblings of one name), a set on a component the node lacks, or one of the keys in the wrong
// shape fails the build with "<file>: error: node <path>: <reason> (base "<file it starts from>")".
// So do two files that share a run of lines (write the run once, as a part) and a template that
// leaves a link the game's code requires empty (CheckRepeatedLines, CheckTemplateLinks below).
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/data_asset.h"
#include "tools/string_table_build.h"

namespace tools {

// The folder of content/templates that holds the shared parts.
inline constexpr const char* TEMPLATE_PART_FOLDER = "part/";

// Expands templates read through a reader, each file once.
class TemplateExpander {
 public:
  // The source text of the template at a path under the templates folder; false when there is none.
  using Reader = std::function<bool(const std::string& path, std::string& text)>;

  // Messages name a file as <shownFolder>/<path>.
  TemplateExpander(Reader reader, std::string shownFolder);

  // The expanded tree of the file at path; false with the message in error.
  bool Expand(const std::string& path, platform::AssetJson& tree, std::string& error);
  // Whether the file at path (expanded before) uses any of the composition keys.
  bool Composes(const std::string& path) const;

 private:
  struct Expanded {
    bool ok = false;
    bool missing = false;  // the reader has no such file
    bool composes = false;
    platform::AssetJson tree;
    std::string error;
  };

  const Expanded& ExpandFile(const std::string& path);
  platform::AssetJson ExpandNode(const platform::AssetJson& source, const std::string& file, const std::string& parent,
                                 bool root, bool& composes);
  std::string Shown(const std::string& path) const;

  Reader reader_;
  std::string shownFolder_;
  std::map<std::string, Expanded> files_;
  std::vector<std::string> open_;  // the files being expanded, outermost first
};

struct ExpandedTemplate {
  std::string path;  // under the templates folder
  std::filesystem::path source;
  std::string sourceText;
  bool composes = false;
  platform::AssetJson tree;
};

// Every template of templatesDir but the parts, expanded, in path order; problems go to messages
// (each once) and leave the file out. The parts are expanded too, so a broken one is reported even
// when nothing uses it. False when any problem was found.
bool ExpandTemplates(const std::filesystem::path& templatesDir, std::vector<ExpandedTemplate>& templates,
                     std::vector<std::string>& messages);

// A template written out instead of built from parts: two files of templatesDir (parts included)
// that share a run of at least minLines identical lines (blank lines left out, the rest compared
// without their indentation) fail with
// "<file>:<line>: error: lines <a>-<b> stand again in <other file> lines <c>-<d> (<n> lines); make them one part under part/".
inline constexpr size_t TEMPLATE_REPEATED_LINES = 20;
bool CheckRepeatedLines(const std::filesystem::path& templatesDir, std::vector<std::string>& messages,
                        size_t minLines = TEMPLATE_REPEATED_LINES);

// A link the game's code expects every template to give: the member `member` of a `component`
// component names, by a path below the component's node, the node that carries one of the
// `target` components ("A|B"; empty: any node). A link left out makes the game find the part by
// its usual name at run time and say so; `onlyWith` names a bool member without which the link is
// not needed; with `emptyIsSelf` the path "" names the component's own node, else "" links nothing.
struct RequiredLink {
  const char* component;
  const char* member;
  const char* target;
  const char* onlyWith = nullptr;
  bool emptyIsSelf = false;
};
const std::vector<RequiredLink>& RequiredLinks();

// Every required link of the expanded templates is given and names a node with its target:
// "<file>: error: node <path>: <Component>.<member> <reason>".
bool CheckTemplateLinks(const std::vector<ExpandedTemplate>& templates, const std::vector<RequiredLink>& links,
                        std::vector<std::string>& messages);

// The expanded templates of <contentDir>/templates as files templates/<path> of the output, after
// both checks above.
bool BuildTemplates(const std::string& contentDir, std::vector<BuiltFile>& files, std::vector<std::string>& messages);

}  // namespace tools
