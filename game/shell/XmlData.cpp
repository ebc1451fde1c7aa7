/*
 * Formats and parses numbers as text, builds and reads pugixml documents, and moves whole files to
 * and from disk. A writer goes from BeginDocument through AppendValue to Write and then WriteFile;
 * a reader goes from ReadFile to Parse and then hands each element's text to ParseFloat or
 * ParseInt. Parsing and file failures leave as DataFileError, so callers need one catch. Numbers
 * go through to_chars and from_chars, which ignore the locale, so the decimal separator is '.' on
 * every machine.
 */
#include "game/shell/XmlData.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/platform/Files.h"
#include "game/shell/DataFileError.h"

namespace game::xmldata {

namespace {

// Blank text gives an empty view, which both number parsers refuse. The result points into the
// caller's text and must not outlive it.
std::string_view TrimXmlSpace(std::string_view s) {
    const char* space = " \t\r\n";
    size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(space);
    return s.substr(first, last - first + 1);
}

[[noreturn]] void NotA(std::string_view kind, std::string_view text, std::string_view what) {
    throw DataFileError(std::string(what) + " is not " + std::string(kind) + ": \"" + std::string(text) +
                        "\"");
}

}  // namespace

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    // Zero compares equal to -0, so signbit is needed to keep the sign.
    if (value == 0.0f) return std::signbit(value) ? "-0" : "0";

    // Shortest round-trip digits, then laid out as .NET's general format lays out a float.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<size_t>(end - buf));
    const bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    const size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits.push_back(c);
    int exponent = 0;
    std::string_view expText = sci.substr(e + 1);
    // to_chars writes "e+07", but from_chars accepts only a minus sign, so the plus has to go
    // first.
    if (expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    const int digitCount = static_cast<int>(digits.size());
    const int position = exponent + 1;  // digits before the decimal point
    // Seven digits is the least limit for plain notation, raised when the float needs more to
    // round-trip. 1E7 has one digit and position 8, over 7, so it becomes "1E+07"; 16777216 has
    // eight digits and position 8, so it stays plain.
    const int maxDigits = digitCount > 7 ? digitCount : 7;
    std::string out = negative ? "-" : "";
    if (position > maxDigits || position < -3) {
        out += digits[0];
        if (digitCount > 1) out += "." + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        std::string mag = std::to_string(exponent < 0 ? -exponent : exponent);
        if (mag.size() < 2) mag.insert(0, "0");
        out += mag;
    } else if (position <= 0) {
        // For 0.0001 the exponent is -4 and position -3, which gives three zeros and then "1".
        // 0.00001 has position -4 and has already taken the exponent branch.
        out += "0." + std::string(static_cast<size_t>(-position), '0') + digits;
    } else if (position >= digitCount) {
        out += digits + std::string(static_cast<size_t>(position - digitCount), '0');
    } else {
        // 12.5 has digits "125" and position 2, so the point goes after "12".
        out += digits.substr(0, static_cast<size_t>(position)) + "." +
               digits.substr(static_cast<size_t>(position));
    }
    return out;
}

std::string FormatInt(int value) {
    return std::to_string(value);
}

float ParseFloat(std::string_view text, std::string_view what) {
    std::string_view t = TrimXmlSpace(text);
    if (t == "INF") return INFINITY;
    if (t == "-INF") return -INFINITY;
    if (t == "NaN") return NAN;
    std::string_view digits = t;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    // from_chars would also take "inf", "nan" and hexadecimal forms, which the schema does not allow.
    if (digits.empty() || digits.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
        NotA("a number", text, what);
    float value = 0.0f;
    auto [end, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    // The character check lets through text such as "1.5.2", where from_chars stops at the second
    // point, and "1e50", which is out of range for a float. Both end here.
    if (ec != std::errc() || end != digits.data() + digits.size()) NotA("a float", text, what);
    return value;
}

int ParseInt(std::string_view text, std::string_view what) {
    std::string_view t = TrimXmlSpace(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // Comparing `end` refuses trailing text, so "12.5" fails instead of reading as 12; 2147483648
    // fails through `ec`.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) NotA("a 32-bit integer", text, what);
    return value;
}

pugi::xml_node BeginDocument(pugi::xml_document& doc, const char* rootName) {
    // The declaration has to be appended before the root, since XML allows nothing ahead of it.
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child(rootName);
    root.append_attribute("xmlns:xsi") = kXsiNamespace;
    root.append_attribute("xmlns:xsd") = kXsdNamespace;
    return root;
}

void AppendValue(pugi::xml_node parent, const char* name, const std::string& value) {
    pugi::xml_node node = parent.append_child(name);
    // An empty value leaves the element without a text child; child_value() reads that back as "".
    if (!value.empty()) node.text().set(value.c_str());
}

std::string Write(const pugi::xml_document& doc, bool indent) {
    std::ostringstream out;
    // Neither flag set includes format_write_bom, so a caller that wants the mark must prepend it.
    const unsigned flags = indent ? pugi::format_indent : pugi::format_raw;
    doc.save(out, "  ", flags, pugi::encoding_utf8);
    std::string text = out.str();
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

void Parse(pugi::xml_document& doc, std::string_view text, std::string_view source) {
    // load_buffer copies the text, so `text` need not outlive the document. encoding_auto accepts
    // a leading byte-order mark.
    pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!result)
        throw DataFileError(std::string(source) + " is not well-formed XML: " + result.description() +
                            " at offset " + std::to_string(result.offset));
}

std::string ReadFile(const std::filesystem::path& path, size_t maxBytes) {
    std::string error;
    std::optional<std::string> bytes = engine::ReadRegularFile(path, maxBytes, error);
    if (!bytes) throw DataFileError("Could not read: " + error);
    return std::move(*bytes);
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    // With the error_code overload a failed lookup counts as no folder instead of throwing
    // filesystem_error. A bare file name has no parent and skips the check.
    std::error_code ec;
    // Like opening the file for writing, a missing folder is an error rather than made.
    if (path.has_parent_path() && !std::filesystem::is_directory(path.parent_path(), ec))
        throw DataFileError("Could not write '" + path.string() + "': no folder '" + path.parent_path().string() + "'");
    std::string error;
    if (!engine::WriteFileAtomically(path, bytes, error))
        throw DataFileError("Could not write '" + path.string() + "': " + error);
}

}  // namespace game::xmldata
