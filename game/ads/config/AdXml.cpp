/*
 * Parses XML text held in memory into a pugixml tree, picks elements, text and numbers out of that
 * tree, and masks secret values in text bound for the log. ParseAdXml leaves character references
 * unresolved in the tree, so decoding happens later, in InnerText, and for text nodes alone. The
 * searches by name and the text gatherers share one walk, WalkBelow, whose callback returns false
 * to stop it. The number parsers trim first and then insist that the rest of the text is used up.
 * Nodes handed back are light handles into the document and are valid only while it lives
 * unchanged.
 */
#include "game/ads/config/AdXml.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace game {

namespace {

// pugixml drops a DOCTYPE silently unless parse_doctype is set, and the DOCTYPE test in ParseAdXml
// would then find nothing. The other defaults stay, so a text node made only of white space does
// not reach the tree, while white space around real text does.
constexpr unsigned kParseOptions = (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_doctype;

// The result is a view into the caller's text, not a copy, so it must not outlive that text. The
// set of space characters is fixed and does not depend on the locale.
std::string_view Trim(std::string_view s) {
    const auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// Bytes outside A to Z pass through unchanged, including those of multi-byte UTF-8 characters.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Calls `visit` for every node below `root` in document order, without recursion.
template <class Visit>
void WalkBelow(pugi::xml_node root, Visit&& visit) {
    // The walk starts at the first child, so `root` itself is not visited; callers that care about
    // it test it themselves.
    pugi::xml_node node = root.first_child();
    while (node) {
        // A false from `visit` ends the whole walk, not just the current subtree.
        if (!visit(node)) return;
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != root && !node.next_sibling()) node = node.parent();
        // Climbing stops at `root`. Without this test the walk would carry on into the siblings of
        // `root` and report nodes that are not below it.
        if (!node || node == root) return;
        node = node.next_sibling();
    }
}

}  // namespace

bool ParseAdXml(std::string_view text, pugi::xml_document& document, std::string& error,
                std::ptrdiff_t* errorOffset) {
    document.reset();
    // load_buffer parses a copy of its own, so `text` may be released once this returns.
    pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_auto);
    if (!result) {
        error = std::string("not well-formed XML: ") + result.description() + " at offset " +
                std::to_string(result.offset);
        if (errorOffset) *errorOffset = result.offset;
        document.reset();
        return false;
    }
    // A DOCTYPE is a direct child of the document node, so looking at the top level is enough.
    for (pugi::xml_node child : document.children()) {
        if (child.type() == pugi::node_doctype) {
            error = "the document has a DOCTYPE, which these files never carry";
            // The offset has to be read before the reset, which destroys the node it comes from.
            if (errorOffset) *errorOffset = child.offset_debug();
            document.reset();
            return false;
        }
    }
    if (!document.document_element()) {
        error = "not well-formed XML: no root element";
        document.reset();
        return false;
    }
    return true;
}

std::string DecodeEntities(std::string_view text) {
    std::string out;
    // A reference is never shorter than the UTF-8 bytes it stands for, so the output fits in the
    // size of the input.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t amp = text.find('&', i);
        if (amp == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, amp - i));
        const size_t semi = text.find(';', amp);
        // Longest reference worth reading: "&#x10FFFF;".
        if (semi == std::string_view::npos || semi - amp > 10) {
            // The '&' alone is copied and the scan goes on right behind it, so a real reference
            // further on is still found. In "AT&T and others &lt;" the first semicolon is too far
            // from the first '&', yet the "&lt;" is decoded.
            out += '&';
            i = amp + 1;
            continue;
        }
        const std::string_view name = text.substr(amp + 1, semi - amp - 1);
        std::optional<uint32_t> code;
        if (name == "amp") code = '&';
        else if (name == "lt") code = '<';
        else if (name == "gt") code = '>';
        else if (name == "quot") code = '"';
        else if (name == "apos") code = '\'';
        else if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            uint32_t value = 0;
            // from_chars accepts neither white space nor a plus sign and reports overflow through
            // `ec`. Comparing `end` with the end of the digits refuses a partly numeric reference
            // such as "&#12a;".
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
            // XML allows no reference to NUL, to a surrogate or beyond Unicode.
            if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size() && value != 0 &&
                value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF))
                code = value;
        }
        if (!code) {
            // Not a reference these files can hold: kept as written.
            out += '&';
            // One character is skipped rather than the whole candidate: in "&&lt;" the first try
            // reads the name "&lt" and fails, the second starts at the next '&' and gives "&<".
            i = amp + 1;
            continue;
        }
        // The code point is written as UTF-8 in one to four bytes. For "&#233;" the value 233
        // takes the two-byte branch: 0xC0 | 3 gives 0xC3 and 0x80 | 41 gives 0xA9.
        const uint32_t c = *code;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        // Decoded output is not scanned again, so "&amp;lt;" becomes the text "&lt;" and not "<".
        i = semi + 1;
    }
    return out;
}

std::string RawInnerText(pugi::xml_node node) {
    // WalkBelow does not visit the node it starts from, so a text or CDATA node passed in directly
    // is answered here.
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return node.value();
    std::string text;
    WalkBelow(node, [&](pugi::xml_node n) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) text += n.value();
        return true;
    });
    return text;
}

