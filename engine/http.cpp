#include "engine/http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <algorithm>

namespace {

// A body that can be read once. When a kept-alive connection drops, Qt sends a request again by itself if it
// can rewind the body, and the server would count the result twice.
class OneTimeBody : public QIODevice {
public:
    explicit OneTimeBody(QByteArray content) : bytes(std::move(content)) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return bytes.size() - taken + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *out, qint64 room) override {
        if (taken == bytes.size()) return -1;
        const qint64 count = std::min<qint64>(room, bytes.size() - taken);
        std::copy_n(bytes.constData() + taken, count, out);
        taken += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray bytes;
    qint64 taken = 0;
};

enum class Follow {
    None,       // a body is never sent twice, so a redirect that answers it is its failure
    SameOrigin, // the token goes to no other host
    NoLessSafe, // anywhere but from https to http
};

constexpr int mostHops = 5;

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

int portOf(const QUrl &url) {
    return url.port(url.scheme() == "https" ? 443 : 80);
}

bool isSameOrigin(const QUrl &one, const QUrl &other) {
    return one.scheme() == other.scheme() && one.host() == other.host() && portOf(one) == portOf(other);
}

} // namespace

// Qt follows a redirect within the reply that it started with, and its delegate for the hop before, on the network
// thread, stays connected to that reply until its deferred deletion. Under load that delegate heard the next hop's
// start too and sent its request again; its answer then reached the reply after the next hop's compressed body had
// ended, and Qt decoded it with the decoder that it had freed at that end. Here each hop is a reply of its own.
class Request::Exchange : public QObject {
public:
    Exchange(QNetworkAccessManager &client, const QNetworkRequest &first, QNetworkReply *started, Follow rule)
        : network(&client), request(first), follow(rule) {
        watch(started);
    }
    ~Exchange() override {
        if (!reply) return;
        reply->disconnect(this);
        if (!reply->isFinished()) reply->abort();
        reply->deleteLater();
    }
    Q_DISABLE_COPY_MOVE(Exchange)

    // The client that made the replies is gone when the reply is.
    bool hasEnded() const { return ended || !reply; }
    QNetworkReply *last() const { return reply; }
    // Why the latest redirect was not followed.
    const QString &refusal() const { return refused; }

private:
    void watch(QNetworkReply *started) {
        reply = started;
        connect(started, &QNetworkReply::finished, this, &Exchange::settle);
    }

    void settle() {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status / 100 != 3 || !network) {
            ended = true;
            return;
        }
        const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        refused = refusalOf(status, location);
        if (!refused.isEmpty()) {
            ended = true;
            return;
        }
        const QUrl target = request.url().resolved(location);
        ++hops;
        request.setUrl(target);
        reply->disconnect(this);
        reply->deleteLater();
        watch(network->get(request));
    }

    // Why a 3xx answer is not followed; empty if it is. A 3xx that is not followed is the request's failure: its
    // body is no answer, and a result that was never stored would pass as posted.
    QString refusalOf(int status, const QUrl &location) const {
        if (!isRedirect(status)) return QString("status %1, which is not followed").arg(status);
        // An empty address would resolve to the one just asked.
        if (location.isEmpty()) return "a redirect with no address";
        const QUrl target = request.url().resolved(location);
        if (follow == Follow::None) return "a redirect answered a request with a body";
        if (!isWebAddress(target.toString())) return "a redirect to an address that is not http or https";
        if (request.url().scheme() == "https" && target.scheme() == "http") return "a redirect from https to http";
        if (follow == Follow::SameOrigin && !isSameOrigin(request.url(), target))
            return "a redirect to another origin, with the token";
        if (hops == mostHops) return QString("more than %1 redirects").arg(mostHops);
        return {};
    }

    QPointer<QNetworkAccessManager> network;
    QNetworkRequest request; // of the latest hop
    Follow follow;
    int hops = 0;
    QPointer<QNetworkReply> reply;
    QString refused;
    bool ended = false;
};

bool isWebAddress(const QString &address) {
    const QUrl url(address);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

QString pathSegment(const QString &text) {
    // An encoded dot still counts as a dot, so the two names that climb a path are encoded twice.
    if (text == "." || text == "..") return QString("%252E").repeated(text.size());
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

Request::Awaiter::Awaiter(const Request *awaited)
    : Wait([awaited](float) { return awaited->isFinished(); }), request(awaited) {}

void Request::Abort::operator()(Exchange *exchange) const {
    delete exchange;
}

bool Request::isFinished() const {
    return !running || running->hasEnded();
}

Reply Request::reply() const {
    Reply reply;
    if (!running) {
        reply.error = "not an http or https address";
        return reply;
    }
    QNetworkReply *last = running->last();
    if (!last) {
        reply.error = "the client was closed";
        return reply;
    }
    reply.status = last->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply.reason = last->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (last->isOpen()) reply.body = last->peek(last->bytesAvailable());
    if (!running->refusal().isEmpty())
        reply.error = running->refusal();
    else if (last->error() != QNetworkReply::NoError || reply.refused())
        reply.error = last->errorString();
    return reply;
}

Http::Http() : network(std::make_unique<QNetworkAccessManager>()) {}

Http::~Http() = default;

Request Http::get(const QString &address, const Headers &headers) {
    return send("GET", address, headers, {});
}

Request Http::post(const QString &address, const Form &form, Headers headers) {
    const Form::Encoded encoded = form.encode();
    headers.append({"Content-Type", encoded.contentType});
    return send("POST", address, headers, encoded.body);
}

Request Http::send(const QByteArray &method, const QString &address, const Headers &headers,
                   const QByteArray &body) {
    if (!isWebAddress(address)) return Request();

    QNetworkRequest request{QUrl(address)};
    request.setTransferTimeout(static_cast<int>(timeOut.count()));
    for (const auto &[name, value] : headers) request.setRawHeader(name, value);
    // The exchange follows redirects; Qt would also carry the token along to whatever host a redirect names.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (method == "GET") {
        const Follow follow = request.hasRawHeader("Authorization") ? Follow::SameOrigin : Follow::NoLessSafe;
        return Request(new Request::Exchange(*network, request, network->get(request), follow));
    }

    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    auto *content = new OneTimeBody(body);
    QNetworkReply *reply = method == "PUT" ? network->put(request, content) : network->post(request, content);
    content->setParent(reply);
    return Request(new Request::Exchange(*network, request, reply, Follow::None));
}

Reply Http::waitFor(const Request &request) {
    blocking = true;
    // The exchange hears first that a hop has ended, and has started the next one when the loop wakes.
    while (!request.isFinished()) {
        QEventLoop loop;
        QObject::connect(request.running->last(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    blocking = false;
    return request.reply();
}

int Http::unfinishedCount() const {
    const auto replies = network->findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly);
    return static_cast<int>(std::ranges::count(replies, false, &QNetworkReply::isFinished));
}
