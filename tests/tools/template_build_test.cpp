/*
 * Checks how templates that build on other templates expand into whole trees, first in memory and
 * then over a folder. TemplateBuildTest keeps its files in a map and gives the expander a reader
 * over it, so a case just stores a variant and compares the resulting tree or error text.
 * TemplateBuildFolderTest writes files to disk and runs the whole build, which adds rules on which
 * files are written, on lines copied between templates and on links that components require. Both
 * fixtures start from kParts, so changing a node there changes the trees, paths and messages
 * expected further down.
 */
#include "tools/template_build.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Two shared parts: a button with its label, and a dialog whose buttons are instances of it.
const std::map<std::string, std::string> kParts = {
    {"part/button.json", R"({"name": "Button", "components": [{"type": "Rect", "size": [200, 70]}, {"type": "Button"}],
        "children": [{"name": "Text", "components": [{"type": "Label", "text": "", "fontSize": 28}]}]})"},
    {"part/dialog.json", R"({"name": "Dialog", "components": [{"type": "Canvas", "order": 600}],
        "children": [{"name": "Popup", "components": [{"type": "Image"}, {"type": "Sorter"}], "children": [
          {"name": "Title", "components": [{"type": "Label", "text": ""}]},
          {"name": "BtnOk", "template": "part/button.json", "set": {"Text": {"Label": {"text": "OK"}}}}]}]})"},
};

// The dialog part expanded, as the variants below change it.
const char* const kOkButton =
    R"({"name": "BtnOk", "components": [{"type": "Rect", "size": [200, 70]}, {"type": "Button"}],
        "children": [{"name": "Text", "components": [{"type": "Label", "text": "OK", "fontSize": 28}]}]})";

// The dialog with its root's and its popup's components, its title text, the popup's children after
// the title, and the root's children after the popup.
std::string Dialog(const std::string& name, const std::string& rootComponents, const std::string& popupComponents,
                   const std::string& title, const std::string& popupChildren, const std::string& rootChildren = "") {
  // The title is followed by a fixed comma, so popupChildren must hold at least one node.
  // rootChildren goes straight after the popup's closing brace and has to bring its own leading
  // comma when given.
  return R"({"name": ")" + name + R"(", "components": [)" + rootComponents +
         R"(], "children": [{"name": "Popup", "components": [)" + popupComponents +
         R"(], "children": [{"name": "Title", "components": [{"type": "Label", "text": ")" + title + R"("}]}, )" +
         popupChildren + "]}" + rootChildren + "]}";
}

class TemplateBuildTest : public ::testing::Test {
 protected:
  // A copy for the running test: the files a test adds or replaces never reach another one.
  TemplateBuildTest() : files(kParts) {}

  bool Expand(const std::string& path, platform::AssetJson& tree, std::string& error) {
    // A new expander for each call, because the cases store different text under the same path and
    // nothing from the previous case may carry over.
    tools::TemplateExpander expander(
        [this](const std::string& name, std::string& text) {
          // Returning false is how the reader says a file is missing; the expander turns it into
          // the "does not exist" message. The "templates" argument below is the prefix of the file
          // names in messages, as in templates/prefab/v.json.
          const auto it = files.find(name);
          if (it == files.end()) return false;
          text = it->second;
          return true;
        },
        "templates");
    return expander.Expand(path, tree, error);
  }

  // Trees compare without the order of an object's members; arrays keep theirs.
  static nlohmann::json Tree(const platform::AssetJson& tree) { return nlohmann::json::parse(tree.dump()); }
  // Parses the expected text into the same type as the built tree, so the line breaks and
  // indentation of the raw strings do not count.
  static nlohmann::json Tree(const std::string& text) { return nlohmann::json::parse(text); }

  std::map<std::string, std::string> files;
};

