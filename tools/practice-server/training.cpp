/*
 * Plays the training API in memory: signing in, the lists of games, subgames and courses, and the
 * levels themselves. A request is sorted by its route in answer, then narrowed down by
 * answerSignedIn and answerForSubgame as its token, subgame and course are checked. Choosing a
 * course sends a level, submitting a level records the result, moves the progress on and sends a
 * level again, and submitting a session reports its totals and clears them. What differs between
 * games comes from game(). Nothing here locks; Server calls it under its mutex.
 */
#include "tools/practice-server/training.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QUuid>

namespace practice {
namespace {

// A course's id is its subgame's id times 100 plus its place, counted from 1: 203 is the third
// course of the second subgame. A subgame can therefore have at most 99 courses.
constexpr int coursesPerSubgame = 100;

template <class Json> Answer ok(const Json &json) {
    return {200, QJsonDocument(json).toJson(QJsonDocument::Compact)};
}

Answer error(int status, const QString &message) {
    return {status, ok(QJsonObject{{"error", message}}).body};
}

// tone-chain -> Tone Chain
QString titleOf(const QString &code) {
    QStringList words = code.split('-', Qt::SkipEmptyParts);
    for (QString &word : words) word[0] = word[0].toUpper();
    return words.join(' ');
}

QJsonArray categories() {
    return {QJsonObject{{"id", 1}, {"code", "focus"}}, QJsonObject{{"id", 2}, {"code", "vision"}},
            QJsonObject{{"id", 3}, {"code", "tesvins"}}};
}

} // namespace

// The random source reads options.seed, so options has to be declared before it in the class:
// members are initialised in the order of their declaration.
Training::Training(Options chosen) : options(std::move(chosen)), random(options.seed) {}

// The options, the token and the session log number stay, so a student who is signed in can go on.
void Training::startOver() {
    progress.clear();
    levelResults.clear();
    sessionResults.clear();
    complaints.clear();
}

Answer Training::answer(const Received &request, const QString &host) {
    address = host;
    if (!request.path.startsWith("/api/")) return file(request.path);

    const QString route = request.method + ' ' + request.path;
    if (route == "GET /api/v1/heath-check") return ok(QJsonObject());
    if (route == "GET /api/v1/app-version") return ok(QJsonObject{{"version", "1.5"}, {"flag", true}});
    if (route == "POST /api/v1/memory/login") return signIn(request);
    // Without the test for an empty token, "Token token=" would be let through before anyone had
    // signed in.
    if (token.isEmpty() || request.headers["Authorization"] != "Token token=" + token)
        return error(401, "Please sign in again.");
    return answerSignedIn(route, request);
}

Answer Training::answerSignedIn(const QString &route, const Received &request) {
    if (route == "GET /api//v2/users/profile") return profile();
    if (route == "PUT /api/v1/users/update-password") return changePassword(request);
    if (route == "POST /api/v1/auth/trainer-login") return trainerSignIn(request);
    if (route == "GET /api/v1/memory/categories/") return ok(categories());
    if (route == "GET /api/v1/memory/games/") return ok(games());
    if (route == "GET /api/v1/memory/games/tesvins/level")
        return ok(QJsonObject{{"resume", false}, {"order", 1}, {"score", 0}, {"level", 1}, {"course", "Basic"}});
    if (route == "GET /api/v1/memory/games/11/disabled") return ok(QJsonObject{{"disabled", false}, {"text", ""}});
    if (route == "GET /api/v1/memory/games/11/subgames/") return ok(subgames());

    static const QRegularExpression inSubgame("^(\\w+) /api/v1/memory/games/11/subgames/(\\d+)/([a-z-]+)$");
    const QRegularExpressionMatch match = inSubgame.match(route);
    // If nothing matches, the captured text is empty and the id 0, which the range check turns
    // down too.
    const int subgameId = match.captured(2).toInt();
    if (subgameId < 1 || subgameId > std::ssize(subgameList())) return complain("There is no " + route);
    return answerForSubgame(subgameId, match.captured(1) + ' ' + match.captured(3), request);
}

Answer Training::answerForSubgame(int subgameId, const QString &action, const Received &request) {
    if (action == "GET courses") return ok(courses(subgameId));

    // Text that is no number becomes 0, which belongs to no subgame. For subgame 2, 203 passes
    // with place 3 if the game has at least three courses, while 200 and 103 do not.
    const int courseId = request.value("subgame_course_id").toInt();
    const int place = courseId % coursesPerSubgame;
    if (courseId / coursesPerSubgame != subgameId || place < 1 || place > game().courses.size())
        return complain("The subgame has no course " + request.value("subgame_course_id"));

    if (action == "POST submit-level") return submitLevel(courseId, request);
    if (action == "POST submit-session") return submitSession(courseId, request);
    if (action != "POST choose-course") return complain("A subgame has no " + action);
    if (auto refused = checkFields(request, {"new_instruction?", "subgame_course_id"})) return *refused;
    return chooseCourse(courseId);
}

Answer Training::file(const QString &path) const {
    const QString media = "/media/";
    std::optional<QByteArray> bytes = path.startsWith(media) ? mediaFile(path.mid(media.size())) : std::nullopt;
    if (!bytes && game().file) bytes = game().file(path);
    if (!bytes) return error(404, "There is no such file.");

    static const QMap<QString, QByteArray> types{{"json", "application/json"}, {"m3u8", "application/x-mpegURL"},
                                                 {"mp3", "audio/mpeg"},        {"mp4", "video/mp4"},
                                                 {"pdf", "application/pdf"},   {"png", "image/png"},
                                                 {"ts", "video/mp2t"}};
    return {200, *bytes, types.value(path.section('.', -1), "application/octet-stream")};
}

Answer Training::signIn(const Received &request) {
    // A login comes as JSON or as a form. A form leaves the body empty, and its fields are then
    // checked and brought into the same shape.
    QJsonObject given = QJsonDocument::fromJson(request.body).object();
    if (given.isEmpty()) {
        if (auto refused = checkFields(request, {"username", "password"})) return *refused;
        given = {{"username", request.value("username")}, {"password", request.value("password")}};
    }
    // Any user name but an empty one will do. Only the stored password is lowered here, so
    // "Secret" is met by "secret" alone.
    if (given["username"].toString().isEmpty() || given["password"].toString() != options.password.toLower())
        return error(401, "Wrong user name or password.");
    username = given["username"].toString();
    // A new sign-in replaces the token, so requests that carry the earlier one get a 401.
    token = QUuid::createUuid().toString(QUuid::Id128);
    return ok(QJsonObject{{"token", token}, {"role", "student"}});
}

Answer Training::trainerSignIn(const Received &request) {
    if (auto refused = checkFields(request, {"username", "password"})) return *refused;
    if (request.value("username").isEmpty() || request.value("password") != options.trainerPassword)
        return error(401, "Wrong trainer name or password.");
    return ok(QJsonObject{{"role", "trainer"}});
}

Answer Training::changePassword(const Received &request) {
    const QJsonObject given = QJsonDocument::fromJson(request.body).object();
    // QJsonObject keeps its keys sorted, so the order in which they were sent does not matter; a
    // missing or additional key is refused.
    if (given.keys() != QStringList{"password", "password_confirmation"}) return complain("Not a password change");
    if (given["password"] != given["password_confirmation"]) return error(422, "The two passwords differ.");
    if (given["password"].toString().isEmpty()) return error(422, "The password is empty.");
    options.password = given["password"].toString();
    options.requestsNewPassword = false;
    return ok(QJsonObject());
}

Answer Training::profile() const {
    return ok(QJsonObject{{"name", titleOf(username)},
                          {"username", username},
                          {"avatar", address + "/media/avatar.svg"},
                          {"game_lang", options.language},
                          {"password_reset_status", options.requestsNewPassword ? "requesting" : "done"}});
}

QJsonArray Training::games() const {
    int score = 0;
    for (const Progress &course : progress) score += course.score;
    return {QJsonObject{{"id", gameId},
                        {"code", options.gameCode},
                        {"description", titleOf(options.gameCode)},
                        {"session_time", options.sessionTime.value_or(game().sessionTime)},
                        {"score", score},
                        {"resume", resumePoint(1)}}};
}

QJsonArray Training::subgames() const {
    QJsonArray list;
    for (const Subgame &subgame : subgameList()) {
        const int id = static_cast<int>(list.size()) + 1;
        list << QJsonObject{{"id", id},
                            {"code", subgame.code},
                            {"name", subgame.title},
                            {"description", subgame.title},
                            {"resume", resumePoint(id)}};
    }
    return list;
}

QJsonArray Training::courses(int subgameId) const {
    QJsonArray list;
    for (const QString &title : game().courses) {
        const int id = subgameId * coursesPerSubgame + static_cast<int>(list.size()) + 1;
        list << QJsonObject{{"id", id}, {"title", title}, {"completed", isCompleted(id)}};
    }
    return list;
}

// The first course that has a result and is not completed.
QJsonObject Training::resumePoint(int subgameId) const {
    for (const auto &[id, course] : progress.asKeyValueRange())
        if (id / coursesPerSubgame == subgameId && course.isBegun && !isCompleted(id))
            return {{"subgame_id", subgameId}, {"subgame_course_id", id}};
    return {};
}

// A completed course that is chosen again starts over.
Answer Training::chooseCourse(int courseId) {
    // Only the level goes back; the score stays, and later results add to it.
    if (isCompleted(courseId)) progress[courseId].level = 0;
    ++sessionLogId;
    return levelReply(courseId);
}

Answer Training::submitLevel(int courseId, const Received &request) {
    // Both checks come before anything is stored, so a refused result leaves the records and the
    // progress as they were. faultOfResult comes second because it may rely on the fields being
    // there.
    if (auto refused = checkFields(request, game().levelFields)) return *refused;
    if (const QString fault = game().faultOfResult ? game().faultOfResult(request) : QString(); !fault.isEmpty())
        return complain(fault);

    levelResults.push_back(request);
    Progress &course = progress[courseId];
    // A result without a score earns 10. If the game has no passes function, a result passes
    // unless level_up is "false", so one without that field passes too.
    const int score = request.field("score") ? request.value("score").toInt() : 10;
    const bool passes = game().passes ? game().passes(request) : request.value("level_up") != "false";
    course.isBegun = true;
    course.score += score;
    sessionScore += score;
    if ((passes || options.passesEveryone) && !isCompleted(courseId)) {
        ++course.level;
        ++sessionLevels;
    }
    return levelReply(courseId);
}

Answer Training::submitSession(int courseId, const Received &request) {
    if (auto refused =
            checkFields(request, {"subgame_course_id", "course_level_id", "session_log_id", "completed"}))
        return *refused;
    sessionResults.push_back(request);
    // value() copies and, unlike progress[courseId], adds no entry for a course that has no result
    // yet.
    const Progress course = progress.value(courseId);
    // The levels of a session may come from several courses, hence the limit of 100. With 10
    // levels to a course, 3 give 30.
    const auto percent = [this](int levels) { return std::min(100, 100 * levels / options.levelsPerCourse); };
    return ok(QJsonObject{{"session_score", std::exchange(sessionScore, 0)},
                          {"session_percent", percent(std::exchange(sessionLevels, 0))},
                          {"course_score", course.score},
                          {"course_percent", percent(course.level)}});
}

Answer Training::levelReply(int courseId) {
    const int place = courseId % coursesPerSubgame - 1;
    const int won = std::min(progress.value(courseId).level, options.levelsPerCourse - 1);
    // The courses follow on from each other, and the numbers wrap round at the game's last level.
    // With a first level of 5, 10 levels to a course and 15 in the game, the second course after 3
    // wins gives (4 + 10 + 3) % 15 + 1 = 3.
    const int number = (options.firstLevel - 1 + place * options.levelsPerCourse + won) % game().levelCount + 1;
    const LevelOrder order{number,
                           game().courses[place],
                           options.gameCode,
                           subgameList()[courseId / coursesPerSubgame - 1].code,
                           options.language,
                           address,
                           random};

    lastLevel = game().makeLevel(order);
    lastLevel["id"] = 1000 + number;
    lastLevel["number"] = number;
    lastLevel["course"] = order.course;
    // This runs after the fields above are set, so it can change them too, and lastLevel still
    // holds what is sent.
    if (editLevel) editLevel(lastLevel);

    const bool completed = isCompleted(courseId);
    QJsonObject reply{{"completed", completed}, {"session_log_id", sessionLogId}, {"level", lastLevel}};
    if (game().sendsCompletedAsText) reply["completed"] = completed ? "true" : "false";
    if (completed && place + 1 < game().courses.size()) reply["next_course"] = QJsonObject{{"id", courseId + 1}};
    return ok(reply);
}

std::optional<Answer> Training::checkFields(const Received &request, const QStringList &expected) {
    // A name that ends in a question mark is wanted only if the request has it, and loses the mark
    // here. The lists are then compared whole, so a missing, additional or misplaced field is
    // refused.
    QStringList wanted;
    for (const QString &name : expected)
        if (!name.endsWith('?') || request.field(name.chopped(1))) wanted << name.section('?', 0, 0);
    if (request.fieldNames() != wanted)
        return complain("Expected the fields " + wanted.join(", ") + " but got " + request.fieldNames().join(", "));

    for (const char *flag : {"level_up", "new_session", "completed"})
        if (request.field(flag) && request.value(flag) != "true" && request.value(flag) != "false")
            return complain(QString(flag) + " is neither true nor false");
    return std::nullopt;
}

// The text is kept as well as sent. Answers with 401, 404 or 422 go straight through error and are
// not kept.
Answer Training::complain(const QString &complaint) {
    complaints << complaint;
    return error(400, complaint);
}

// Like the application, it takes a code that it does not know for tone-chain.
const Game &Training::game() const {
    const auto withCode = [](const QString &code) {
        return std::ranges::find_if(allGames(), [&](const Game &known) { return known.codes.contains(code); });
    };
    const auto found = withCode(options.gameCode);
    // The list of games must hold tone-chain, as this second search is used without a test.
    return found != allGames().end() ? *found : *withCode("tone-chain");
}

std::vector<Subgame> Training::subgameList() const {
    // A game without subgames counts as having one, itself, so there is always a subgame 1.
    if (!game().subgames.empty()) return game().subgames;
    return {{options.gameCode, titleOf(options.gameCode)}};
}

} // namespace practice
