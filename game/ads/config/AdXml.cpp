#include "game/ads/config/AdXml.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace game {

namespace {

constexpr unsigned kParseOptions = (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_doctype;

std::string_view Trim(std::string_view s) {
    const auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Calls `visit` for every node below `root` in document order, without recursion.
template <class Visit>
void WalkBelow(pugi::xml_node root, Visit&& visit) {
    pugi::xml_node node = root.first_child();
    while (node) {
        if (!visit(node)) return;
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != root && !node.next_sibling()) node = node.parent();
        if (!node || node == root) return;
        node = node.next_sibling();
    }
}

}  // namespace

bool ParseAdXml(std::string_view text, pugi::xml_document& document, std::string& error) {
    document.reset();
    pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_auto);
    if (!result) {
        error = std::string("not well-formed XML: ") + result.description() + " at offset " +
                std::to_string(result.offset);
        document.reset();
        return false;
    }
    for (pugi::xml_node child : document.children()) {
        if (child.type() == pugi::node_doctype) {
            error = "the document has a DOCTYPE, which these files never carry";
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

std::string InnerText(pugi::xml_node node) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return node.value();
    std::string text;
    WalkBelow(node, [&](pugi::xml_node n) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) text += n.value();
        return true;
    });
    return text;
}

std::vector<pugi::xml_node> ElementsByTagName(pugi::xml_node root, const char* name) {
    std::vector<pugi::xml_node> found;
    WalkBelow(root, [&](pugi::xml_node n) {
        if (n.type() == pugi::node_element && std::string_view(n.name()) == name) found.push_back(n);
        return true;
    });
    return found;
}

std::vector<std::vector<pugi::xml_node>> ElementsByTagNames(pugi::xml_node root,
                                                            const std::vector<const char*>& names) {
    std::vector<std::vector<pugi::xml_node>> found(names.size());
    WalkBelow(root, [&](pugi::xml_node n) {
        if (n.type() != pugi::node_element) return true;
        const char* name = n.name();
        for (size_t i = 0; i < names.size(); ++i)
            if (std::strcmp(name, names[i]) == 0) {
                found[i].push_back(n);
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

std::vector<pugi::xml_node> ElementChildren(pugi::xml_node node) {
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element) children.push_back(child);
    return children;
}

std::optional<int> ParseInt32(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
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
    return std::string(buffer, end);
}

std::string MaskSecret(std::string_view secret) {
    if (secret.size() <= 8) return "****";
    return "****" + std::string(secret.substr(secret.size() - 4));
}

std::string MaskSecrets(std::string text, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets) {
        if (secret.empty()) continue;
        const std::string masked = MaskSecret(secret);
        for (size_t at = text.find(secret); at != std::string::npos;
             at = text.find(secret, at + masked.size()))
            text.replace(at, secret.size(), masked);
    }
    return text;
}

}  // namespace game