TEST_F(TemplateBuildTest, VariantsExpandIntoWholeTrees) {
  // A variant's own components and children go after those of its base: the UIPopup component
  // follows the Canvas, and UIOuter's button follows the popup. The root takes the variant's name,
  // while an instance that gives none takes its template's, here Button.
  struct Case {
    const char* what;
    // In the set case the root's Canvas goes from order 600 to 1200 and gains override, null drops
    // the popup's Sorter, and a new type turns its Image into a RawImage. The path
    // Popup/BtnOk/Text reaches into the nested instance: the label keeps the text OK, which the
    // dialog set, and its fontSize goes from 28 to 30.
    std::string variant;
    // Mostly written through Dialog. The last case spells its tree out, because Dialog fixes the
    // popup's name and has no place for its active member.
    std::string expected;
  };
  // The cases pin the order remove, add, set. With add first, removing Popup/BtnOk would meet two
  // nodes of that name; with set first, Popup/BtnNo/Text would not exist yet. The last case also
  // needs add before set, since set renames Popup to Frame while add still finds it as Popup.
  const Case cases[] = {
      {"a base alone, with the nested button instance and its own class",
       R"({"name": "UIPopup", "base": "part/dialog.json", "components": [{"type": "UIPopup"}]})",
       Dialog("UIPopup", R"({"type": "Canvas", "order": 600}, {"type": "UIPopup"})", R"({"type": "Image"}, {"type": "Sorter"})",
              "", kOkButton)},
      {"a base with set: members replaced and added, a component of another type, one dropped",
       R"({"name": "UIPopup", "base": "part/dialog.json", "set": {
            "": {"Canvas": {"order": 1200, "override": true}},
            "Popup": {"Sorter": null, "Image": {"type": "RawImage"}},
            "Popup/Title": {"Label": {"text": "Quit"}},
            "Popup/BtnOk/Text": {"Label": {"fontSize": 30}}}})",
       Dialog("UIPopup", R"({"type": "Canvas", "order": 1200, "override": true})", R"({"type": "RawImage"})", "Quit",
              R"({"name": "BtnOk", "components": [{"type": "Rect", "size": [200, 70]}, {"type": "Button"}],
                  "children": [{"name": "Text", "components": [{"type": "Label", "text": "OK", "fontSize": 30}]}]})")},
      {"add: children appended, an instance among them, and set on what was added",
       R"({"name": "UIPopup", "base": "part/dialog.json", "add": {"Popup": [
            {"name": "Note", "active": false},
            {"name": "BtnNo", "template": "part/button.json", "set": {"": {"Rect": {"size": [180, 70]}}}}]},
          "set": {"Popup/BtnNo/Text": {"Label": {"text": "No"}}}})",
       Dialog("UIPopup", R"({"type": "Canvas", "order": 600})", R"({"type": "Image"}, {"type": "Sorter"})", "",
              std::string(kOkButton) + R"(, {"name": "Note", "active": false},
                  {"name": "BtnNo", "components": [{"type": "Rect", "size": [180, 70]}, {"type": "Button"}],
                   "children": [{"name": "Text", "components": [{"type": "Label", "text": "No", "fontSize": 28}]}]})")},
      {"remove: the named node goes, before add appends one of the same name",
       R"({"name": "UIPopup", "base": "part/dialog.json", "remove": ["Popup/BtnOk"],
          "add": {"Popup": [{"name": "BtnOk"}]}})",
       Dialog("UIPopup", R"({"type": "Canvas", "order": 600})", R"({"type": "Image"}, {"type": "Sorter"})", "",
              R"({"name": "BtnOk"})")},
      {"a variant of a variant, and an instance whose name is left to its template",
       R"({"name": "UIOuter", "base": "prefab/inner.json", "children": [{"template": "part/button.json"}]})",
       Dialog("UIOuter", R"({"type": "Canvas", "order": 600})", R"({"type": "Image"}, {"type": "Sorter"})", "Inner",
              kOkButton, R"(, {"name": "Button", "components": [{"type": "Rect", "size": [200, 70]}, {"type": "Button"}],
                  "children": [{"name": "Text", "components": [{"type": "Label", "text": "", "fontSize": 28}]}]})")},
      {"set on the node's own members renames and hides it; add appends components and children",
       R"({"name": "UIPopup", "base": "part/dialog.json", "set": {"Popup": {"name": "Frame", "active": false}},
          "add": {"Popup": {"components": [{"type": "Page"}], "children": [{"name": "Note"}]}}})",
       R"({"name": "UIPopup", "components": [{"type": "Canvas", "order": 600}], "children": [
            {"name": "Frame", "active": false, "components": [{"type": "Image"}, {"type": "Sorter"}, {"type": "Page"}],
             "children": [{"name": "Title", "components": [{"type": "Label", "text": ""}]}, )" +
           std::string(kOkButton) + R"(, {"name": "Note"}]}]})"},
  };
  // The middle step for UIOuter: this file sets the dialog's title to Inner, and UIOuter takes the
  // expanded result as its base. That is why the expected title is Inner although UIOuter never
  // mentions it.
  files["prefab/inner.json"] = R"({"name": "UIInner", "base": "part/dialog.json", "set": {"Popup/Title": {"Label": {"text": "Inner"}}}})";
  for (const Case& c : cases) {
    files["prefab/variant.json"] = c.variant;
    platform::AssetJson tree;
    std::string error;
    // A case that does not expand ends the test here, as there would be no tree to compare; a
    // wrong tree below lets the remaining cases run.
    ASSERT_TRUE(Expand("prefab/variant.json", tree, error)) << c.what << ": " << error;
    EXPECT_EQ(Tree(tree), Tree(c.expected)) << c.what;
  }
}

