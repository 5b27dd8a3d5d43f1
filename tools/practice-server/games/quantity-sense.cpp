// quantity-sense's configuration file: fifteen levels that between them reach every kind of trial, layout, dot
// size and count band. The last one shows about 150 dots.

#include "tools/practice-server/game.h"

#include <QJsonDocument>

namespace practice {
namespace {

// Entry 0 only fills the list, which is indexed by the level's number.
constexpr auto levels = R"([{},
{"type": "A", "course": "Elementary", "rangeMin": 0, "rangeMax": 13, "Ratio": 0.5, "Squares": 2, "timeView": 4,
 "layout": ["Grid"], "Size": [["Large"], ["Large"]]},
{"type": "B", "course": "Elementary", "rangeMin": 3, "rangeMax": 18, "Ratio": 0.6, "Squares": 2, "timeView": 4,
 "color": 2, "layout": ["Spread"], "Size": [["Large"], ["Large"]]},
{"type": "N1", "course": "Elementary", "rangeMin": 3, "rangeMax": 18, "option": [10], "timeView": 4,
 "layout": ["Grid"], "Size": [["Large"]]},

{"type": "I", "course": "Basic", "rangeMin": 4, "rangeMax": 22, "Ratio": 0.6, "Squares": 1, "timeView": 3,
 "color": 2, "layout": ["Spread"], "Size": [["Large", "Medium"]]},
{"type": "C", "course": "Basic", "rangeMin": 6, "rangeMax": 26, "Ratio": 0.7, "Squares": 2, "timeView": 3,
 "layout": ["Cluster"], "Size": [["Large", "Medium", "Small"], ["Medium", "Small"]]},
{"type": "P1", "course": "Basic", "rangeMin": 3, "rangeMax": 30, "option": [10, 20], "timeView": 3,
 "layout": ["Spread"], "Size": [["Large", "Small"]]},

{"type": "L", "course": "Intermediate", "rangeMin": 8, "rangeMax": 30, "Ratio": 0.7, "Squares": 1, "timeView": 3,
 "color": 1, "item": 2, "layout": ["Spread"], "Size": [["Large", "Medium"]]},
{"type": "D", "course": "Intermediate", "rangeMin": 24, "rangeMax": 50, "Ratio": 0.75, "Squares": 2, "timeView": 3,
 "layout": ["Grid", "Spread"], "Size": [["Large", "Medium"], ["Large", "Medium"]]},
{"type": "Q1", "course": "Intermediate", "rangeMin": 4, "rangeMax": 42, "option": [10, 20, 30], "timeView": 3,
 "layout": ["Grid", "Spread"], "Size": [["Large", "Medium", "Small"]]},

{"type": "J2", "course": "Advanced", "rangeMin": 10, "rangeMax": 30, "Ratio": 0.75, "Squares": 1, "timeView": 2,
 "color": 1, "layout": ["Spread"], "Size": [["Small", "Large"]]},
{"type": "E", "course": "Advanced", "rangeMin": 42, "rangeMax": 90, "Ratio": 0.75, "Squares": 2, "timeView": 2,
 "color": 2, "layout": ["Grid", "Spread"], "Size": [["Large", "Medium"], ["Large", "Small"]]},
{"type": "P1", "course": "Advanced", "rangeMin": 8, "rangeMax": 95, "option": [20, 40, 70], "timeView": 2,
 "layout": ["Grid", "Spread"], "Size": [["Small"]]},

{"type": "F", "course": "Expert", "rangeMin": 8, "rangeMax": 30, "Ratio": 0.8, "Squares": 2, "timeView": 2,
 "column": 4, "layout": ["Grid"], "Size": [["Large"], ["Large"]]},
{"type": "G", "course": "Expert", "rangeMin": 20, "rangeMax": 70, "Ratio": 0.8, "Squares": 2, "timeView": 2,
 "layout": ["Grid", "Spread"], "Size": [["Large", "Medium"], ["Large", "Medium"]]},
{"type": "R1", "course": "Expert", "rangeMin": 135, "rangeMax": 166, "option": [150], "timeView": 4,
 "layout": ["Spread", "Grid"], "Size": [["Large", "Small"]]}
])";

