#pragma once

#include "tools/practice-server/training.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
struct Response;
} // namespace httplib

namespace practice {

// What the server does with a request in place of answering it properly. Only a stalled request is carried out,
// once it is released.
struct Fault {
    enum class Kind { Answer, Drop, Stall };

    static Fault status(int code, const QByteArray &body = {}) { return {Kind::Answer, {code, body}}; }
    static Fault body(const QByteArray &body) { return status(200, body); }
    static Fault redirect(const QString &address) { return {Kind::Answer, {307, {}, "text/plain", address}}; }
    static Fault drop() { return {Kind::Drop, {}}; }
    static Fault stall() { return {Kind::Stall, {}}; }

    Kind kind;
    Answer answer;
};

// The practice server on a loopback port, answering from threads of its own. Tests run it in-process, read what
// it got and make it misbehave. Requests are picked out by a piece of their path, such as "submit-level".
class Server {
public:
    static constexpr int always = -1;

    // Port 0: any free one.
    explicit Server(Options options = {}, int port = 0);
    ~Server();
    Q_DISABLE_COPY_MOVE(Server)

    bool isListening() const { return boundPort > 0; }
    QString address() const { return "http://127.0.0.1:" + QString::number(boundPort); }

    // The API's state, locked for as long as the result lives: server.training()->options.language = "tr";
    struct Locked {
        Training *operator->() const { return training; }
        std::unique_lock<std::mutex> lock;
        Training *training;
    };
    Locked training() { return {std::unique_lock(mutex), &api}; }

    void inject(const QString &pathPiece, Fault fault, int times = 1);
    // Ends all faults, and answers the stalled requests.
    void heal();
    int stalledCount();
    // Lets a function change every proper answer. It runs on the server's threads, one at a time.
    void tamper(std::function<void(const Received &, Answer &)> change);
    // Forgets the requests, results and progress so far.
    void startOver();

    std::vector<Received> received(const QString &pathPiece = {});
    // The results that counted.
    std::vector<Received> levelForms() { return training()->levelResults; }
    std::vector<Received> sessionForms() { return training()->sessionResults; }
    Received lastLevelForm();
    Received lastSessionForm();
    // The level of the latest reply.
    QJsonObject level() { return training()->lastLevel; }

private:
    struct Injected {
        QString pathPiece;
        Fault fault;
        int times;
    };

    void serve(const Received &request, int clientPort, httplib::Response &response);
    std::optional<Fault> takeFault(const QString &path);

    std::mutex mutex;
    std::condition_variable healed;
    Training api;
    std::vector<Injected> faults;
    std::function<void(const Received &, Answer &)> tampering;
    std::vector<Received> requests;
    int stalled = 0;
    int healings = 0;

    std::unique_ptr<httplib::Server> http;
    int boundPort = 0;
    std::thread listener;
};

} // namespace practice