TEST_F(TemplateBuildTest, AFileWithoutTheNewKeysIsItsSource) {
  const std::string plain = R"({"name": "Fade", "components": [{"type": "Image", "color": [0, 0, 0, 1]}],
      "children": [{"name": "Inner", "active": false, "position": [1, 2, 0]}]})";
  files["prefab/fade.json"] = plain;
  platform::AssetJson tree;
  std::string error;
  ASSERT_TRUE(Expand("prefab/fade.json", tree, error)) << error;
  // Compared directly and not through Tree, which sorts an object's members and would hide a
  // change in their order.
  EXPECT_EQ(tree, platform::AssetJson::parse(plain));
}

TEST_F(TemplateBuildTest, AProblemFailsNamingTheFileThePathAndTheBase) {
  struct Case {
    const char* what;
    // Misspellings such as part/dailog.json, Popup/Titel and Pop have to stay: corrected, they
    // would name an existing file or node and the case would give no error.
    std::string variant;
    // Compared whole. It names the file the problem is written in, the node path built from names,
    // then the key and path that failed, and last the base or template in use.
    std::string message;
  };
  // A problem is reported where it is written, not where expansion began. Expanding v.json in the
  // cycle case goes on to w.json, whose base is v.json again, so the message names w.json and node
  // W and shows the chain. Likewise the last case blames part/broken.json. In the case of two
  // siblings, the dialog already has a Title under Popup and add brings a second, so set can no
  // longer tell which one is meant.
  const Case cases[] = {
      {"a missing base", R"({"name": "V", "base": "part/dailog.json"})",
       R"(templates/prefab/v.json: error: node V: does not exist (base "part/dailog.json"))"},
      {"a missing instance template",
       R"({"name": "V", "base": "part/dialog.json", "add": {"Popup": [{"name": "B", "template": "part/btn.json"}]}})",
       R"(templates/prefab/v.json: error: node V/Popup/B: does not exist (template "part/btn.json"))"},
      {"a base outside the templates folder", R"({"name": "V", "base": "../tables/ItemTable.csv"})",
       R"(templates/prefab/v.json: error: node V: names no file under the templates folder (base "../tables/ItemTable.csv"))"},
      {"a cycle of bases", R"({"name": "V", "base": "prefab/w.json"})",
       R"(templates/prefab/w.json: error: node W: makes a cycle: prefab/v.json -> prefab/w.json -> prefab/v.json (base "prefab/v.json"))"},
      {"set on an unknown path", R"({"name": "V", "base": "part/dialog.json", "set": {"Popup/Titel": {"Label": {"text": "x"}}}})",
       R"(templates/prefab/v.json: error: node V: "set" "Popup/Titel": no node "Titel" under "Popup" (base "part/dialog.json"))"},
      {"add on an unknown path", R"({"name": "V", "base": "part/dialog.json", "add": {"Pop": [{"name": "X"}]}})",
       R"(templates/prefab/v.json: error: node V: "add" "Pop": no node "Pop" (base "part/dialog.json"))"},
      {"remove of an unknown path", R"({"name": "V", "base": "part/dialog.json", "remove": ["Popup/BtnCancel"]})",
       R"(templates/prefab/v.json: error: node V: "remove" "Popup/BtnCancel": no node "BtnCancel" under "Popup" (base "part/dialog.json"))"},
      {"set on a component the node lacks",
       R"({"name": "V", "base": "part/dialog.json", "set": {"Popup/Title": {"Button": {"interactable": false}}}})",
       R"(templates/prefab/v.json: error: node V: "set" "Popup/Title": the node has no Button component (base "part/dialog.json"))"},
      {"set inside an instance, on a component the node lacks",
       R"({"name": "V", "children": [{"name": "B", "template": "part/button.json", "set": {"Text": {"Image": {}}}}]})",
       R"(templates/prefab/v.json: error: node V/B: "set" "Text": the node has no Image component (template "part/button.json"))"},
      {"a path naming two siblings",
       R"({"name": "V", "base": "part/dialog.json", "add": {"Popup": [{"name": "Title"}]}, "set": {"Popup/Title": {"Label": {}}}})",
       R"(templates/prefab/v.json: error: node V: "set" "Popup/Title": two nodes named "Title" (base "part/dialog.json"))"},
      {"set without a base", R"({"name": "V", "set": {"": {"Canvas": {}}}})",
       R"(templates/prefab/v.json: error: node V: "set" needs "base" beside it)"},
      {"a base on a child", R"({"name": "V", "children": [{"name": "C", "base": "part/button.json"}]})",
       R"(templates/prefab/v.json: error: node V/C: a child is an instance of another file with "template", not "base")"},
      {"a node member given an object", R"({"name": "V", "base": "part/dialog.json", "set": {"Popup": {"active": {}}}})",
       R"(templates/prefab/v.json: error: node V: "set" "Popup": active: a node member takes a value (base "part/dialog.json"))"},
      {"add given an object with another key", R"({"name": "V", "base": "part/dialog.json", "add": {"Popup": {"nodes": []}}})",
       R"(templates/prefab/v.json: error: node V: "add" "Popup": expected arrays of "components" and "children", found "nodes" (base "part/dialog.json"))"},
      {"a broken part, said where it is",
       R"({"name": "V", "base": "part/broken.json"})",
       R"(templates/part/broken.json: error: node Broken: "remove" "Nothing": no node "Nothing" (base "part/button.json"))"},
  };
  // Closes the circle only for the case whose v.json has this file as its base; the other cases
  // never reach it. The same holds for part/broken.json and the last case.
  files["prefab/w.json"] = R"({"name": "W", "base": "prefab/v.json"})";
  files["part/broken.json"] = R"({"name": "Broken", "base": "part/button.json", "remove": ["Nothing"]})";
  for (const Case& c : cases) {
    // Replaces the variant of the previous case under the same path, so the messages can all name
    // prefab/v.json.
    files["prefab/v.json"] = c.variant;
    platform::AssetJson tree;
    std::string error;
    EXPECT_FALSE(Expand("prefab/v.json", tree, error)) << c.what;
    EXPECT_EQ(error, c.message) << c.what;
  }
}

