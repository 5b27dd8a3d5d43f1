/*
 * Sends one request at a time as a small state machine. begin() stores the post and attempt()
 * sends it; a readable reply frees the poster and runs the handler, while a failure goes to
 * fail(), which either calls the screen's own retry or keeps the post for actionConnect(). An
 * action left with afterPost() stays queued through the popup's retries.
 */
#include "games/cycle/result_poster.h"

ResultPoster::ResultPoster(Scene &home, Shell &app, CourseState &played, Probing when)
    : ShellComponent(home, app), course(played), probing(when) {
    checkConnect.btnExit.onTap(this, &ResultPoster::actionConnect);
}

void ResultPoster::postSession(const Form &form, Handler<APIServer::SubmitSession> handler) {
    begin({[this, form] { return server.submitSS(course.gameId, course.subGameId, form); },
           readerFor(std::move(handler)),
           {},
           Kind::Session});
}

// The session's figures are not shown: the student only has the way out. The action waits for a post under way
// first, which may be that same session.
void ResultPoster::endOpenSession(std::function<void()> action) {
    afterPost([this, action = std::move(action)] {
        if (openLevelId)
            postSession(course.sessionForm(*openLevelId, false), [](const APIServer::SubmitSession &) {});
        // If a session post has just begun, the action waits for it; without an open session it
        // runs at once.
        afterPost(action);
    });
}

void ResultPoster::afterPost(std::function<void()> action) {
    if (phase == Phase::Free)
        action();
    else if (phase != Phase::Choosing && !waitingAction)
        waitingAction = std::move(action);
}

// A change of focus hides the popup, but its button is the only way to send the result.
void ResultPoster::update(float /*dt*/) {
    if (phase == Phase::AwaitingRetry) checkConnect.panel.show();
}

void ResultPoster::begin(Post post) {
    if (isBusy()) return;
    // Cleared when the post begins, not when it succeeds: a retry resends this same post, so no
    // second one is needed for the level.
    if (post.kind == Kind::Session) openLevelId.reset();
    pending = std::move(post);
    run(attempt());
}

Routine ResultPoster::attempt() {
    phase = Phase::Sending;
    checkConnect.panel.hide();
    bool canSend = checkNetwork();
    if (canSend && probing == Probing::BeforeEachPost) canSend = co_await checkConnect.CheckConnection();
    if (!canSend) {
        fail({});
        co_return;
    }

    const APIServer::Submitted outcome = co_await pending.send();
    // Success is judged by the body alone: a reply that can be read counts, and the error text
    // matters only when it cannot.
    const std::function<void()> apply = pending.read(outcome.reply);
    if (!apply) {
        if (!outcome.reply.isEmpty()) qCWarning(gameLog) << "unreadable reply" << outcome.reply.left(200);
        fail(APIServer::errorText(outcome.reply, outcome.error));
        co_return;
    }
    qCDebug(gameLog) << outcome.reply;
    phase = Phase::Free;
    apply();
    // The slot is emptied before the call, because the action may queue another, as
    // endOpenSession() does. If the handler has begun a new post, the action waits for that one
    // too.
    if (!isBusy() && waitingAction) std::exchange(waitingAction, {})();
}

void ResultPoster::fail(const QString &error) {
    if (pending.ownRetry) {
        phase = Phase::Free;
        waitingAction = {};
        // Moved out before the call, since the callback may begin a new post, which overwrites
        // `pending`.
        std::exchange(pending.ownRetry, {})(error);
        return;
    }
    phase = Phase::AwaitingRetry;
    if (error.isEmpty())
        checkConnect.reportLost();
    else
        checkConnect.reportRefused(error);
}

void ResultPoster::actionConnect() {
    // Outside AwaitingRetry there is no failed post to resend, so the tap does nothing.
    if (phase == Phase::AwaitingRetry && engine.isNetworkReachable() && checkConnect.isConnection) run(attempt());
}

Task<APIServer::Submitted> ResultPoster::download(QString address) {
    const Reply reply = co_await engine.http.get(address);
    if (!reply.failed()) co_return {reply.body, {}};
    qCWarning(gameLog) << reply.error;
    co_return {};
}

Routine ResultPoster::choose(int courseId, Reader read) {
    phase = Phase::Choosing;
    const Reply reply = co_await server.chooseCourse(course.gameId, course.subGameId, courseId);
    phase = Phase::Free;

    const std::function<void()> apply = reply.failed() ? nullptr : read(reply.body);
    if (!apply) {
        qCWarning(gameLog) << reply.status << reply.body;
        co_return;
    }
    course.coursesId = courseId;
    openLevelId.reset();
    apply();
}
