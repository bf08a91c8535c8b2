#pragma once
// The ASCII drawing of the public maze archives, North at the top, start at the bottom left:
//
//   o---o---o---o
//   |         G |
//   o   o---o   o
//   | S |       |
//   o---o---o---o
//
// Posts are 'o' or '+' every fourth column, a wall between two posts is "---" (three blanks when
// open), a wall between two cells is '|' in a post column. 'S' marks the start cell, 'G' every
// goal cell (either case, anywhere inside the cell); other printable characters inside a cell
// are labels and ignored. Any rectangle up to 32 x 32. Lines end in LF, CR LF or CR; a UTF-8 byte
// order mark, blank lines before and after the drawing, trailing blanks and a missing final line
// end are all accepted.

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "MazeFile.h"

namespace varnok {

// Whether the reader takes bytes for a drawing. After the byte order mark and blank lines, the
// first line must start with 'o' or '+' followed by '-' or a blank, at the very first column,
// and either
//   - that whole line is a row of posts and walls (with at least one cell), or
//   - every byte of the file is printable ASCII, a tab or a line end,
// so that a binary maze file is never taken for a drawing (its bytes are not text, and a
// line of the post pattern followed by a line end is no plausible run of cell bytes), while a
// drawing with a fault in its first line still gets a message with the fault's position.
bool LooksLikeMazeDrawing(std::span<const uint8_t> bytes);

// Reads a drawing into the lower-left corner of the grid: every wall on both sides of its edge
// (the frame in the inside cell only, as File New makes it), in both nibbles; width, height and
// the 'G' cells go into the result. A malformed drawing gives a MalformedDrawing error naming
// the line and column (1-based, in bytes; the byte order mark takes no column) of its first
// fault.
std::variant<MazeFileData, MazeFileError> ParseMazeDrawing(std::span<const uint8_t> bytes,
                                                           const std::string& path);

}  // namespace varnok
