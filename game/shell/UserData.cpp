/*
 * Converts the saved position and name to a one-line XML document and back, using the shared
 * xmldata helpers. Writer and reader spell out the same root and element names separately, so a
 * renamed element must change in both or its value is no longer found.
 */
#include "game/shell/UserData.h"

#include "game/shell/XmlData.h"

namespace game {

namespace {
constexpr const char* kRoot = "UserData";
}

std::string UserData::ToXml() const {
    pugi::xml_document doc;
    pugi::xml_node user = xmldata::BeginDocument(doc, kRoot).append_child("_iUser");
    xmldata::AppendValue(user, "x", xmldata::FormatFloat(_iUser.x));
    xmldata::AppendValue(user, "y", xmldata::FormatFloat(_iUser.y));
    xmldata::AppendValue(user, "z", xmldata::FormatFloat(_iUser.z));
    xmldata::AppendValue(user, "name", _iUser.name);
    return xmldata::Write(doc, false);
}

std::optional<UserData> UserData::FromXml(std::string_view text) {
    pugi::xml_document doc;
    xmldata::Parse(doc, text, "Save data");
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != kRoot) return std::nullopt;

    UserData data;
    pugi::xml_node user = root.child("_iUser");
    float* fields[] = {&data._iUser.x, &data._iUser.y, &data._iUser.z};
    const char* names[] = {"x", "y", "z"};
    // A missing element leaves its field at the value UserData() gave it. An element that is
    // present but empty reaches ParseFloat as "" and throws.
    for (int i = 0; i < 3; ++i)
        if (pugi::xml_node n = user.child(names[i]))
            *fields[i] = xmldata::ParseFloat(n.child_value(), std::string("UserData/_iUser/") + names[i]);
    data._iUser.name = user.child("name").child_value();
    return data;
}

}  // namespace game
