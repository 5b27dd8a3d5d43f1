// rated-motion's levels: an exercise for each kind of rating, which takes longer as the levels go.

#include "tools/practice-server/game.h"

#include <array>

namespace practice {
namespace {

// From the best to the worst.
QJsonArray criteria(const QStringList &wordings) {
    QJsonArray list;
    for (const QString &content : wordings) {
        // Depends on how many wordings are already in the list: four give 100, 75, 50 and 25, and
        // three give 100, 67 and 34. The last one stays above 0, which matters because passes()
        // reads 0 as not rated. An empty list skips the loop and so the division.
        const qsizetype percent = 100 - 100 * list.size() / wordings.size();
        // The score is cut to a whole number, so 67 percent gives 6.
        list << QJsonObject{{"percent", percent}, {"score", percent / 10}, {"content", content}};
    }
    return list;
}

QJsonObject jumpingJacks(const LevelOrder &order) {
    // Level 1 lasts 20 seconds and each level adds 5. The description and the timer both use this
    // value, so they agree.
    const int seconds = 15 + 5 * order.number;
    return {{"type", "numerical"},
            {"description", QString("Do as many jumping jacks as you can in %1 seconds.").arg(seconds)},
            {"instruction", "Jump your feet apart and swing your arms above your head. Jump back and lower your "
                            "arms. Your trainer starts the timer and counts until it beeps."},
            {"video", order.media("rated-motion/kinetic-03.mp4")},
            {"pdf", order.media("rated-motion/sheet.pdf")},
            {"timing", seconds},
            {"timing_type", "down"},
            {"label", "Number of jumps"}};
}

// Level 1 asks for 5 squats. There is no "timing", as the timer counts up. With the limit of 50 in
// passes(), the first three of the four posture wordings pass, and the first two of the three for
// force.
QJsonObject squats(const LevelOrder &order) {
    return {{"type", "descriptive"},
            {"description", QString("Do %1 slow squats.").arg(4 + order.number)},
            {"instruction", "Stand with your feet apart. Reach forward and bend your knees as if you were sitting "
                            "down, then stand up again. Keep your heels on the floor."},
            {"video", order.media("rated-motion/kinetic-05.mp4")},
            {"pdf", order.media("rated-motion/sheet.pdf")},
            {"timing_type", "up"},
            {"posture_instruction", "How was the posture?"},
            {"posture_performance",
             criteria({"Back straight and heels down throughout", "Back straight, but the heels lift",
                       "Leans far forward", "Loses balance"})},
            {"force_instruction", "How strong was the movement?"},
            {"force_performance",
             criteria({"Rises smoothly every time", "Slows down towards the end", "Needs a hand to rise"})}};
}

QJsonObject treePose(const LevelOrder &order) {
    // Ten seconds in level 1 and 2 more in each further level. The five wordings below give 100,
    // 80, 60, 40 and 20 percent, so the first three pass.
    const int seconds = 8 + 2 * order.number;
    return {{"type", "descriptive"},
            {"description", QString("Stand on one leg like a tree for %1 seconds.").arg(seconds)},
            {"instruction", "Spread your arms and rest one foot against your other leg. Look at one spot."},
            {"image", order.media("rated-motion/kinetic-04.png")},
            {"timing", seconds},
            {"timing_type", "down"},
            {"posture_instruction", "How steady was the pose?"},
            {"posture_performance",
             criteria({"Stands still for the whole time", "Sways a little", "Touches the floor once",
                       "Touches the floor several times", "Needs to hold on"})}};
}

// Has neither criteria nor a label for a count. Only the number of raises changes with the level,
// from 6 in level 1.
QJsonObject armRaises(const LevelOrder &order) {
    return {{"type", "manual"},
            {"description", QString("Raise your arms %1 times.").arg(5 + order.number)},
            {"instruction", "Breathe in as you raise your arms, and out as you lower them."},
            {"video", order.media("rated-motion/kinetic-01.mp4")},
            {"timing_type", "up"}};
}

struct Exercise {
    const char *code;
    const char *title;
    // Builds the level for this exercise; the shared makeLevel below only chooses which of these
    // to call.
    QJsonObject (*makeLevel)(const LevelOrder &);
};

// The order here is the order in which the subgames are registered.
constexpr std::array<Exercise, 4> exercises{{{"kinetic-03", "Jumping jacks", jumpingJacks},
                                             {"kinetic-05", "Squats", squats},
                                             {"kinetic-04", "Tree pose", treePose},
                                             {"kinetic-01", "Arm raises", armRaises}}};

QJsonObject makeLevel(const LevelOrder &order) {
    // Dereferences the result directly, so the code must be in the table, from which ratedMotion
    // also registers the subgames.
    return std::ranges::find(exercises, order.subgameCode, &Exercise::code)->makeLevel(order);
}

// An axis that was not rated is sent as 0.
bool passes(const Received &result) {
    // Only the exact text "0" counts as not rated. Text that is no number turns into 0 in toInt()
    // and fails, as does any rating below 50.
    const auto isGood = [&](const char *axis) {
        return result.value(axis) == "0" || result.value(axis).toInt() >= 50;
    };
    const QString number = result.value("numerical_number");
    // All three conditions must hold. An empty number is let through, so exercises without a count
    // are judged by their ratings alone; a count must be at least 5.
    return isGood("posture_percent") && isGood("force_percent") && (number.isEmpty() || number.toInt() >= 5);
}

} // namespace

Game ratedMotion() {
    Game game{.codes = {"rated-motion"}, .makeLevel = makeLevel, .passes = passes};
    // These are appended to the fields that Game already lists. passes() reads all three, so the
    // names must match those used there.
    game.levelFields << "posture_percent"
                     << "force_percent"
                     << "numerical_number";
    for (const Exercise &exercise : exercises) game.subgames.push_back({exercise.code, exercise.title});
    return game;
}

} // namespace practice
