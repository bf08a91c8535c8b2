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

// The text between <tag ...> and </tag> from `from` on, or nothing; `attributes` gets what
// stands inside the opening tag.
bool Element(const std::string& xml, const std::string& tag, size_t from, size_t until,
             std::string& text, std::string* attributes = nullptr, size_t* end = nullptr) {
    size_t open = xml.find("<" + tag, from);
    while (open != std::string::npos && open < until) {
        const char next = xml[open + tag.size() + 1];
        if (next == '>' || next == ' ' || next == '/') break;
        open = xml.find("<" + tag, open + 1);
    }
    if (open == std::string::npos || open >= until) return false;
    const size_t openEnd = xml.find('>', open);
    if (openEnd == std::string::npos) return false;
    if (attributes != nullptr) *attributes = xml.substr(open, openEnd - open);
    if (xml[openEnd - 1] == '/') {  // <translation/>
        text.clear();
        if (end != nullptr) *end = openEnd + 1;
        return true;
    }
    const size_t close = xml.find("</" + tag + ">", openEnd);
    if (close == std::string::npos || close > until) return false;
    text = xml.substr(openEnd + 1, close - openEnd - 1);
    if (end != nullptr) *end = close + tag.size() + 3;
    return true;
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
        if (name == "amp") out += '&';
        else if (name == "lt") out += '<';
        else if (name == "gt") out += '>';
        else if (name == "quot") out += '"';
        else if (name == "apos") out += '\'';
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
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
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
    size_t pos = 0;
    std::string body;
    size_t contextEnd = 0;
    while (Element(xml, "context", pos, xml.size(), body, nullptr, &contextEnd)) {
        pos = contextEnd;
        std::string name;
        if (!Element(body, "name", 0, body.size(), name)) continue;
        name = Unescape(name);
        if (wanted.count(name) == 0) continue;
        seen.insert(name);
        size_t at = 0;
        std::string message;
        size_t messageEnd = 0;
        while (Element(body, "message", at, body.size(), message, nullptr, &messageEnd)) {
            at = messageEnd;
            std::string source;
            std::string translation;
            std::string attributes;
            if (!Element(message, "source", 0, message.size(), source)) continue;
            const bool has =
                Element(message, "translation", 0, message.size(), translation, &attributes);
            if (attributes.find("vanished") != std::string::npos ||
                attributes.find("obsolete") != std::string::npos) {
                continue;
            }
            if (!has || translation.empty() || attributes.find("unfinished") != std::string::npos) {
                std::cerr << "varnok-ts-table: no English for " << name << ": "
                          << Unescape(source) << "\n";
                complete = false;
                continue;
            }
            entries.push_back({name, Unescape(source), Unescape(translation)});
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
