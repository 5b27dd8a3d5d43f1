#pragma once

#include "tools/practice-server/game.h"

namespace practice {

struct Options {
    QString gameCode = "tone-chain";
    QString language = "en";
    QString password = "practice";
    QString trainerPassword = "trainer";
    int firstLevel = 1; // of the first course
    int levelsPerCourse = 3;
    std::optional<int> sessionTime;
    bool requestsNewPassword = false;
    bool passesEveryone = false;
    quint32 seed = 1;
};

struct Answer {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    std::optional<QString> location; // none: no Location header; empty: an empty one
};

// The practice server's API, apart from HTTP: its accounts, its catalogue of one game, and the progress made,
// all in memory. Any user name signs in with the students' password, and all students share one progress.
class Training {
public:
    static constexpr int gameId = 11;

    explicit Training(Options chosen);

    Answer answer(const Received &request, const QString &host);

    // Forgets all progress and results; the student stays signed in.
    void startOver();

    Options options;
    // Changes each level before it is sent.
    std::function<void(QJsonObject &level)> editLevel;
    QJsonObject lastLevel;
    // The forms that counted, and why others were refused as malformed.
    std::vector<Received> levelResults;
    std::vector<Received> sessionResults;
    QStringList complaints;
    QString token;

private:
    struct Progress {
        int level = 0; // levels won
        int score = 0;
        bool isBegun = false;
    };

    Answer answerSignedIn(const QString &route, const Received &request);
    Answer answerForSubgame(int subgameId, const QString &action, const Received &request);
    Answer file(const QString &path) const;
    Answer signIn(const Received &request);
    Answer trainerSignIn(const Received &request);
    Answer changePassword(const Received &request);
    Answer profile() const;

    QJsonArray games() const;
    QJsonArray subgames() const;
    QJsonArray courses(int subgameId) const;
    QJsonObject resumePoint(int subgameId) const;
    Answer chooseCourse(int courseId);
    Answer submitLevel(int courseId, const Received &request);
    Answer submitSession(int courseId, const Received &request);
    Answer levelReply(int courseId);

    std::optional<Answer> checkFields(const Received &request, const QStringList &expected);
    Answer complain(const QString &complaint);
    const Game &game() const;
    std::vector<Subgame> subgameList() const;
    bool isCompleted(int courseId) const { return progress.value(courseId).level >= options.levelsPerCourse; }

    SeededRandom random;
    QString address;
    QString username;
    QMap<int, Progress> progress; // by course id: 100 times the subgame's id, plus its place from 1
    int sessionLogId = 500;
    int sessionScore = 0;
    int sessionLevels = 0;
};

} // namespace practice
