#include "RunnerCsvMerge.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>

#include "core/UiText.h"
#include "files/UserFileRead.h"
#include "program/MouseCsv.h"
#include "run/ComparisonCsv.h"

namespace varnok {

namespace {

// A slice's CSV holds one short row per run: far below this even for a million mazes.
constexpr size_t kCsvFileLimit = size_t{1} << 30;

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
        ++at;  // past the line feed
        record.text = written;
        records.push_back(std::move(record));
    }
    return records;
}

// The columns of varnok-run's CSV that hold words; every other one holds a number or nothing.
bool IsTextColumn(std::string_view name) {
    return name == "file" || name == "mouse" || name == "result" || name == "proven" ||
           name == "ended_by" || name == "fast_run_turns";
}

// A number as varnok-run writes one: digits, maybe a sign and a decimal point; or nothing.
bool IsNumberOrEmpty(std::string_view value) {
    if (value.starts_with('-')) value.remove_prefix(1);
    const size_t point = value.find('.');
    const std::string_view whole = value.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : value.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (point != std::string_view::npos && (whole.empty() || fraction.empty())) return false;
    return digits(whole) && digits(fraction);
}

// The fields of a record as written, quotes and all: only their count and the numeric ones,
// which varnok-run never quotes, are looked at.
std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    bool quoted = false;
    size_t begin = 0;
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] == '"') quoted = !quoted;
        if (at == text.size() || (!quoted && text[at] == ',')) {
            fields.push_back(text.substr(begin, at - begin));
            begin = at + 1;
        }
    }
    return fields;
}

// The first column, counted from 1, that should hold a number and does not; 0 when none.
size_t FirstNonNumeric(const CsvRecord& record, const std::vector<std::string_view>& columns) {
    const std::vector<std::string_view> fields = Fields(record.text);
    for (size_t i = 0; i < fields.size() && i < columns.size(); ++i) {
        if (!IsTextColumn(columns[i]) && !IsNumberOrEmpty(fields[i])) return i + 1;
    }
    return 0;
}

bool IsRunnerHeader(std::string_view header) {
    const std::array<std::string, 3> headers{ComparisonCsvHeader(), MouseCsvHeader(),
                                             MixedCsvHeader()};
    return std::find(headers.begin(), headers.end(), header) != headers.end();
}

// Where each maze's rows were found: a maze in two files is the same slice given twice (or a
// copy of it), whose rows would all come out twice.
struct MazeSeen {
    size_t part;
    size_t line;
};

}  // namespace

std::variant<std::string, CsvMergeError> MergeRunnerCsv(const std::vector<CsvPart>& parts) {
    std::optional<CsvRecord> header;
    std::vector<std::string_view> columns;
    std::string headerFrom;
    std::vector<CsvRecord> rows;
    std::map<std::string, MazeSeen> mazes;
    for (size_t p = 0; p < parts.size(); ++p) {
        const CsvPart& part = parts[p];
        auto records = SplitRecords(part.content);
        if (!records) {
            return CsvMergeError{FillText(
                UiText("RunnerCsvMerge", "%1: 引用符で始まった値が閉じられていません"),
                {part.name})};
        }
        if (records->empty() || !IsRunnerHeader(records->front().text)) {
            return CsvMergeError{FillText(
                UiText("RunnerCsvMerge",
                       "%1: varnok-run の CSV ではありません (1 行目がその見出しではありません)"),
                {part.name})};
        }
        if (!header) {
            header = records->front();
            headerFrom = part.name;
            columns = Fields(header->text);
        } else if (records->front().text != header->text) {
            return CsvMergeError{
                FillText(UiText("RunnerCsvMerge", "%1: 見出しが %2 の見出しと違います"),
                         {part.name, headerFrom})};
        }
        for (auto record = records->begin() + 1; record != records->end(); ++record) {
            const std::string line = std::to_string(record->line);
            if (record->text.empty()) {
                return CsvMergeError{
                    FillText(UiText("RunnerCsvMerge", "%1: %2 行目が空行です (行が失われています)"),
                             {part.name, line})};
            }
            if (record->fields != header->fields) {
                return CsvMergeError{FillText(
                    UiText("RunnerCsvMerge", "%1: %2 行目の値は %3 個で、見出しは %4 個です"),
                    {part.name, line, std::to_string(record->fields),
                     std::to_string(header->fields)})};
            }
            if (const size_t column = FirstNonNumeric(*record, columns); column != 0) {
                return CsvMergeError{FillText(
                    UiText("RunnerCsvMerge", "%1: %2 行目の列「%3」の値が数値ではありません"),
                    {part.name, line, std::string(columns[column - 1])})};
            }
            const auto [seen, added] =
                mazes.try_emplace(record->firstField, MazeSeen{p, record->line});
            if (!added && seen->second.part != p) {
                return CsvMergeError{FillText(
                    UiText("RunnerCsvMerge", "%1: %2 行目の迷路「%3」は %4 の %5 行目にもあります "
                                             "(同じ分割を二度渡していませんか)"),
                    {part.name, line, record->firstField, parts[seen->second.part].name,
                     std::to_string(seen->second.line)})};
            }
            rows.push_back(std::move(*record));
        }
    }
    if (!header) return CsvMergeError{UiText("RunnerCsvMerge", "結合する CSV ファイルがありません")};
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
        auto content = ReadUserFile(path, kCsvFileLimit);
        if (const auto* reason = std::get_if<std::string>(&content)) {
            err << "varnok-run: " << path << ": " << *reason << '\n';
            return 1;
        }
        const std::vector<uint8_t>& bytes = std::get<UserFileBytes>(content).bytes;
        parts.push_back({path, std::string(bytes.begin(), bytes.end())});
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
