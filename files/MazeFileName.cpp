/*
 * Guesses a maze's contest and year from its file name. The extension is cut off, the rest is
 * lower-cased, and the longest matching prefix from kContests is taken as the contest. The digits
 * are then searched for a year: the first four-digit run from 1970 to 2069 that does not follow
 * "seed" wins. Only when no such run exists are two digits straight after the contest prefix read
 * as a year.
 */
#include "MazeFileName.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace varnok {

namespace {

// Prefixes are compared with the lower-cased name, so they must be lower case themselves.
struct KnownContest {
    std::string_view prefix;  // lower case
    std::string_view name;
};

// Longer prefixes first, so that "alljapan" wins over "japan" and "uknov" over "uk".
constexpr std::array<KnownContest, 25> kContests{{
    {"allamerica", "All America"},
    {"alljapan", "All Japan"},
    {"eastjapan", "East Japan"},
    {"uk-techfest", "UK Techfest"},
    {"techfest", "UK Techfest"},
    {"hokurobo", "Hokurobo"},
    {"other-hokurobo", "Hokurobo"},
    {"chubu", "Chubu"},
    {"kyushu", "Kyushu"},
    {"hokuriku", "Hokuriku"},
    {"northeast", "Northeast"},
    {"portugal", "Portugal"},
    {"oshwdem", "OSHWDEM"},
    {"taiwan", "Taiwan"},
    {"korea", "Korea"},
    {"kor", "Korea"},
    {"japan", "All Japan"},
    {"minos", "Minos"},
    {"uknov", "UK"},
    {"apec", "APEC"},
    {"aamc", "AAMC"},
    {"camm", "CAMM"},
    {"iit", "IIT"},
    {"uk", "UK"},
    {"us", "US"},
}};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

MazeFileName ParseMazeFileName(std::string_view name) {
    // dot > 0 keeps a name such as ".maze" whole, since a leading dot is no extension.
    if (const size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) {
        name = name.substr(0, dot);
    }
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });

    MazeFileName result;
    const KnownContest* contest = nullptr;
    // Keeps the longest match rather than the first, so "uk-techfest2019" picks "uk-techfest" over
    // "uk". On equal lengths the earlier entry stays.
    for (const KnownContest& known : kContests) {
        if (lower.starts_with(known.prefix) &&
            (contest == nullptr || known.prefix.size() > contest->prefix.size())) {
            contest = &known;
        }
    }
    if (contest != nullptr) result.contest = contest->name;

    // A run of exactly four digits that reads as a year.
    for (size_t i = 0; i < lower.size();) {
        if (!IsDigit(lower[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < lower.size() && IsDigit(lower[end])) ++end;
        // "seed2040" names a random maze's seed, not a year.
        const bool seed = i >= 4 && lower.compare(i - 4, 4, "seed") == 0;
        // A run of any other length is passed over whole because i jumps to end. In
        // "alljapan-033-2012" the "033" is skipped and "2012" gives 2012, while "20121" gives no
        // year.
        if (end - i == 4 && !seed) {
            const int32_t year = std::stoi(lower.substr(i, 4));
            if (year >= 1970 && year <= 2069) {
                result.year = year;
                return result;
            }
        }
        i = end;
    }
    // Two digits right after the contest's prefix: "minos03f", "us89", "aamc24maze".
    if (contest != nullptr) {
        // The two digits must end the name or be followed by a non-digit. So "us89" gives 1989,
        // "aamc24maze" gives 2024, "minos03f" gives 2003, and "us891" gives nothing.
        const size_t at = contest->prefix.size();
        if (at + 2 <= lower.size() && IsDigit(lower[at]) && IsDigit(lower[at + 1]) &&
            (at + 2 == lower.size() || !IsDigit(lower[at + 2]))) {
            const int32_t two = (lower[at] - '0') * 10 + (lower[at + 1] - '0');
            result.year = two >= 70 ? 1900 + two : 2000 + two;
        }
    }
    return result;
}

}  // namespace varnok
