/*
 * Parses varnok-run's arguments into RunnerOptions, or returns the text of a usage error. A few
 * small parsers turn option values into whole numbers, pairs, counts and seconds.
 * ParseRunnerOptions reads the arguments in one pass and records each value, along with flags for
 * which options were given. After that pass it checks how the options combine, then turns the
 * goals into four cell indices. The combination and goal checks must come after the pass because
 * options may appear in any order, and --size may follow --goal.
 */
#include "RunnerOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/MazeModel.h"
#include "program/MouseCommandLine.h"

namespace varnok {

namespace {

// Accepts one leading '+', which from_chars alone refuses, and lets from_chars take a '-', which
// --strategy -1 needs. Empty text, a value outside int32, or any character left over gives
// nothing: "+7" gives 7, "7x" and "+" give nothing.
std::optional<int32_t> ParseInt(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

// "AsepB" with both parts integers.
std::optional<std::pair<int32_t, int32_t>> ParsePair(std::string_view text, char separator) {
    // Splits at the first separator only, so "3x4x5" fails because "4x5" is not a whole number.
    // Text without the separator gives nothing. Signs pass through ParseInt, so "-1,2" parses, and
    // the callers check the ranges.
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return {};
    const auto first = ParseInt(text.substr(0, at));
    const auto second = ParseInt(text.substr(at + 1));
    if (!first || !second) return {};
    return std::pair{*first, *second};
}

// Works like ParseInt, but in 64 bits, for --max-moves and --jobs. The callers check the range:
// "+100000" gives 100000.
std::optional<int64_t> ParseCount(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

// A number of seconds: a decimal above 0, at most a year.
std::optional<double> ParseSeconds(const std::string& text) {
    // Only digits and dots get through to strtod, so signs, exponents, spaces, "inf" and "nan" are
    // refused first. The end check then refuses "1.2.3", where strtod stops at the second dot, and
    // ".", where strtod reads nothing.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return {};
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The upper limit is 366 days: 366 * 24 * 3600 = 31,622,400 seconds. "0" and "0.0" fail the
    // test for a value above 0.
    if (end != text.c_str() + text.size() || !std::isfinite(value) || value <= 0 ||
        value > 366.0 * 24 * 3600) {
        return {};
    }
    return value;
}

}  // namespace

// The ranges this text gives for --algorithm, --strategy, --size, --goal and --shard repeat those
// ParseRunnerOptions checks, so a change to one needs the same change to the other.
std::string RunnerUsage() {
    return "Usage: varnok-run [--algorithm A] [--strategy S] [--size WxH] [--goal X,Y]...\n"
           "                  [--all] [--json | --csv] [--stepmap] [--trace FILE] [--jobs N]\n"
           "                  [--shard K/N] FILE... [--random SEED]...\n"
           "       varnok-run --mouse \"COMMAND LINE\" [--mouse-dir DIR] [--timeout SECONDS]\n"
           "                  [--max-moves N] [--stop-at-goal] [--all] [options above] FILE...\n"
           "       varnok-run --check [--json] [--size WxH] [--goal X,Y]... FILE...\n"
           "       varnok-run --merge CSV...\n"
           "\n"
           "Runs the mouse's search over each maze exactly as the application does at speed 10,\n"
           "and prints one line per run. A maze file may be binary or text .maz, an ASCII\n"
           "drawing of the public maze archives, or a classic 256-byte 16 x 16 file.\n"
           "\n"
           "  --algorithm A  search algorithm 0..3 (default 2)\n"
           "  --strategy S   turn-cost strategy -1..5: -1 diagonal priority, 0 fewest cells,\n"
           "                 1..5 straight priority 1..5 (default 1)\n"
           "  --size WxH     maze size, 1..32 each (default 32x32)\n"
           "  --goal X,Y     a goal cell inside the maze; up to four times, missing goals repeat\n"
           "                 the last one given (default 16,16; a random maze's own goals;\n"
           "                 a drawing's G cells, or its centre when 16,16 lies outside it)\n"
           "  --random SEED  a random maze of the --size made from SEED (0..2^64-1) in place of\n"
           "                 a file, named random:SEED in the output; may be given many times\n"
           "  --all          every algorithm 0..3 with every strategy -1..5 on each maze\n"
           "  --json         one JSON object per run: file, algorithm, strategy, result\n"
           "                 (finished, no_route or cycle), search_steps, route_steps,\n"
           "                 route_turns (null without a final route), plans, proven (the\n"
           "                 final route is proven shortest; null without one), fast_run_s\n"
           "                 and fast_run_diag_s (the estimated time of the fast run over\n"
           "                 what the search learnt, orthogonal and with diagonals; null\n"
           "                 without a final route), search_s (the search at turn speed),\n"
           "                 contest_s (search_s + fast_run_diag_s); times in seconds for\n"
           "                 the contest class of the maze's size (docs/fast-run-model.md);\n"
           "                 fast_run_turns: the diagonal run's turns by kind (small90,\n"
           "                 large90, 180, 45in, 45out, 135in, 135out, v90; null without\n"
           "                 a final route)\n"
           "  --csv          CSV instead: a header row, then file, algorithm, strategy,\n"
           "                 result, search_steps, route_steps, route_turns, plans, proven,\n"
           "                 fast_run_s, fast_run_diag_s, search_s, contest_s,\n"
           "                 fast_run_turns (small90=N;large90=N;...)\n"
           "  --stepmap      with --json, also step_map: the 1024 step values at the end\n"
           "  --trace FILE   also writes each built-in run's history to FILE as JSON lines:\n"
           "                 per leg {kind: leg, run, leg, route}, then per cell driven on it\n"
           "                 {kind: cell, run, step, x, y, heading, walls {N, E, S, W}, leg};\n"
           "                 run counts the runs in output order from 0 (see --mouse for a\n"
           "                 program's run)\n"
           "  --jobs N       run N mazes at a time (default: one per core); the output keeps\n"
           "                 the order of the command line\n"
           "  --check        no run: checks the contest rules of each maze with its size and\n"
           "                 goals. Text: FILE, rule, pass or fail, the cells x,y that break\n"
           "                 it, one line per rule. With --json one object per maze: file,\n"
           "                 passed, rules (rule, passed, cells [[x,y],...]). The rules:\n"
           "                 frame_closed, walls_consistent, start_cell, all_reachable,\n"
           "                 goal_area_hollow, one_goal_entrance, posts_have_walls,\n"
           "                 no_wall_follower\n"
           "  --shard K/N    only the K-th (from 1) of N equal slices of the mazes, taken in\n"
           "                 the order of their names byte by byte (random:SEED for --random);\n"
           "                 for one machine's share of a benchmark\n"
           "  --merge CSV... joins the --csv outputs of the slices into the CSV of one run\n"
           "                 over the mazes in that order; a file that is not varnok-run CSV\n"
           "                 or has another header is refused by name (exit status 1)\n"
           "  --lang L       the language of the message texts (final messages, file\n"
           "                 errors): ja (default) or en; keys, names and figures stay as\n"
           "                 they are\n"
           "  --help         this text\n"
           "\n"
           "Your own mouse: --mouse runs a program that speaks the mouse protocol of the mms\n"
           "simulator (commands on its standard output, answers on its standard input) on\n"
           "each maze, with the same size and goals, in place of the built-in search; --all\n"
           "adds the 28 built-in runs before it. The command line is split by the shell's\n"
           "quoting rules but run without a shell. A run ends at the first of: the program\n"
           "exits; --stop-at-goal and the mouse enters a goal cell; --max-moves cells driven;\n"
           "the time limit. The program and everything it started are then ended.\n"
           "  --mouse CMD    the program and its arguments\n"
           "  --mouse-dir D  its working folder (default: the current one)\n"
           "  --timeout S    seconds of wall time per maze (default 60)\n"
           "  --max-moves N  cells driven per maze (default 100000)\n"
           "  --stop-at-goal end the run when the mouse first enters a goal cell\n"
           "  --json         one object per maze: file, mouse, result (goal_reached or\n"
           "                 never_reached_goal), ended_by (exit, goal, max_moves, timeout,\n"
           "                 program_failed), total_distance, total_turns, best_run_distance,\n"
           "                 best_run_turns, total_effective_distance,\n"
           "                 best_run_effective_distance, score, crashes, cells_visited,\n"
           "                 commands (best-run figures null until a run reaches a goal)\n"
           "  --csv          the same columns; with --all one header for both kinds of row:\n"
           "                 file, mouse, the built-in columns (a program's search_steps is its\n"
           "                 distance, route_steps and route_turns its best run), then the\n"
           "                 program's columns from ended_by on\n"
           "  --trace FILE   per run {kind: run, run, event: start, file, mouse, width,\n"
           "                 height}, then per command (as many as commands, unknown ones\n"
           "                 too) {kind: command, run, step (from 1), command (as the notes\n"
           "                 show it: other bytes than printable ASCII, and \\, as \\xNN),\n"
           "                 answer (null without one), x, y (the half-cell lattice: centres\n"
           "                 odd, edge midpoints even), heading (N, NE, ... NW), cell [x, y],\n"
           "                 visited (it visited a cell for the first time)}, then {kind: run,\n"
           "                 run, event: end, and the keys and figures of --json}\n"
           "Varnok's own notes on a program's run (unsupported or unknown commands, how it\n"
           "ended) and the end of its standard error when it failed go to standard error.\n"
           "\n"
           "Text lines: FILE, algorithm, strategy, caption and text of the final message,\n"
           "separated by tabs; for a program: FILE, its command line, result, ended_by and\n"
           "its figures.\n"
           "Exit status: 0 every file was read, 1 a file could not be read or a program\n"
           "failed (the others still run), 2 usage error, 3 with --check: a maze breaks a rule\n"
           "(and every file was read), 4 a program's run was ended by --timeout or\n"
           "--max-moves (and nothing failed).\n";
}

// Returns the first error it meets, so it never looks at the arguments after that one. An options
// value is returned only once every combination and goal check has passed.
std::variant<RunnerOptions, std::string> ParseRunnerOptions(const std::vector<std::string>& args) {
    RunnerOptions options;
    // Goals are kept as raw pairs until after the loop, because a later --size can still change
    // the width and height they are checked against.
    std::vector<std::pair<int32_t, int32_t>> goals;
    // These flags are separate from the values, because a given "--algorithm 2" or "--strategy 1"
    // looks the same as the defaults. --all and --check must still refuse such explicit values.
    bool algorithmGiven = false;
    bool strategyGiven = false;
    // Set by "--"; after it every argument is a maze path, even one that begins with '-'.
    bool optionsEnded = false;
    bool mouseOptionGiven = false;
    // Set by every option except --merge, --lang and --help/-h, because --merge allows only those.
    bool runOptionGiven = false;  // anything --merge has no use for

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and anything not starting with '-' count as maze paths. "-5" is read as an
        // option and rejected as unknown.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            options.inputs.push_back(RunnerInput{arg});
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Options with a value take it as the next argument or after '='.
        std::string name = arg;
        std::optional<std::string> value;
        // Only long options split at '='. "--size=8x8" gives the name "--size" and the value
        // "8x8", while "-h=1" stays whole and falls through to "unknown option".
        if (const size_t eq = arg.find('='); eq != std::string::npos && arg.starts_with("--")) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        // A value given after '=' wins. Otherwise this takes the next argument and moves i past
        // it, even if that argument starts with '-': "--algorithm --all" reads "--all" as the
        // value and fails the range check. It gives nothing only when no arguments are left.
        const auto needValue = [&]() -> std::optional<std::string> {
            if (value) return value;
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };

        if (name == "--all" || name == "--json" || name == "--csv" || name == "--stepmap" ||
            name == "--stop-at-goal" || name == "--check" || name == "--help" || name == "-h" ||
            name == "--merge") {
            // A flag given with '=', such as "--all=1", is an error rather than being ignored.
            if (value) return name + " takes no value";
            if (name == "--stop-at-goal")
                options.stopAtGoal = true;
            else if (name == "--all")
                options.all = true;
            else if (name == "--check")
                options.check = true;
            else if (name == "--json")
                options.json = true;
            else if (name == "--csv")
                options.csv = true;
            else if (name == "--stepmap")
                options.stepMap = true;
            else if (name == "--merge")
                options.merge = true;
            else
                options.help = true;
        } else if (name == "--algorithm") {
            const auto text = needValue();
            if (!text) return "--algorithm needs a value";
            const auto n = ParseInt(*text);
            // Algorithms 0..3, matching the four that --all runs.
            if (!n || *n < 0 || *n > 3) return "--algorithm must be 0 to 3, not '" + *text + "'";
            options.algorithm = *n;
            algorithmGiven = true;
        } else if (name == "--strategy") {
            const auto text = needValue();
            if (!text) return "--strategy needs a value";
            const auto n = ParseInt(*text);
            // -1 is diagonal priority, 0 is fewest cells, and 1..5 are the straight priorities, as
            // listed in the usage text.
            if (!n || *n < -1 || *n > 5) return "--strategy must be -1 to 5, not '" + *text + "'";
            options.strategy = *n;
            strategyGiven = true;
        } else if (name == "--size") {
            const auto text = needValue();
            if (!text) return "--size needs a value";
            const auto size = ParsePair(*text, 'x');
            // Both sides are checked against kGridSize, and the width and height are stored only
            // after both pass.
            if (!size || size->first < 1 || size->first > kGridSize || size->second < 1 ||
                size->second > kGridSize) {
                return "--size must be WxH with W and H from 1 to 32, not '" + *text + "'";
            }
            options.width = size->first;
            options.height = size->second;
            options.sizeGiven = true;
        } else if (name == "--random") {
            const auto text = needValue();
            if (!text) return "--random needs a seed";
            uint64_t seed = 0;
            const char* end = text->data() + text->size();
            // Parsed straight into uint64_t without ParseInt's '+' handling. from_chars for an
            // unsigned type refuses a '-', so "-1" is an error instead of wrapping around.
            const auto [stop, error] = std::from_chars(text->data(), end, seed);
            if (text->empty() || error != std::errc() || stop != end) {
                return "--random must be a seed from 0 to 18446744073709551615, not '" + *text +
                       "'";
            }
            // A random input has an empty path and keeps its place among the files in command-line
            // order.
            options.inputs.push_back(RunnerInput{"", true, seed});
        } else if (name == "--goal") {
            const auto text = needValue();
            if (!text) return "--goal needs a value";
            const auto goal = ParsePair(*text, ',');
            if (!goal) return "--goal must be X,Y, not '" + *text + "'";
            // The count is checked before the push, so four goals are accepted and the fifth is an
            // error. Coordinates are not checked until after the loop.
            if (goals.size() == 4) return "--goal may be given at most four times";
            goals.push_back(*goal);
        } else if (name == "--mouse") {
            const auto text = needValue();
            if (!text) return "--mouse needs a command line";
            // The command line is split only to check it. options.mouse keeps the text as given,
            // and a line that splits into no words is treated the same as a missing one.
            const auto split = SplitCommandLine(*text);
            if (const auto* error = std::get_if<std::string>(&split)) return "--mouse: " + *error;
            if (std::get<std::vector<std::string>>(split).empty()) {
                return "--mouse needs a command line";
            }
            options.mouse = *text;
        } else if (name == "--mouse-dir") {
            const auto text = needValue();
            // An empty folder is refused here, since an empty mouseDir stands for the current
            // folder, which is the default when the option is absent.
            if (!text || text->empty()) return "--mouse-dir needs a folder";
            options.mouseDir = *text;
        } else if (name == "--timeout") {
            const auto text = needValue();
            if (!text) return "--timeout needs a value";
            // Uses the digits-and-dots rule of ParseSeconds, so "1e3" and "+5" are refused even
            // though strtod alone would read them.
            const auto seconds = ParseSeconds(*text);
            if (!seconds)
                return "--timeout must be a number of seconds above 0, not '" + *text + "'";
            options.timeoutSeconds = *seconds;
        } else if (name == "--max-moves") {
            const auto text = needValue();
            if (!text) return "--max-moves needs a value";
            const auto n = ParseCount(*text);
            // No upper limit beyond what int64_t holds.
            if (!n || *n < 1)
                return "--max-moves must be a whole number from 1, not '" + *text + "'";
            options.maxMoves = *n;
        } else if (name == "--trace") {
            const auto text = needValue();
            if (!text || text->empty()) return "--trace needs a file";
            options.trace = *text;
        } else if (name == "--jobs") {
            const auto text = needValue();
            if (!text) return "--jobs needs a value";
            const auto n = ParseCount(*text);
            // 0 is refused, even though a jobs value of 0 means one thread per core. That default
            // applies only when --jobs is absent.
            if (!n || *n < 1 || *n > 1024) return "--jobs must be 1 to 1024, not '" + *text + "'";
            options.jobs = static_cast<unsigned>(*n);
        } else if (name == "--shard") {
            const auto text = needValue();
            if (!text) return "--shard needs a value";
            // ParseRunnerShard takes no '+' and no zero, and needs K <= N: "2/3" passes, while
            // "0/3" and "4/3" fail.
            options.shard = ParseRunnerShard(*text);
            if (!options.shard) {
                return "--shard must be K/N with 1 <= K <= N, not '" + *text + "'";
            }
        } else if (name == "--lang") {
            const auto text = needValue();
            if (!text) return "--lang needs a value";
            // Only these two codes are valid; anything other than "en" leaves the Japanese
            // default.
            if (*text != "ja" && *text != "en") return "--lang must be ja or en, not '" + *text + "'";
            options.english = *text == "en";
        } else {
            // Reports the whole argument, including any "=value".
            return "unknown option '" + arg + "'";
        }
        // Comes after the option's own checks, so it is set only by an option that was accepted.
        // Maze paths never set it, but --random does, so "--merge --random 5" is refused.
        runOptionGiven = runOptionGiven || (name != "--merge" && name != "--lang" &&
                                            name != "--help" && name != "-h");
        // The four options that matter only to a mouse program; a check after the loop refuses
        // them without --mouse.
        mouseOptionGiven = mouseOptionGiven || name == "--mouse-dir" || name == "--timeout" ||
                           name == "--max-moves" || name == "--stop-at-goal";
    }

    // --help returns before any combination check, so "--help --json --csv" is not an error.
    if (options.help) return options;
    if (options.merge) {
        // Paths do not set runOptionGiven, so "--merge a.csv b.csv" passes. Adding any run option,
        // such as --json, fails.
        if (runOptionGiven) return "--merge joins CSV files only; leave out the other options";
        if (options.inputs.empty()) return "--merge needs the CSV files of the slices";
        return options;
    }
    if (options.all && (algorithmGiven || strategyGiven)) {
        return "--all runs every algorithm and strategy; leave out --algorithm and --strategy";
    }
    // mouseOptionGiven covers --stop-at-goal as well, so "--check --stop-at-goal" fails here,
    // before the check that these options need --mouse.
    if (options.check && (options.all || options.csv || options.stepMap || algorithmGiven ||
                          strategyGiven || options.mouse || mouseOptionGiven)) {
        return "--check runs no search; leave out --algorithm, --strategy, --all, --csv, "
               "--stepmap and the mouse options";
    }
    if (options.check && !options.trace.empty()) return "--trace needs runs; --check makes none";
    if (options.json && options.csv) return "--json and --csv exclude each other";
    if (options.stepMap && !options.json) return "--stepmap needs --json";
    if (mouseOptionGiven && !options.mouse) {
        return "--mouse-dir, --timeout, --max-moves and --stop-at-goal need --mouse";
    }
    // Without --all only the program runs, so explicit built-in settings and a step map would have
    // nothing to apply to.
    if (options.mouse && !options.all) {
        if (algorithmGiven || strategyGiven) {
            return "--mouse runs the program only; add --all for the built-in runs, without "
                   "--algorithm and --strategy";
        }
        if (options.stepMap) return "--stepmap with --mouse needs --all";
    }
    // This comes after the combination checks, so a bad combination is reported even when no maze
    // is given.
    if (options.inputs.empty()) return "no maze file given";
    // Recorded before the default goal is added, so goalsGiven is true only for an explicit
    // --goal.
    options.goalsGiven = !goals.empty();
    // Without --goal a random maze brings its own goals; only files need the default one.
    const bool anyFile = std::any_of(options.inputs.begin(), options.inputs.end(),
                                     [](const RunnerInput& input) { return !input.random; });
    // With only --random inputs and no --goal, the goals array is left untouched and each random
    // maze brings its own goals.
    if (goals.empty() && !anyFile) return options;
    // The default goal is checked like a given one: with --size 8x8, a file and no --goal, 16,16
    // lies outside and the parse fails.
    if (goals.empty()) goals.emplace_back(16, 16);
    for (const auto& [x, y] : goals) {
        // Checked against the final width and height, which is why goals wait until after the
        // loop. With --size 10x10, "--goal 10,3" fails because x must be at most 9.
        if (x < 0 || x >= options.width || y < 0 || y >= options.height) {
            return "goal " + std::to_string(x) + "," + std::to_string(y) + " lies outside the " +
                   std::to_string(options.width) + "x" + std::to_string(options.height) + " maze";
        }
    }
    while (goals.size() < 4) goals.push_back(goals.back());
    for (size_t g = 0; g < 4; ++g) options.goals[g] = CellIndex(goals[g].first, goals[g].second);
    return options;
}

}  // namespace varnok