// One instruction in four languages, shared by all types it lists.
struct Wording {
    // Separated by single spaces. Each type used in the level list needs to appear in one of
    // these, or the configuration has no instruction for it.
    const char *types;
    const char *en;
    const char *tr;
    // Arabic comes before Chinese here. The entries below are filled by position and all fields
    // are plain strings, so swapping two fields would put texts under the wrong language without a
    // compile error.
    const char *ar_sa;
    const char *zh;
};

// The first five entries ask for a comparison and the last for an estimate. This matches the
// levels: the types of the last entry have an "option" list, and the others have a "Ratio"
// instead.
constexpr Wording wordings[] = {
    {"A B C D E", "Which side has more dots?", "Hangi tarafta daha çok nokta var?", "أي جانب فيه نقاط أكثر؟",
     "哪一边的圆点更多？"},
    {"F G", "Which is more: the dots or the number?", "Hangisi daha çok: noktalar mı, sayı mı?",
     "أيهما أكثر: النقاط أم العدد؟", "哪个更多：圆点还是数字？"},
    {"I", "Which colour has more dots?", "Hangi renkte daha çok nokta var?", "أي لون نقاطه أكثر؟",
     "哪种颜色的圆点更多？"},
    {"L", "Are there more dots or more rectangles?", "Noktalar mı daha çok, dikdörtgenler mi?",
     "أيهما أكثر: النقاط أم المستطيلات؟", "圆点多还是长方形多？"},
    {"J2", "Are there more small dots or more large ones?", "Küçük noktalar mı daha çok, büyükler mi?",
     "أيهما أكثر: النقاط الصغيرة أم الكبيرة؟", "小圆点多还是大圆点多？"},
    {"N1 P1 Q1 R1", "Estimate how many dots there are, and tap where they belong.",
     "Kaç nokta olduğunu tahmin et ve ait olduğu yere dokun.", "قدّر عدد النقاط ثم المس مكانها المناسب.",
     "估计圆点的数量，再点击它所在的位置。"},
};

// Joins the level list, kept as JSON text, with a table of instructions built from the wordings.
// Nothing is cached, so both are put together for each request.
QByteArray configuration() {
    QJsonObject instruction;
    // Turns the wordings round into a lookup by type: "F G" becomes two entries, F and G, with the
    // same four texts. P1 occurs in two levels but needs just one entry.
    for (const Wording &text : wordings)
        for (const QString &type : QString(text.types).split(' '))
            instruction[type] =
                QJsonObject{{"en", text.en}, {"tr", text.tr}, {"ar_sa", text.ar_sa}, {"zh", text.zh}};
    // The text is parsed at run time. A slip in it, such as a missing comma, wouldn't stop the
    // build: fromJson would return a null document and the level list would be an empty array.
    // When editing a level, note that "Size" holds one list for each of its "Squares", and a
    // single list where "Squares" is absent.
    return QJsonDocument(
               QJsonObject{{"level", QJsonDocument::fromJson(levels).array()}, {"instruction", instruction}})
        .toJson();
}

std::optional<QByteArray> file(const QString &path) {
    // The names below are compared as whole paths, so their exact spelling, capitals and spaces
    // included, is part of the address. A path in which the spaces are still percent-encoded would
    // not match.
    const QString folder = "/uploads/game/json/Dots/";
    if (path == folder + "JsonFileCongifLevelDots4_4.json") return configuration();
    // One clip serves all comparing types and another the estimating ones. Neither path names a
    // language, so the spoken instruction is the same whichever language the written one is in.
    if (path == folder + "audio/Which has more_.mp3") return mediaFile("quantity-sense/which.mp3");
    if (path == folder + "audio/Estimate and place on number.mp3") return mediaFile("quantity-sense/estimate.mp3");
    // Other paths, even in the same folder, are left unanswered.
    return std::nullopt;
}

} // namespace

// A level request gets an empty object, because the levels are in the configuration file. No level
// count is given here, so Game's default applies and has to be compared with the list when levels
// are added or removed.
Game quantitySense() {
    return {
        .codes = {"quantity-sense"}, .makeLevel = [](const LevelOrder &) { return QJsonObject(); }, .file = file};
}

} // namespace practice
