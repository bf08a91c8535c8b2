#include "RunnerCsvMerge.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "files/ErrnoText.h"
#include "program/MouseCsv.h"
#include "run/ComparisonCsv.h"

namespace varnok {

namespace {

// One record of a CSV file: its text as written (without the line end), its first field
// unquoted, and how many fields it has.
struct CsvRecord {
    std::string text;
    std::string firstField;
    size_t fields = 0;
    size_t line = 0;  // 1-based line where it begins
};

// Splits RFC 4180 text into records; a quoted field may hold commas and line ends. Nothing when
// a quote is left open.
std::optional<std::vector<CsvRecord>> SplitRecords(std::string_view text) {
    std::vector<CsvRecord> records;
    size_t line = 1;
    size_t at = 0;
    while (at < text.size()) {
        CsvRecord record;
        record.line = line;
        record.fields = 1;
        bool quoted = false;
        bool inFirst = true;
        const size_t begin = at;
        for (; at < text.size(); ++at) {
            const char c = text[at];
            if (c == '\n') ++line;
            if (quoted) {
                if (c != '"') {
                    if (inFirst) record.firstField += c;
                } else if (at + 1 < text.size() && text[at + 1] == '"') {
                    if (inFirst) record.firstField += '"';
                    ++at;
                } else {
                    quoted = false;
                }
            } else if (c == '"') {
                quoted = true;
            } else if (c == ',') {
                ++record.fields;
                inFirst = false;
            } else if (c == '\n') {
                break;
            } else if (inFirst && c != '\r') {
                record.firstField += c;
            }
        }
        if (quoted) return std::nullopt;
        std::string_view written = text.substr(begin, at - begin);
        if (written.ends_with('\r')) written.remove_suffix(1);
        ++at;                           // past the line feed
        if (written.empty()) continue;  // a blank line, such as the end of the file
        record.text = written;
        records.push_back(std::move(record));
    }
    return records;
}

// The bytes of a file, or the errno of the failure (a folder fails with EISDIR on reading).
std::variant<std::string, int> ReadWholeFile(const std::string& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return errno;
    std::string content;
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        content.append(buffer, got);
    if (std::ferror(file.get())) return errno != 0 ? errno : EIO;
    return content;
}

bool IsRunnerHeader(std::string_view header) {
    const std::array<std::string, 3> headers{ComparisonCsvHeader(), MouseCsvHeader(),
                                             MixedCsvHeader()};
    return std::find(headers.begin(), headers.end(), header) != headers.end();
}

}  // namespace

std::variant<std::string, CsvMergeError> MergeRunnerCsv(const std::vector<CsvPart>& parts) {
    std::optional<CsvRecord> header;
    std::string headerFrom;
    std::vector<CsvRecord> rows;
    for (const CsvPart& part : parts) {
        auto records = SplitRecords(part.content);
        if (!records) return CsvMergeError{part.name + ": a quoted field is not closed"};
        if (records->empty() || !IsRunnerHeader(records->front().text)) {
            return CsvMergeError{part.name +
                                 ": not a CSV file of varnok-run (its first line is not one of "
                                 "its headers)"};
        }
        if (!header) {
            header = records->front();
            headerFrom = part.name;
        } else if (records->front().text != header->text) {
            return CsvMergeError{part.name + ": its header differs from that of " + headerFrom};
        }
        for (auto record = records->begin() + 1; record != records->end(); ++record) {
            if (record->fields != header->fields) {
                return CsvMergeError{part.name + ": line " + std::to_string(record->line) +
                                     " has " + std::to_string(record->fields) +
                                     " fields where the header has " +
                                     std::to_string(header->fields)};
            }
            rows.push_back(std::move(*record));
        }
    }
    if (!header) return CsvMergeError{"no CSV file to merge"};
    std::stable_sort(rows.begin(), rows.end(), [](const CsvRecord& a, const CsvRecord& b) {
        return a.firstField < b.firstField;
    });
    std::string merged = header->text + '\n';
    for (const CsvRecord& row : rows) merged += row.text + '\n';
    return merged;
}

int MergeRunnerCsvFiles(const std::vector<std::string>& paths, std::ostream& out,
                        std::ostream& err) {
    std::vector<CsvPart> parts;
    for (const std::string& path : paths) {
        auto content = ReadWholeFile(path);
        if (const int* error = std::get_if<int>(&content)) {
            err << "varnok-run: " << path << ": " << ErrnoText(*error) << '\n';
            return 1;
        }
        parts.push_back({path, std::move(std::get<std::string>(content))});
    }
    const auto merged = MergeRunnerCsv(parts);
    if (const auto* error = std::get_if<CsvMergeError>(&merged)) {
        err << "varnok-run: " << error->message << '\n';
        return 1;
    }
    out << std::get<std::string>(merged);
    return 0;
}

}  // namespace varnok
