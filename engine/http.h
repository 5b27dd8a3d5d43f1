#pragma once

// The HTTP client. A request starts at once, is awaited by a routine and is aborted when it is dropped.
// Certificates are verified, and nothing that carries a body is ever sent a second time by this layer.
// Redirects are followed here, a few hops at most: a request with a body follows none, one with the token
// stays on its own origin, and none goes from https to http. A 3xx answer that is not followed is a failure.

#include "engine/form.h"
#include "engine/routine.h"

#include <QList>
#include <QString>

#include <chrono>
#include <memory>

class QNetworkAccessManager;

struct Reply {
    int status = 0; // 0: no answer came
    QByteArray body;
    QString error;  // empty on success
    QString reason; // the name of the status

    bool failed() const { return !error.isEmpty(); }
    // The server answered, with a status of 400 or above.
    bool refused() const { return status >= 400; }
};

using Headers = QList<std::pair<QByteArray, QByteArray>>;

class [[nodiscard]] Request {
public:
    struct Awaiter : Wait {
        explicit Awaiter(const Request *awaited);
        Reply await_resume() const { return request->reply(); }
        const Request *request;
    };

    // Without an exchange: a request that was refused before it was sent.
    Request() = default;

    bool isFinished() const;
    Reply reply() const;
    Awaiter operator co_await() const { return Awaiter(this); }

private:
    friend class Http;
    // The network replies of one request, one for each redirect followed.
    class Exchange;
    struct Abort {
        void operator()(Exchange *exchange) const;
    };
    explicit Request(Exchange *started) : running(started) {}
    std::unique_ptr<Exchange, Abort> running;
};

// Whether an address is http or https: the only kinds that are followed when they come from outside.
bool isWebAddress(const QString &address);
// Encodes text from outside so that it stays within one segment of a path.
QString pathSegment(const QString &text);

class Http {
public:
    Http();
    ~Http();

    Request get(const QString &address, const Headers &headers = {});
    Request post(const QString &address, const Form &form, Headers headers = {});
    Request send(const QByteArray &method, const QString &address, const Headers &headers, const QByteArray &body);

    // Holds the main thread until the request has ended; no frames run meanwhile.
    Reply waitFor(const Request &request);
    bool isBlocking() const { return blocking; }

    int unfinishedCount() const;

    // How long a request may go without progress.
    std::chrono::milliseconds timeOut = std::chrono::seconds(30);

private:
    std::unique_ptr<QNetworkAccessManager> network;
    bool blocking = false;
};
