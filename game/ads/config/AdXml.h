#pragma once

#include <cstddef>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace game {

// Reading helpers shared by the ad settings file and the brand file.
//
// Documents are parsed without resolving character references, so "&amp;" in an attribute value
// stays "&amp;" as the markup has it (the publisher's store links depend on that); element text is
// decoded by InnerText.

// Parses `text`. False with a readable reason in `error` when it is not well-formed XML, has no
// root element, or carries a DOCTYPE (a declaration could define entities; these files never need
// one, so one is taken as a sign of a wrong or hostile file). `errorOffset`, when given, is set to
// the byte offset in `text` the reason points at.
bool ParseAdXml(std::string_view text, pugi::xml_document& document, std::string& error,
                std::ptrdiff_t* errorOffset = nullptr);

// The concatenated text of every text and CDATA node below `node`, in document order, with the
// character references of the text decoded ("&amp;" reads "&", "&#233;" reads "é"); CDATA is taken
// as it stands. Attribute values are never decoded: read them with attribute().value().
std::string InnerText(pugi::xml_node node);
// The same text exactly as it stands in the markup.
std::string RawInnerText(pugi::xml_node node);
// `text` with the five predefined entities and decimal and hexadecimal character references
// replaced; anything else that starts with '&' is kept as written.
std::string DecodeEntities(std::string_view text);

// True, with the reason in `why`, for a document that is plainly a web page (a sign-in or error
// page served in place of the file): its root is "html" in any case or prefix, or an element
// declares the XHTML namespace.
bool LooksLikeWebPage(const pugi::xml_document& document, std::string& why);

// Every element named `name` below `root`, in document order. Walks without recursion, so a deeply
// nested file cannot exhaust the stack.
std::vector<pugi::xml_node> ElementsByTagName(pugi::xml_node root, const char* name);

// For each of `names`, every element below `root` of that name, in document order, in one walk.
std::vector<std::vector<pugi::xml_node>> ElementsByTagNames(pugi::xml_node root,
                                                            const std::vector<const char*>& names);

// The first element named `name` below `node`, in document order; empty when none.
pugi::xml_node FirstDescendant(pugi::xml_node node, const char* name);

// The element children of `node`, in order.
std::vector<pugi::xml_node> ElementChildren(pugi::xml_node node);

// A decimal 32-bit integer with optional sign, surrounding white space allowed.
std::optional<int> ParseInt32(std::string_view text);
// A finite decimal number with a point as decimal separator (whatever the device's culture),
// optional sign and exponent, surrounding white space allowed.
std::optional<float> ParseDecimal(std::string_view text);

// ASCII letters compared without regard to case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The shortest text that reads back as the same float: 5 -> "5", 1.3 -> "1.3".
std::string FormatFloat(float value);

// Replaces every occurrence of each secret in `text` with a masked form that keeps only its last
// four characters (nothing of a secret of eight characters or fewer). Empty secrets are skipped.
std::string MaskSecrets(std::string text, const std::vector<std::string>& secrets);
// The masked form used by MaskSecrets.
std::string MaskSecret(std::string_view secret);

}  // namespace game
