/*
 * Puts Training behind an HTTP server on loopback and lets tests disturb it. A library thread
 * turns a request into a Received and hands it to serve, which records it, looks for a matching
 * fault and, unless that replaces the answer or drops the connection, has the API answer. One
 * mutex guards the API, the faults and the records, so answers are made one at a time; a stalled
 * request gives the mutex up while it waits for heal. The constructor starts the listening thread
 * and the destructor ends it.
 */
#include "tools/practice-server/server.h"

#include <httplib.h>

namespace practice {
namespace {

constexpr auto loopback = "127.0.0.1";
// No connection has port 0 at its other end, so 0 can stand for any client.
constexpr int anyPort = 0;

Received headOf(const httplib::Request &request) {
    Received received;
    received.method = QString::fromStdString(request.method);
    received.path = QString::fromStdString(request.path);
    received.target = QString::fromStdString(request.target);
    for (const auto &[name, value] : request.headers)
        received.headers[QString::fromStdString(name)] = QString::fromStdString(value);
    return received;
}

// The library's own form parsing sorts the fields, and their order is to be checked.
bool readContent(const httplib::Request &request, const httplib::ContentReader &reader, Received &received) {
    if (request.is_multipart_form_data())
        return reader(
            [&](const httplib::MultipartFormData &part) {
                received.form.push_back({QString::fromStdString(part.name),
                                         {},
                                         QString::fromStdString(part.filename),
                                         QString::fromStdString(part.content_type)});
                return true;
            },
            [&](const char *data, size_t size) {
                received.form.back().value.append(data, static_cast<qsizetype>(size));
                return true;
            });

    const bool isWhole = reader([&](const char *data, size_t size) {
        received.body.append(data, static_cast<qsizetype>(size));
        return true;
    });
    if (received.headers.value("Content-Type") != "application/x-www-form-urlencoded") return isWhole;
    // Taking the body out leaves it empty, so signIn finds no JSON and reads the form instead.
    // "a=1+2&b" gives a the value "1 2" and b an empty one.
    for (QByteArray pair : std::exchange(received.body, {}).split('&')) {
        // Plus signs become spaces before the percent decoding, so that a sent %2B remains a plus.
        const QByteArrayList sides = pair.replace('+', ' ').split('=');
        received.form.push_back(
            {QByteArray::fromPercentEncoding(sides[0]), QByteArray::fromPercentEncoding(sides.value(1))});
    }
    return isWhole;
}

// The library does not tell a handler its socket, so it is found by the ports at its two ends.
void dropConnection(int serverPort, int clientPort) {
    for (int socket = 0; socket < FD_SETSIZE; ++socket) {
        sockaddr_in near{};
        sockaddr_in far{};
        socklen_t nearSize = sizeof near;
        socklen_t farSize = sizeof far;
        // getpeername fails for the listening socket, which is thus spared. A client in the same
        // process has the two ports the other way round, so its end does not match. shutdown,
        // unlike close, leaves the descriptor to the library, which still owns it.
        if (getsockname(socket, reinterpret_cast<sockaddr *>(&near), &nearSize) == 0 &&
            getpeername(socket, reinterpret_cast<sockaddr *>(&far), &farSize) == 0 && near.sin_family == AF_INET &&
            ntohs(near.sin_port) == serverPort && (clientPort == anyPort || ntohs(far.sin_port) == clientPort))
            shutdown(socket, SHUT_RDWR);
    }
}

} // namespace

Server::Server(Options options, int port) : api(std::move(options)), http(std::make_unique<httplib::Server>()) {
    // Every open connection and every stalled request holds a thread.
    http->new_task_queue = [] { return new httplib::ThreadPool(32); };
    http->set_tcp_nodelay(true);
    http->set_keep_alive_max_count(100000);
    http->set_keep_alive_timeout(60);
    // By default the library lets two servers share a port.
    http->set_socket_options([](socket_t) {});

    const auto withContent = [this](const httplib::Request &request, httplib::Response &response,
                                    const httplib::ContentReader &reader) {
        Received received = headOf(request);
        if (readContent(request, reader, received)) serve(received, request.remote_port, response);
    };
    http->Get(".*", [this](const httplib::Request &request, httplib::Response &response) {
        serve(headOf(request), request.remote_port, response);
    });
    http->Post(".*", withContent).Put(".*", withContent);

    // A failed bind leaves 0 or a negative number, and isListening takes both as not listening.
    boundPort = port == 0 ? http->bind_to_any_port(loopback) : http->bind_to_port(loopback, port) ? port : 0;
    if (!isListening()) return;
    // listen_after_bind blocks, so it gets a thread. The wait below lets a caller connect as soon
    // as the constructor returns.
    listener = std::thread([this] { http->listen_after_bind(); });
    while (!http->is_running()) std::this_thread::yield();
}

Server::~Server() {
    if (!isListening()) return;
    // The stalled threads must wake first, or join would wait for them for good. Dropping the
    // connections after stop ends the idle ones, which could otherwise hold their threads for up
    // to 60 seconds.
    heal();
    http->stop();
    dropConnection(boundPort, anyPort);
    listener.join();
}

void Server::serve(const Received &request, int clientPort, httplib::Response &response) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    const std::optional<Fault> fault = takeFault(request.path);
    if (fault && fault->kind == Fault::Kind::Drop) return dropConnection(boundPort, clientPort);
    if (fault && fault->kind == Fault::Kind::Stall) {
        ++stalled;
        // Comparing a count withstands spurious wake-ups and later stalls: a request that stalls
        // at 2 goes on once heal makes it 3, while one that stalls after that waits for 4. Once
        // released, it gets its answer from the API below.
        healed.wait(lock, [this, before = healings] { return healings != before; });
    }

