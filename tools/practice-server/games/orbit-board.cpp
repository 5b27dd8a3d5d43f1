// orbit-board's configuration file, with one level for each round type, and its spoken instructions.
// orbit-board.media.sh has the texts.

#include "tools/practice-server/game.h"

#include <QJsonDocument>

#include <array>

namespace practice {
namespace {

struct Plan {
    const char *type;
    const char *presentation;
    const char *item;
    int numberDot;
    // Only the K types set this; the rest send 0.
    int rangeColor = 0;
};

// The circle turns in levels 13 and 14.
constexpr std::array<Plan, 20> plans{{
    {"A", "circle", "dot", 6},           {"B1", "circle", "shape", 12},    {"B2", "grid", "dot", 8},
    {"C", "grid", "shape", 12},          {"D1", "circle", "dot", 8},       {"D2", "grid", "dot", 10},
    {"D2_shape", "circle", "shape", 12}, {"D2_dot", "circle", "dot", 16},  {"D3", "grid", "dot", 14},
    {"D4", "circle", "shape", 12},       {"E", "circle", "dot", 16},       {"F", "grid", "dot", 16},
    {"G1", "circle", "dot", 12},         {"G2", "circle", "dot", 16},      {"H", "circle", "dot", 12},
    {"J1", "circle", "dot", 12},         {"J2", "grid", "dot", 8},         {"K1", "circle", "dot", 8, 2},
    {"K2", "grid", "dot", 8, 2},         {"K3", "circle", "shape", 12, 2},
}};

// Each line of the text file holds space-separated types, then the English, Turkish, Chinese and
// Arabic wording, divided by '|'.
QJsonObject instructions() {
    QJsonObject table;
    // If the file can't be had, the text is empty and so is the table, while the levels are still
    // served.
    const QString text = QString::fromUtf8(mediaFile("orbit-board/instructions.txt").value_or(""));
    // Skipping empty parts keeps the final line break from adding an entry with an empty key.
    for (const QString &line : text.split('\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split('|');
        // One line can serve several types: a first cell of "K1 K2" makes two entries with the
        // same wording. A missing translation becomes an empty string, because value() tolerates
        // an index past the end.
        for (const QString &type : cells.first().split(' '))
            table[type] = QJsonObject{
                {"en", cells.value(1)}, {"tr", cells.value(2)}, {"zh", cells.value(3)}, {"ar_sa", cells.value(4)}};
    }
    return table;
}

QByteArray configurationFile() {
    QJsonArray levels{QJsonValue()}; // level numbers start at 1
    // The order of the plans sets the level numbers: A is level 1 and K3 is level 20.
    for (const Plan &plan : plans)
        levels << QJsonObject{{"type", plan.type},
                              {"presentation", plan.presentation},
                              {"item", plan.item},
                              {"numberDot", plan.numberDot},
                              {"rangeColor", plan.rangeColor},
                              {"timeRound", 45},
                              {"no_answers", 5}};
    return QJsonDocument(QJsonObject{{"level", levels}, {"instruction", instructions()}}).toJson();
}

// Only the configuration file is built here, anew for each request; paths under the clips folder
// are looked up among the media files by what follows the prefix.
std::optional<QByteArray> upload(const QString &path) {
    const QString clips = "/uploads/game/wc/";
    if (path == "/uploads/game/json/orbit-board/JsonFileGameWCV4_6.json") return configurationFile();
    return path.startsWith(clips) ? mediaFile("orbit-board/" + path.mid(clips.size())) : std::nullopt;
}

} // namespace

Game orbitBoard() {
    Game game;
    game.codes << "orbit-board";
    // The levels are all in the configuration file, so there is nothing to send for a single one.
    game.makeLevel = [](const LevelOrder &) { return QJsonObject(); };
    // Taken from the same table as the configuration file, so the count can't drift from the
    // levels listed there.
    game.levelCount = plans.size();
    game.levelFields << "new_instruction";
    game.file = upload;
    return game;
}

} // namespace practice
