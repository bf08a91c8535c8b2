// varnok-ts-table: turns the translations of chosen contexts of a Qt .ts file into a C++ table,
// so that varnok-run can speak English without Qt.
//
//   varnok-ts-table IN.ts OUT.cpp CONTEXT...
//
// Fails (exit 1, nothing written) when the file cannot be read, when a message of a chosen
// context has no finished translation, or when a chosen context is missing.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

struct Entry {
    std::string context;
    std::string source;
    std::string translation;
};

// One element <tag ...>text</tag> (or <tag .../>) of a .ts file.
struct Element {
    std::string text;
    std::string attributes;  // what stands inside the opening tag
    size_t end = 0;          // just past the element
};

// The first element `tag` in xml from `from` on.
std::optional<Element> Find(const std::string& xml, const std::string& tag, size_t from = 0) {
    size_t open = xml.find("<" + tag, from);
    while (open != std::string::npos) {
        const char next = open + tag.size() + 1 < xml.size() ? xml[open + tag.size() + 1] : '\0';
        if (next == '>' || next == ' ' || next == '/') break;
        open = xml.find("<" + tag, open + 1);
    }
    if (open == std::string::npos) return std::nullopt;
    const size_t openEnd = xml.find('>', open);
    if (openEnd == std::string::npos) return std::nullopt;
    Element element;
    element.attributes = xml.substr(open, openEnd - open);
    if (xml[openEnd - 1] == '/') {  // <translation/>
        element.end = openEnd + 1;
        return element;
    }
    const size_t close = xml.find("</" + tag + ">", openEnd);
    if (close == std::string::npos) return std::nullopt;
    element.text = xml.substr(openEnd + 1, close - openEnd - 1);
    element.end = close + tag.size() + 3;
    return element;
}

void AppendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const size_t semicolon = text.find(';', i);
        if (semicolon == std::string::npos) {
            out += text[i];
            continue;
        }
        const std::string name = text.substr(i + 1, semicolon - i - 1);
        if (name == "amp")
            out += '&';
        else if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            AppendUtf8(out, std::stoul(name.substr(hex ? 2 : 1), nullptr, hex ? 16 : 10));
        } else {
            out += text.substr(i, semicolon - i + 1);
        }
        i = semicolon;
    }
    return out;
}

std::string CppLiteral(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: varnok-ts-table IN.ts OUT.cpp CONTEXT...\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "varnok-ts-table: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string xml = buffer.str();
    const std::set<std::string> wanted(argv + 3, argv + argc);

    std::vector<Entry> entries;
    std::set<std::string> seen;
    bool complete = true;
    for (auto context = Find(xml, "context"); context;
         context = Find(xml, "context", context->end)) {
        const std::string& body = context->text;
        const auto nameElement = Find(body, "name");
        if (!nameElement) continue;
        const std::string name = Unescape(nameElement->text);
        if (wanted.count(name) == 0) continue;
        seen.insert(name);
        for (auto message = Find(body, "message"); message;
             message = Find(body, "message", message->end)) {
            const auto source = Find(message->text, "source");
            if (!source) continue;
            const auto translation = Find(message->text, "translation");
            const std::string attributes = translation ? translation->attributes : "";
            if (attributes.find("vanished") != std::string::npos ||
                attributes.find("obsolete") != std::string::npos) {
                continue;
            }
            if (!translation || translation->text.empty() ||
                attributes.find("unfinished") != std::string::npos) {
                std::cerr << "varnok-ts-table: no English for " << name << ": "
                          << Unescape(source->text) << "\n";
                complete = false;
                continue;
            }
            entries.push_back({name, Unescape(source->text), Unescape(translation->text)});
        }
    }
    for (const std::string& name : wanted) {
        if (seen.count(name) == 0) {
            std::cerr << "varnok-ts-table: no context " << name << " in " << argv[1] << "\n";
            complete = false;
        }
    }
    if (!complete) return 1;

    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.context, a.source) < std::tie(b.context, b.source);
    });
    std::ostringstream out;
    out << "// Made by varnok-ts-table from " << argv[1] << "; do not edit.\n"
        << "#include \"tools/EnglishTexts.h\"\n\nnamespace varnok {\n\n"
        << "const std::vector<TranslatedText>& EnglishTexts() {\n"
        << "    static const std::vector<TranslatedText> texts = {\n";
    for (const Entry& e : entries) {
        out << "        {" << CppLiteral(e.context) << ", " << CppLiteral(e.source) << ", "
            << CppLiteral(e.translation) << "},\n";
    }
    out << "    };\n    return texts;\n}\n\n}  // namespace varnok\n";

    const std::string path = argv[2];
    const std::string temporary = path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << out.str();
        if (!file) {
            std::cerr << "varnok-ts-table: cannot write " << temporary << "\n";
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::cerr << "varnok-ts-table: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}