// The build writes every template but the parts, each problem said once.
class TemplateBuildFolderTest : public ::testing::Test {
 protected:
  // The process id keeps two test runs apart. Tests within one process share the folder name, so
  // they rely on the clearing here and in the destructor.
  TemplateBuildFolderTest()
      : root(fs::temp_directory_path() / ("rpg_template_build_" + std::to_string(::getpid()))) {
    fs::remove_all(root);
    for (const auto& [path, text] : kParts) Write(path, text);
  }
  ~TemplateBuildFolderTest() override { fs::remove_all(root); }

  void Write(const std::string& path, const std::string& text) {
    // Paths are relative to the templates folder: prefab/fade.json lands in
    // root/templates/prefab/fade.json. The parent folder is made first because opening a stream
    // creates no folders.
    const fs::path file = root / "templates" / path;
    fs::create_directories(file.parent_path());
    // Opening truncates an existing file, which the case loops below use to replace a template.
    // Binary mode keeps the bytes exact for the test that compares them.
    std::ofstream(file, std::ios::binary) << text;
  }

  fs::path root;
};

TEST_F(TemplateBuildFolderTest, PartsAreReadButNotWrittenAndPlainFilesKeepTheirBytes) {
  // The two spaces and the final newline would be lost if the file were parsed and written again,
  // so equal text below shows that its own bytes were passed on.
  const std::string plain = "{\"name\":  \"Fade\"}\n";
  Write("prefab/fade.json", plain);
  Write("prefab/popup.json", R"({"name": "UIPopup", "base": "part/dialog.json"})");
  std::vector<tools::BuiltFile> files;
  std::vector<std::string> messages;
  ASSERT_TRUE(tools::BuildTemplates(root.string(), files, messages)) << messages.front();
  // Four files are on disk, two of them under part/, which leaves the two prefabs.
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].path, "templates/prefab/fade.json");
  EXPECT_EQ(files[0].text, plain);
  EXPECT_EQ(files[1].path, "templates/prefab/popup.json");
  const nlohmann::json popup = nlohmann::json::parse(files[1].text);
  EXPECT_EQ(popup["name"], "UIPopup");
  // The indices walk Popup, then BtnOk after Title, then its Text node and that node's Label. The
  // OK comes from the set inside part/dialog.json, so a part's own instances are expanded before
  // the variant is written.
  EXPECT_EQ(popup["children"][0]["children"][1]["children"][0]["components"][0]["text"], "OK");
}

