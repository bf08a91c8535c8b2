#pragma once
// A maze size and four goals that a maze brings with it (a community maze file, a random maze),
// offered for the maze settings: the question put to the user, and applying the answer to the
// maze settings dialog's edits and the search state alike, so that both stay in step.

#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <optional>

#include "core/GoalSelection.h"

namespace varnok {

class TAdachForm;
class TFgoal;
struct MazeFileData;
struct RandomMaze;

struct MazeSettingsOffer {
    enum class Goals {
        Marked,    // the cells the maze marks as goals
        Standard,  // the goal area its format or its rules define (classic file, random maze)
        Kept,      // the maze gives none and the current goals lie inside it
        Centre,    // the maze gives none and a current goal lies outside it
    };

    int32_t width = 32;
    int32_t height = 32;
    std::array<int32_t, 4> goals{};
    Goals goalSource = Goals::Kept;
    int32_t areaCells = 0;      // Marked, Standard: the cells of the maze's goal area
    GoalSelection selection{};  // Marked, Standard: how at most four of them were chosen
};

// What a file read proposes, or nullopt when there is nothing to ask: the file gives neither a
// size nor goals, or its size and goals are the maze settings already.
std::optional<MazeSettingsOffer> OfferForFile(const MazeFileData& data, const TAdachForm& search);

// A random maze's size and its centre goals.
MazeSettingsOffer OfferForRandomMaze(const RandomMaze& maze);

// The yes/no question for a file's offer: what the file gives, how a large goal area was made
// into four goals (and whether entrances were left out), and the values that would be set.
QString OfferQuestion(const MazeSettingsOffer& offer);

// Writes the size into Edit9/Edit10 and MazeWidth/MazeHeight, the goals into Edit1..Edit8 and
// Goal1..Goal4.
void ApplyOffer(const MazeSettingsOffer& offer, TFgoal& dialog, TAdachForm& search);

// "(7,7) (7,8)": the distinct goal cells as x,y pairs.
QString GoalCellsText(std::span<const int32_t> goals);

}  // namespace varnok