    const bool isReplaced = fault && fault->kind == Fault::Kind::Answer;
    Answer answer = isReplaced ? fault->answer : api.answer(request, address());
    // This runs with the mutex held, so the function must not call those methods of the server
    // that lock it.
    if (tampering && !isReplaced) tampering(request, answer);
    // Left unset, the status becomes 206 for a player that asks for a range.
    if (answer.status != 200) response.status = answer.status;
    if (answer.location) response.set_header("Location", answer.location->toStdString());
    response.set_content(answer.body.toStdString(), answer.contentType.constData());
}

// The caller holds the mutex. The earliest injected match with times left wins, so one drop and
// then one status 500 on the same path hit two requests in turn. Used-up entries stay in the list
// and are skipped.
std::optional<Fault> Server::takeFault(const QString &path) {
    for (Injected &injected : faults) {
        if (injected.times == 0 || !path.contains(injected.pathPiece)) continue;
        if (injected.times != always) --injected.times;
        return injected.fault;
    }
    return std::nullopt;
}

void Server::inject(const QString &pathPiece, Fault fault, int times) {
    const std::lock_guard lock(mutex);
    faults.push_back({pathPiece, std::move(fault), times});
}

void Server::heal() {
    const std::lock_guard lock(mutex);
    faults.clear();
    stalled = 0;
    ++healings;
    healed.notify_all();
}

void Server::tamper(std::function<void(const Received &, Answer &)> change) {
    const std::lock_guard lock(mutex);
    tampering = std::move(change);
}

void Server::startOver() {
    const std::lock_guard lock(mutex);
    requests.clear();
    api.startOver();
}

int Server::stalledCount() {
    const std::lock_guard lock(mutex);
    return stalled;
}

std::vector<Received> Server::received(const QString &pathPiece) {
    const std::lock_guard lock(mutex);
    std::vector<Received> matching;
    for (const Received &request : requests)
        if (request.path.contains(pathPiece)) matching.push_back(request);
    return matching;
}

// levelForms locks and copies. Locking here as well would deadlock, as the mutex is not recursive.
Received Server::lastLevelForm() {
    const std::vector<Received> forms = levelForms();
    return forms.empty() ? Received() : forms.back();
}

Received Server::lastSessionForm() {
    const std::vector<Received> forms = sessionForms();
    return forms.empty() ? Received() : forms.back();
}

} // namespace practice
