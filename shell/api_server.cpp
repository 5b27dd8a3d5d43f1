/*
 * Turns calls into HTTP requests by joining a base address from the settings with fixed path
 * pieces and adding the headers that the call needs. Most methods hand back the unanswered
 * request, and the caller awaits it and reads the reply with read() or readList(). The two result
 * posts are awaited here instead and come back as Submitted. Signed-in requests take their token
 * from the preferences, so it has to be stored there before they are made.
 */
#include "shell/api_server.h"

#include "engine/log.h"

namespace APIServer {
namespace {

// The pieces are joined as they stand: the server knows the profile under two slashes in a row.
constexpr auto keygame = "";
constexpr auto memory = "/memory";
constexpr auto login = "/login";
constexpr auto trainerLogin = "/auth/trainer-login";
constexpr auto categories = "/categories/";
constexpr auto games = "/games/";
constexpr auto subgames = "/subgames/";
constexpr auto courses = "/courses";
constexpr auto chooseCourses = "/choose-course";
constexpr auto submitLevel = "/submit-level";
constexpr auto submitSession = "/submit-session";
constexpr auto appVersion = "/app-version";
constexpr auto profile = "/v2/users/profile";
constexpr auto disabled = "/disabled";
// No leading slash, because it is joined to "/games/", which ends in one.
constexpr auto tesvimsLevel = "tesvins/level";

Headers::value_type jsonContent() {
    return {"Content-Type", "application/json"};
}

Form credentials(const QString &username, const QString &password) {
    return Form().add("username", username).add("password", password);
}

// Takes the request by value, so that it lives in the coroutine's own frame. submitLv() and
// submitSS() return without awaiting, and a reference to the temporary they pass would then
// dangle.
Task<Submitted> outcomeOf(Request request) {
    const Reply reply = co_await request;
    if (!reply.failed()) co_return {reply.body, {}};
    qCWarning(shellLog) << reply.status << reply.body;
    // A failure whose body holds no message leaves both fields empty, so an empty error alone does
    // not mean success.
    co_return {{}, errorText(reply.body)};
}

} // namespace

// A body that does not parse and one whose message is empty are treated alike: both give
// `otherwise`.
QString errorText(const QByteArray &body, const QString &otherwise) {
    const std::optional<alertError> alert = json::parse<alertError>(body);
    return alert && !alert->error.isEmpty() ? alert->error : otherwise;
}

Request Client::versionCheck() {
    const QString query = "?version=" + applicationVersion() + "&key=" + keygame;
    return http.get(settings.basicUrl + appVersion + query, {jsonContent()});
}

Request Client::signIn(const QString &username, const QString &password) {
    return http.post(settings.basicUrl + memory + login, credentials(username, password));
}

// Sends the credentials as JSON, where signIn() posts a form to the same address, and returns the
// finished reply, so it can be called outside a coroutine.
Reply Client::signInBlocking(const QString &username, const QString &password) {
    const QByteArray body = json::write({{"username", username}, {"password", password}});
    return http.waitFor(http.send("POST", settings.basicUrl + memory + login, {jsonContent()}, body));
}

// Needs a stored token already, unlike signIn(), since the request goes out with the authorization
// header.
Request Client::trainerSignIn(const QString &username, const QString &password) {
    return postSignedIn(settings.basicUrl + trainerLogin, credentials(username, password));
}

Request Client::userProfile() {
    return getSignedIn(settings.basicUrlProfile + profile);
}

Request Client::updatePassword(const changePassword &body) {
    return http.send("PUT", settings.basicUrl + "/users/update-password", {authorization(), jsonContent()},
                     body.toJson());
}

Request Client::categoryList() {
    return getSignedIn(settings.basicUrl + memory + categories);
}

Request Client::editionLevel() {
    return getSignedIn(editionLevelUrl());
}

Request Client::gameList() {
    return getSignedIn(settings.basicUrl + memory + games);
}

Request Client::disabledState(int gameId) {
    return getSignedIn(gameUrl(gameId) + disabled);
}

Request Client::subgameList(int gameId) {
    return getSignedIn(gameUrl(gameId) + subgames);
}

Request Client::courseList(int gameId, int subGameId) {
    return getSignedIn(subgameUrl(gameId, subGameId) + courses);
}

Request Client::chooseCourse(int gameId, int subGameId, int courseId) {
    return postSignedIn(chooseCourseUrl(gameId, subGameId),
                        Form().add("new_instruction", 1).add("subgame_course_id", courseId));
}

Request Client::resumeCourse(int gameId, int subGameId, int courseId) {
    return postSignedIn(chooseCourseUrl(gameId, subGameId), Form().add("subgame_course_id", courseId));
}

Task<Submitted> Client::submitLv(int gameId, int subGameId, const Form &form) {
    return outcomeOf(postSignedIn(subgameUrl(gameId, subGameId) + submitLevel, form));
}

Task<Submitted> Client::submitSS(int gameId, int subGameId, const Form &form) {
    return outcomeOf(postSignedIn(subgameUrl(gameId, subGameId) + submitSession, form));
}

QString Client::chooseCourseUrl(int gameId, int subGameId) const {
    return subgameUrl(gameId, subGameId) + chooseCourses;
}

QString Client::editionLevelUrl() const {
    return settings.basicUrl + memory + games + tesvimsLevel;
}

QString Client::gameUrl(int gameId) const {
    return settings.basicUrl + memory + games + QString::number(gameId);
}

// Game 7 and subgame 2 give "/memory/games/7/subgames/2" after the base address. The result has no
// trailing slash, so whatever is appended must begin with one.
QString Client::subgameUrl(int gameId, int subGameId) const {
    return gameUrl(gameId) + subgames + QString::number(subGameId);
}

// Reads the token anew for each request, so a token stored by a later sign-in is used from the
// next request on.
Headers::value_type Client::authorization() const {
    return {"Authorization", "Token token=" + preferences.get("token").toUtf8()};
}

Request Client::getSignedIn(const QString &address) {
    return http.get(address, {jsonContent(), authorization()});
}

// Passes no JSON content type, because the body is a form.
Request Client::postSignedIn(const QString &address, const Form &form) {
    return http.post(address, form, {authorization()});
}

} // namespace APIServer
