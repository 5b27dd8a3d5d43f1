#pragma once

// The client of the training server: every request's address, headers and form.

#include "engine/http.h"
#include "engine/preferences.h"
#include "shell/records.h"
#include "shell/settings.h"

namespace APIServer {

// A record from a reply; nothing if the request failed or the body has another shape.
template <class T> std::optional<T> read(const Reply &reply) {
    return reply.failed() ? std::nullopt : json::parse<T>(reply.body);
}

// The lists arrive as bare arrays.
template <class T> std::optional<List<T>> readList(const Reply &reply) {
    return reply.failed() ? std::nullopt : json::parse<List<T>>("{\"data\":" + reply.body + '}');
}

// The server's message in an error body, or else `otherwise`.
QString errorText(const QByteArray &body, const QString &otherwise = {});

// How a result post ended: with the reply and no error, or with no reply and the server's message, if any.
struct Submitted {
    QByteArray reply;
    QString error;
};

class Client {
public:
    Client(Http &network, const Preferences &store, const Settings &addresses)
        : http(network), preferences(store), settings(addresses) {}

    Request versionCheck();
    Request signIn(const QString &username, const QString &password);
    Reply signInBlocking(const QString &username, const QString &password);
    Request trainerSignIn(const QString &username, const QString &password);
    Request userProfile();
    Request updatePassword(const changePassword &body);

    Request categoryList();
    Request editionLevel();
    Request gameList();
    Request disabledState(int gameId);
    Request subgameList(int gameId);
    Request courseList(int gameId, int subGameId);

    Request chooseCourse(int gameId, int subGameId, int courseId);
    // Choose-course without "new_instruction".
    Request resumeCourse(int gameId, int subGameId, int courseId);
    Task<Submitted> submitLv(int gameId, int subGameId, const Form &form);
    Task<Submitted> submitSS(int gameId, int subGameId, const Form &form);

    QString chooseCourseUrl(int gameId, int subGameId) const;
    QString editionLevelUrl() const;
    // `path` follows "/uploads". Text from outside goes into it through pathSegment().
    QString uploadsUrl(const QString &path) const { return settings.uploadsUrl + path; }

private:
    QString gameUrl(int gameId) const;
    QString subgameUrl(int gameId, int subGameId) const;
    Headers::value_type authorization() const;
    Request getSignedIn(const QString &address);
    Request postSignedIn(const QString &address, const Form &form);

    Http &http;
    const Preferences &preferences;
    const Settings &settings;
};

} // namespace APIServer