TEST_F(TemplateBuildFolderTest, ABrokenPartIsSaidOnceAndItsVariantsLeftOut) {
  // The fault sits in a part that both a.json and b.json build on, while c.json depends on
  // nothing. One message is expected, not one for each file that meets the fault.
  Write("part/broken.json", R"({"name": "Broken", "base": "part/missing.json"})");
  Write("prefab/a.json", R"({"name": "A", "base": "part/broken.json"})");
  Write("prefab/b.json", R"({"name": "B", "base": "part/broken.json"})");
  Write("prefab/c.json", R"({"name": "C"})");
  std::vector<tools::BuiltFile> files;
  std::vector<std::string> messages;
  EXPECT_FALSE(tools::BuildTemplates(root.string(), files, messages));
  // The generic form has forward slashes, as the messages do.
  const std::string part = (root / "templates").generic_string() + "/part/broken.json";
  EXPECT_EQ(messages, std::vector<std::string>{part + ": error: node Broken: does not exist (base \"part/missing.json\")"});
  // The build returns false as a whole but still hands over c.json: a failed template does not
  // stop the others.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].path, "templates/prefab/c.json");
}

// A template that copies another's lines instead of instancing a part fails the build, naming both
// files and where the lines stand; parts count, indentation and blank lines do not.
TEST_F(TemplateBuildFolderTest, TwoTemplatesSharingTwentyLinesFailNamingBoth) {
  // Writes count lines that differ by their index, so a line can match just its counterpart in the
  // other file. With blankLine an empty line follows the fourth cell, and the two callers pass
  // different indents.
  const auto cells = [](int count, const std::string& indent, bool blankLine) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      text += indent + R"({"name": "Cell)" + std::to_string(i) + R"(", "components": [{"type": "Rect"}]},)" + "\n";
      if (blankLine && i == 3) text += "\n";
    }
    return text;
  };
  const std::string templates = (root / "templates").generic_string();
  struct Case {
    const char* what;
    int shared;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"twenty lines", 20,
       {templates + "/part/cells.json:2: error: lines 2-21 stand again in " + templates +
        R"(/prefab/window.json lines 3-23 (20 lines); make them one part under part/ and instance it with "template")"}},
      {"nineteen lines", 19, {}},
  };
  for (const Case& c : cases) {
    // The opening lines of the two files differ, and so do the closing ones with Last and Other.
    // If one of them matched, it would lengthen the shared run and nineteen cells would count as
    // twenty lines.
    Write("part/cells.json", "{\"name\": \"Cells\", \"children\": [\n" + cells(c.shared, "  ", false) + "  {\"name\": \"Last\"}]}\n");
    Write("prefab/window.json", "{\"name\": \"Window\",\n \"children\": [\n" + cells(c.shared, "      ", true) +
                                    "  {\"name\": \"Other\"}]}\n");
    std::vector<tools::BuiltFile> files;
    std::vector<std::string> messages;
    // An empty list of messages stands for a build that has to succeed, so the result and the
    // messages are checked from the same field.
    EXPECT_EQ(tools::BuildTemplates(root.string(), files, messages), c.messages.empty()) << c.what;
    EXPECT_EQ(messages, c.messages) << c.what;
  }
}

