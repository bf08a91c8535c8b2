/*
 * Builds the offer to change the maze settings so they fit a loaded file or a random maze, and
 * applies it. OfferForFile takes the size and up to four goals from the file data and falls back
 * on the current settings where the file gives none. OfferQuestion puts the offer as a question
 * that says where the goals came from. ApplyOffer writes the accepted values into TFgoal's edits
 * and into the TAdachForm fields alike, so the two agree. GoalCellsText lists the goals for the
 * question without repeats.
 */
#include "ui/maze/MazeSettingsOffer.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>

#include "core/RandomMaze.h"
#include "core/TAdachForm.h"
#include "files/MazeFile.h"
#include "ui/maze/TFgoal.h"

namespace varnok {

namespace {

// Goal1..Goal4 in the same order as offer.goals, so that == compares the two goal sets element by
// element.
std::array<int32_t, 4> CurrentGoals(const TAdachForm& search) {
    return {search.Goal1, search.Goal2, search.Goal3, search.Goal4};
}

// For a maze without goals of its own: the current goals while they fit, else its centre.
void ChooseGoalsWithoutMarks(MazeSettingsOffer& offer, const TAdachForm& search) {
    const std::array<int32_t, 4> current = CurrentGoals(search);
    offer.goals = GoalsForUnmarkedMaze(current, offer.width, offer.height);
    // The source is told by comparison: goals equal to the current ones were kept, and any others
    // replaced them.
    offer.goalSource =
        offer.goals == current ? MazeSettingsOffer::Goals::Kept : MazeSettingsOffer::Goals::Centre;
}

}  // namespace

std::optional<MazeSettingsOffer> OfferForFile(const MazeFileData& data, const TAdachForm& search) {
    // A width or height of zero or less counts as no size; such a file still gets an offer if it
    // brings goals, and the current size stands in.
    const bool sized = data.width > 0 && data.height > 0;
    // Neither a size nor goals: there is nothing to ask.
    if (!sized && data.goalOrigin == GoalOrigin::None) return std::nullopt;

    MazeSettingsOffer offer;
    offer.width = sized ? data.width : search.MazeWidth;
    offer.height = sized ? data.height : search.MazeHeight;
    if (data.goalOrigin != GoalOrigin::None) {
        // Only a file with goals selects cells; otherwise the selection stays empty and the else
        // branch below runs.
        offer.selection = SelectGoalCells(data.goals, data.maze, offer.width, offer.height);
    }
    if (!offer.selection.cells.empty()) {
        offer.goals = offer.selection.AsFour();
        // With cells selected the origin is not None, and any origin other than Marked is reported
        // as Standard.
        offer.goalSource = data.goalOrigin == GoalOrigin::Marked
                               ? MazeSettingsOffer::Goals::Marked
                               : MazeSettingsOffer::Goals::Standard;
        // areaCells counts every goal cell the file gives, not the at most four chosen; the
        // question passes it as %n.
        offer.areaCells = static_cast<int32_t>(data.goals.size());
    } else {
        ChooseGoalsWithoutMarks(offer, search);
    }
    // An offer that matches the present settings is dropped, so reading a file that already fits
    // asks nothing.
    if (offer.width == search.MazeWidth && offer.height == search.MazeHeight &&
        offer.goals == CurrentGoals(search)) {
        return std::nullopt;
    }
    return offer;
}

// Unlike OfferForFile, this always returns an offer, with the random maze's own goals and its goal
// selection.
MazeSettingsOffer OfferForRandomMaze(const RandomMaze& maze) {
    MazeSettingsOffer offer;
    offer.width = maze.width;
    offer.height = maze.height;
    offer.goals = maze.goals.AsFour();
    offer.goalSource = MazeSettingsOffer::Goals::Standard;
    offer.areaCells = static_cast<int32_t>(maze.goalArea.size());
    offer.selection = maze.goals;
    return offer;
}

QString GoalCellsText(std::span<const int32_t> goals) {
    QStringList cells;
    for (size_t i = 0; i < goals.size(); ++i) {
        bool repeated = false;
        // Checking each entry against the earlier ones keeps the first occurrence of each cell in
        // order: {9, 9, 10, 9} prints two pairs, for 9 and then 10.
        for (size_t j = 0; j < i; ++j) repeated = repeated || goals[j] == goals[i];
        if (!repeated) {
            cells.append(QStringLiteral("(%1,%2)").arg(CellX(goals[i])).arg(CellY(goals[i])));
        }
    }
    return cells.join(QLatin1Char(' '));
}

QString OfferQuestion(const MazeSettingsOffer& offer) {
    QStringList lines;
    const QString size = QStringLiteral("%1 × %2").arg(offer.width).arg(offer.height);
    // One opening line for each goal source; Marked and Standard pass areaCells as %n so that
    // translations can use plural forms.
    switch (offer.goalSource) {
        case MazeSettingsOffer::Goals::Marked:
            lines.append(
                QCoreApplication::translate("MazeSettingsOffer",
                                            "この迷路は %1 で、ゴールの印が %n 区画にあります。",
                                            nullptr, offer.areaCells)
                    .arg(size));
            break;
        case MazeSettingsOffer::Goals::Standard:
            lines.append(QCoreApplication::translate(
                             "MazeSettingsOffer",
                             "この迷路は %1 で、ゴールは規定どおり中央の %n 区画です。", nullptr,
                             offer.areaCells)
                             .arg(size));
            break;
        case MazeSettingsOffer::Goals::Kept:
            lines.append(QCoreApplication::translate(
                             "MazeSettingsOffer",
                             "この迷路は %1 です。ゴールの印はないので、ゴール位置は今のままです。")
                             .arg(size));
            break;
        case MazeSettingsOffer::Goals::Centre:
            lines.append(QCoreApplication::translate(
                             "MazeSettingsOffer",
                             "この迷路は %1 です。ゴールの印がなく、今のゴール位置は迷路の"
                             "外になるので、中央をゴール位置にします。")
                             .arg(size));
            break;
    }
    // The selection's flags add lines explaining how a goal area of more than four cells was cut
    // down to four.
    if (offer.selection.entrances) {
        lines.append(QCoreApplication::translate(
            "MazeSettingsOffer",
            "ゴール位置は 4 つまでなので、外から入れる区画をゴール位置に"
            "します。"));
    }
    if (offer.selection.dropped) {
        // The wording for dropped cells depends on whether entrances were the basis of the choice.
        lines.append(offer.selection.entrances
                         ? QCoreApplication::translate(
                               "MazeSettingsOffer",
                               "入口の区画が 4 つより多いため、最初の 4 つだけを使い、"
                               "残りの入口は省きます。")
                         : QCoreApplication::translate(
                               "MazeSettingsOffer",
                               "入口のない区画ばかりなので、最初の 4 区画だけを使います。"));
    }
    // An empty line separates the explanation from the question and the values that would be set.
    lines.append(QString());
    lines.append(
        QCoreApplication::translate("MazeSettingsOffer", "迷路設定をこの迷路に合わせますか？"));
    lines.append(QCoreApplication::translate("MazeSettingsOffer", "　迷路サイズ　%1").arg(size));
    lines.append(QCoreApplication::translate("MazeSettingsOffer", "　ゴール位置　%1")
                     .arg(GoalCellsText(offer.goals)));
    return lines.join(QLatin1Char('\n'));
}

void ApplyOffer(const MazeSettingsOffer& offer, TFgoal& dialog, TAdachForm& search) {
    // Edit9 and Edit10 hold the size, following TFgoal's layout.
    dialog.Edit[9]->setText(QString::number(offer.width));
    dialog.Edit[10]->setText(QString::number(offer.height));
    search.MazeWidth = offer.width;
    search.MazeHeight = offer.height;
    // Pointers let one loop write Goal1..Goal4 in the same order as their edits.
    int32_t* const targets[] = {&search.Goal1, &search.Goal2, &search.Goal3, &search.Goal4};
    for (size_t g = 0; g < offer.goals.size(); ++g) {
        const int32_t cell = offer.goals[g];
        // Goal g goes into Edit[2g+1] for x and Edit[2g+2] for y: goal 0 into Edit1/Edit2, goal 3
        // into Edit7/Edit8.
        dialog.Edit[2 * g + 1]->setText(QString::number(CellX(cell)));
        dialog.Edit[2 * g + 2]->setText(QString::number(CellY(cell)));
        *targets[g] = cell;
    }
}

}  // namespace varnok