// A null node gives the empty text, because a null pugixml handle has no children to walk. Callers
// may therefore pass the result of a failed child() lookup.
std::string InnerText(pugi::xml_node node) {
    // Text is decoded; CDATA is literal by definition.
    if (node.type() == pugi::node_pcdata) return DecodeEntities(node.value());
    if (node.type() == pugi::node_cdata) return node.value();
    std::string text;
    WalkBelow(node, [&](pugi::xml_node n) {
        if (n.type() == pugi::node_pcdata) text += DecodeEntities(n.value());
        if (n.type() == pugi::node_cdata) text += n.value();
        return true;
    });
    return text;
}

bool LooksLikeWebPage(const pugi::xml_document& document, std::string& why) {
    static constexpr std::string_view kXhtml = "http://www.w3.org/1999/xhtml";
    const std::string_view root = document.document_element().name();
    const size_t colon = root.find(':');
    // A namespace prefix is cut off before the comparison, so "xhtml:HTML" counts as "html" too.
    if (EqualsIgnoreCase(colon == std::string_view::npos ? root : root.substr(colon + 1), "html")) {
        why = "the root element is \"" + std::string(root) + "\": a web page, not an ad settings file";
        return true;
    }
    bool found = false;
    const auto carries = [&](pugi::xml_node n) {
        if (n.type() != pugi::node_element) return true;
        for (pugi::xml_attribute a : n.attributes()) {
            const std::string_view name = a.name();
            // Both the default declaration and a prefixed one count; the address itself must match
            // exactly.
            if ((name == "xmlns" || name.starts_with("xmlns:")) && std::string_view(a.value()) == kXhtml) {
                found = true;
                return false;
            }
        }
        return true;
    };
    // The root is tested by hand, since WalkBelow covers only what lies below it.
    carries(document.document_element());
    if (!found) WalkBelow(document.document_element(), carries);
    if (found) why = "the document carries the XHTML namespace: a web page, not an ad settings file";
    return found;
}

std::vector<pugi::xml_node> ElementsByTagName(pugi::xml_node root, const char* name) {
    std::vector<pugi::xml_node> found;
    WalkBelow(root, [&](pugi::xml_node n) {
        // Names are compared with regard to case. Matches nested inside other matches are
        // collected as well.
        if (n.type() == pugi::node_element && std::string_view(n.name()) == name) found.push_back(n);
        return true;
    });
    return found;
}

std::vector<std::vector<pugi::xml_node>> ElementsByTagNames(pugi::xml_node root,
                                                            const std::vector<const char*>& names) {
    // The result runs parallel to `names`: found[i] belongs to names[i] and stays empty when
    // nothing matches.
    std::vector<std::vector<pugi::xml_node>> found(names.size());
    WalkBelow(root, [&](pugi::xml_node n) {
        if (n.type() != pugi::node_element) return true;
        const char* name = n.name();
        for (size_t i = 0; i < names.size(); ++i)
            if (std::strcmp(name, names[i]) == 0) {
                found[i].push_back(n);
                // A name listed twice collects its elements under its first position only.
                break;
            }
        return true;
    });
    return found;
}

pugi::xml_node FirstDescendant(pugi::xml_node node, const char* name) {
    pugi::xml_node found;
    WalkBelow(node, [&](pugi::xml_node n) {
        if (n.type() == pugi::node_element && std::string_view(n.name()) == name) {
            found = n;
            return false;
        }
        return true;
    });
    return found;
}

// Direct children only, unlike the searches by name, which go down to any depth.
std::vector<pugi::xml_node> ElementChildren(pugi::xml_node node) {
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element) children.push_back(child);
    return children;
}

std::optional<int> ParseInt32(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus sign but no plus sign, so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters make the number invalid: for "50%" the parse stops before the '%'. A
    // value beyond 32 bits, such as "2147483648", is refused and not clamped.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseDecimal(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float value = 0.0f;
    // Infinities and NaN would poison every delay computed from them.
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars reads "inf" and "nan" as valid numbers, so they need the isfinite test. "1,5"
    // fails because the parse stops at the comma.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::string FormatFloat(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (ec != std::errc()) return "?";
    // to_chars writes no terminating zero, so the length has to come from `end`.
    return std::string(buffer, end);
}

std::string MaskSecret(std::string_view secret) {
    if (secret.size() <= 8) return "****";
    // A nine-character secret "ABCDEFGHI" becomes "****FGHI".
    return "****" + std::string(secret.substr(secret.size() - 4));
}

std::string MaskSecrets(std::string text, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets) {
        // An empty secret is found at every position, so the loop below would go on inserting
        // masks without end.
        if (secret.empty()) continue;
        const std::string masked = MaskSecret(secret);
        // The search resumes behind the inserted mask. Otherwise a secret that occurs in its own
        // mask, such as "*", would be found again forever.
        for (size_t at = text.find(secret); at != std::string::npos;
             at = text.find(secret, at + masked.size()))
            text.replace(at, secret.size(), masked);
    }
    return text;
}

}  // namespace game
