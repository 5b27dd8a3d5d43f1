#pragma once

#include "games/cycle/course_state.h"
#include "shell/connectivity_probe.h"

// The newer games probe the connection before each post; the older ones only ask the device for its network.
enum class Probing { BeforeEachPost, None };

// Gets a game's results to the server, each one once. It has one request under way at a time and ignores any
// other meanwhile. A post that fails is kept and raises the connection popup, whose button sends it again.
// Handlers run when the poster is free again, so they may post the next request.
class ResultPoster : public ShellComponent {
public:
    template <class Record> using Handler = std::function<void(Record)>;
    // Takes the place of the connection popup, for a screen that has its own way to send a result again. It gets
    // the server's message, if any; the form is not kept.
    using OwnRetry = std::function<void(const QString &error)>;

    ResultPoster(Scene &home, Shell &app, CourseState &played, Probing when);

    // A level reply opens a session on the server, which stays open until a session is posted.
    template <class LevelReply>
    void postLevel(const Form &form, Handler<LevelReply> handler, OwnRetry ownRetry = {}) {
        Handler<LevelReply> opening = [this, handler = std::move(handler)](LevelReply reply) {
            openLevelId = reply.level.id;
            handler(std::move(reply));
        };
        begin({[this, form] { return server.submitLv(course.gameId, course.subGameId, form); },
               readerFor(std::move(opening)), std::move(ownRetry), Kind::Level});
    }
    void postSession(const Form &form, Handler<APIServer::SubmitSession> handler);
    // For a level that cannot be played: posts the open session, if there is one, as not completed, and runs the
    // action once that post has been answered. Before the first level reply of a course there is none.
    void endOpenSession(std::function<void()> action);

    // Fetches a configuration file, with the same probe, popup and retry as a result.
    template <class File> void fetchFile(const QString &address, Handler<File> handler) {
        begin({[this, address] { return download(address); }, readerFor(std::move(handler)), {}, Kind::File});
    }

    // Asks for the next course. On success it becomes `coursesId` and the handler runs; a failure is only
    // logged, so that the student can press again.
    template <class LevelReply> void chooseCourse(int courseId, Handler<LevelReply> handler) {
        if (!isBusy()) run(choose(courseId, readerFor(std::move(handler))));
    }

    // For a button that goes on or leaves: acts at once, or when the pending post has been answered. Further
    // presses meanwhile, and those while the next course is on its way, do nothing.
    void afterPost(std::function<void()> action);

    bool isBusy() const { return phase != Phase::Free; }
    // Leaving the scene now would lose a result.
    bool holdsResult() const {
        return (phase == Phase::Sending || phase == Phase::AwaitingRetry) && pending.kind != Kind::File;
    }

    CheckConnectInterNet checkConnect{scene, shell};

private:
    // Reads a reply and gives what is to be done with it; nothing if it is unreadable.
    using Reader = std::function<std::function<void()>(const QByteArray &)>;

    enum class Kind { Level, Session, File };

    struct Post {
        std::function<Task<APIServer::Submitted>()> send;
        Reader read;
        OwnRetry ownRetry;
        Kind kind = Kind::Level;
    };

    enum class Phase { Free, Sending, AwaitingRetry, Choosing };

    template <class Record> static Reader readerFor(Handler<Record> handler) {
        return [handler = std::move(handler)](const QByteArray &body) -> std::function<void()> {
            std::optional<Record> record = json::parse<Record>(body);
            if (!record) return {};
            return [handler, record = std::move(*record)]() mutable { handler(std::move(record)); };
        };
    }

    void update(float dt) override;
    void begin(Post post);
    Routine attempt();
    void fail(const QString &error);
    void actionConnect();
    Task<APIServer::Submitted> download(QString address);
    Routine choose(int courseId, Reader read);

    CourseState &course;
    const Probing probing;
    Phase phase = Phase::Free;
    Post pending;
    std::function<void()> waitingAction;
    // The level of the last level reply, while no session has been posted since it, nor a next course chosen.
    std::optional<int> openLevelId;
};