// A template that leaves a link the code requires empty, or links it to the wrong node, fails the
// build naming the file, the node and the link; one the code does not need then passes.
TEST_F(TemplateBuildFolderTest, AMissingOrBrokenRequiredLinkFailsTheBuild) {
  const std::string templates = (root / "templates").generic_string();
  // The common ending of the three messages about a link left out; the cases put the file, the
  // node and the component's member before it.
  const std::string nothing =
      " links nothing: the game would find the part by its usual name at run time; link it by its path below the node";
  struct Case {
    const char* what;
    std::string icon;   // the icon component's members after its type
    std::string image;  // the animator's members after its type
    std::string message;
  };
  // Whether countLabel is required depends on useCountLabel: leaving the label out passes without
  // the flag and fails when it is true. Links are looked up by the full node name, so "Anchor"
  // does not find itemAnchor. Finding the node is not enough either: TextCount exists but carries
  // just a Label, so it cannot serve as the item anchor.
  const Case cases[] = {
      {"every link given", R"(, "itemAnchor": "itemAnchor", "useCountLabel": true, "countLabel": "TextCount")",
       R"(, "image": "")", ""},
      {"no count label needed without useCountLabel", R"(, "itemAnchor": "itemAnchor")", R"(, "image": "")", ""},
      {"the picture left out", R"(, "useCountLabel": false)", R"(, "image": "")",
       templates + "/prefab/window.json: error: node Window/Icon: UIItemIcon.itemAnchor" + nothing},
      {"the count left out while counting", R"(, "itemAnchor": "itemAnchor", "useCountLabel": true)", R"(, "image": "")",
       templates + "/prefab/window.json: error: node Window/Icon: UIItemIcon.countLabel" + nothing},
      {"the animator's image left out, in the part", R"(, "itemAnchor": "itemAnchor")", "",
       templates + "/prefab/window.json: error: node Window/Icon/itemAnchor/icon: UISpriteAnimator.image" + nothing},
      {"a link naming no node", R"(, "itemAnchor": "Anchor")", R"(, "image": "")",
       templates + R"(/prefab/window.json: error: node Window/Icon: UIItemIcon.itemAnchor "Anchor": no node "Anchor")"},
      {"a link to a node without the part", R"(, "itemAnchor": "TextCount")", R"(, "image": "")",
       templates +
           R"(/prefab/window.json: error: node Window/Icon: UIItemIcon.itemAnchor "TextCount": the node "TextCount" has no UIItemAnchor component)"},
  };
  for (const Case& c : cases) {
    // Although the faulty links are written in this part, the messages name prefab/window.json and
    // paths from Window down, because links are judged in the expanded template that instances the
    // part.
    Write("part/icon.json", R"({"name": "Icon", "components": [{"type": "UIItemIcon")" + c.icon + R"(}], "children": [
        {"name": "itemAnchor", "components": [{"type": "UIItemAnchor"}],
         "children": [{"name": "icon", "components": [{"type": "Image"}, {"type": "UISpriteAnimator")" + c.image + R"(}]}]},
        {"name": "TextCount", "components": [{"type": "Label"}]}]})");
    // The same in every case; it exists so that a template outside part/ instances the icon.
    Write("prefab/window.json", R"({"name": "Window", "children": [{"name": "Icon", "template": "part/icon.json"}]})");
    std::vector<tools::BuiltFile> files;
    std::vector<std::string> messages;
    EXPECT_EQ(tools::BuildTemplates(root.string(), files, messages), c.message.empty()) << c.what;
    EXPECT_EQ(messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message}) << c.what;
  }
}

}  // namespace
