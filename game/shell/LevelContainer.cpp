/*
 * Converts level start records to and from XML text. Save writes what ToXml builds, while Load and
 * LoadFromText both end in Read, which parses the text, checks the root name and fills a fresh
 * container level by level. Each caller gives Read a label for its source, and Read extends it
 * into an element path that goes to the number parsers along with the value.
 */
#include "game/shell/LevelContainer.h"

#include "game/shell/XmlData.h"

namespace game {

namespace {
constexpr const char* kRoot = "LevelContainer";

// Only an absent element gives the fallback; one that is present but empty still goes to
// ParseFloat. For the third level of a.xml the path passed along is "Level file 'a.xml'
// Levels/Level[2]/StartPosition/x".
float ReadFloat(pugi::xml_node parent, const char* name, float fallback, const std::string& where) {
    pugi::xml_node node = parent.child(name);
    return node ? xmldata::ParseFloat(node.child_value(), where + "/" + name) : fallback;
}
}  // namespace

std::string LevelContainer::ToXml() const {
    pugi::xml_document doc;
    pugi::xml_node levels = xmldata::BeginDocument(doc, kRoot).append_child("Levels");
    for (const Level& level : Levels) {
        pugi::xml_node node = levels.append_child("Level");
        pugi::xml_node start = node.append_child("StartPosition");
        xmldata::AppendValue(start, "x", xmldata::FormatFloat(level.StartPosition.x));
        xmldata::AppendValue(start, "y", xmldata::FormatFloat(level.StartPosition.y));
        xmldata::AppendValue(start, "z", xmldata::FormatFloat(level.StartPosition.z));
        xmldata::AppendValue(node, "DifficultyFactor", xmldata::FormatInt(level.DifficultyFactor));
    }
    return xmldata::Write(doc, true);
}

void LevelContainer::Save(const std::string& path) const {
    xmldata::WriteFile(path, ToXml());
}

std::optional<LevelContainer> LevelContainer::Load(const std::string& path) {
    // The label is a temporary that lives until Read returns, so Read may use its view but must
    // not keep it.
    return Read(xmldata::ReadFile(path, xmldata::kMaxLevelFileBytes), "Level file '" + path + "'");
}

std::optional<LevelContainer> LevelContainer::LoadFromText(std::string_view text) {
    return Read(text, "XML text");
}

std::optional<LevelContainer> LevelContainer::Read(std::string_view text, std::string_view source) {
    pugi::xml_document doc;
    xmldata::Parse(doc, text, source);
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != kRoot) return std::nullopt;

    LevelContainer container;
    int index = 0;
    // Without a Levels element, child() gives a null node that has no children, so the loop is
    // skipped and the result is an empty container, not std::nullopt.
    for (pugi::xml_node node : root.child("Levels").children("Level")) {
        const std::string where = std::string(source) + " Levels/Level[" + std::to_string(index++) + "]";
        Level level;
        if (pugi::xml_node start = node.child("StartPosition")) {
            level.StartPosition.x = ReadFloat(start, "x", 0.0f, where + "/StartPosition");
            level.StartPosition.y = ReadFloat(start, "y", 0.0f, where + "/StartPosition");
            level.StartPosition.z = ReadFloat(start, "z", 0.0f, where + "/StartPosition");
        }
        if (pugi::xml_node factor = node.child("DifficultyFactor"))
            level.DifficultyFactor = xmldata::ParseInt(factor.child_value(), where + "/DifficultyFactor");
        container.Levels.push_back(level);
    }
    return container;
}

}  // namespace game
