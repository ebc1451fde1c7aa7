#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <pugixml.hpp>

// Helpers shared by the level and save files, which keep the layout a standard .NET XML object
// serializer gives: an XML declaration, the xsi/xsd namespace declarations on the root element,
// one element per field, numbers in the invariant culture.
namespace game::xmldata {

inline constexpr const char* kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* kXsdNamespace = "http://www.w3.org/2001/XMLSchema";
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The shortest text that reads back to the same float, with '.' and .NET's exponent form
// ("1E+07", "1E-05"); "INF", "-INF" and "NaN" for the special values.
std::string FormatFloat(float value);
std::string FormatInt(int value);
// The XML schema forms above, white space around them allowed. Throw DataFileError naming `what`.
float ParseFloat(std::string_view text, std::string_view what);
int ParseInt(std::string_view text, std::string_view what);

// A document with the declaration and the root element `rootName` carrying xsi and xsd.
pugi::xml_node BeginDocument(pugi::xml_document& doc, const char* rootName);
void AppendValue(pugi::xml_node parent, const char* name, const std::string& value);
// Indented by two spaces, or all on one line; no trailing line break.
std::string Write(const pugi::xml_document& doc, bool indent);
// Throws DataFileError with the parser's reason and offset. `source` names the file or text.
void Parse(pugi::xml_document& doc, std::string_view text, std::string_view source);

// Level files hold a handful of records and a save file one; anything near these sizes is not one.
inline constexpr size_t kMaxLevelFileBytes = 16u * 1024u * 1024u;
inline constexpr size_t kMaxSaveFileBytes = 1024u * 1024u;

// The bytes of a regular file of at most `maxBytes` (FIFOs, devices and larger files are refused
// without being read). Throws DataFileError.
std::string ReadFile(const std::filesystem::path& path, size_t maxBytes);
// Replaces the file with `bytes` through a fresh temporary file renamed over it, so a failed or
// interrupted write keeps the old file. Throws DataFileError.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace game::xmldata
