#pragma once
// Joins the CSV outputs of varnok-run's slices (--shard) into the CSV one run over all the mazes
// gives.

#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace varnok {

struct CsvPart {
    std::string name;     // names the part in messages: its path
    std::string content;  // the whole file
};

struct CsvMergeError {
    std::string message;  // names the file and what is wrong with it
};

// The header, then every row of every part, in the order of the file column (byte by byte) and
// within one file in the order the parts and their rows come in: the order of an unsharded run
// over the inputs sorted as --shard sorts them. Each line ends in LF, as varnok-run writes them;
// a part written with CR LF is accepted. A part must begin with one of varnok-run's CSV headers,
// the same in every part; every row must have the header's number of fields and a number (or
// nothing) in each numeric column; no line may be blank; and no maze may have rows in two parts
// (the same slice given twice). Otherwise nothing is merged, and the message names the file and
// the line, in the user interface's language.
std::variant<std::string, CsvMergeError> MergeRunnerCsv(const std::vector<CsvPart>& parts);

// varnok-run --merge: reads the files, writes the merged CSV to out, or a message to err and
// nothing to out. The exit status: 0, or 1 when a file cannot be read or merged.
int MergeRunnerCsvFiles(const std::vector<std::string>& paths, std::ostream& out,
                        std::ostream& err);

}  // namespace varnok
