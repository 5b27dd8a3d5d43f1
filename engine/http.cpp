#include "engine/http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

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

} // namespace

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

void Request::Abort::operator()(QNetworkReply *reply) const {
    if (!reply->isFinished()) reply->abort();
    reply->deleteLater();
}

bool Request::isFinished() const {
    return !running || running->isFinished();
}

Reply Request::reply() const {
    Reply reply;
    if (!running) {
        reply.error = "not an http or https address";
        return reply;
    }
    reply.status = running->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply.reason = running->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (running->isOpen()) reply.body = running->peek(running->bytesAvailable());
    if (running->error() != QNetworkReply::NoError || reply.refused()) reply.error = running->errorString();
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
    // Qt would carry the token, or a body with a password, along to whatever host a redirect names.
    const bool isPrivate = method != "GET" || request.hasRawHeader("Authorization");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, isPrivate
                                                                       ? QNetworkRequest::SameOriginRedirectPolicy
                                                                       : QNetworkRequest::NoLessSafeRedirectPolicy);
    if (method == "GET") return Request(network->get(request));

    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    auto *content = new OneTimeBody(body);
    QNetworkReply *reply = method == "PUT" ? network->put(request, content) : network->post(request, content);
    content->setParent(reply);
    return Request(reply);
}

Reply Http::waitFor(const Request &request) {
    if (!request.isFinished()) {
        QEventLoop loop;
        QObject::connect(request.running.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        blocking = true;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        blocking = false;
    }
    return request.reply();
}

int Http::unfinishedCount() const {
    const auto replies = network->findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly);
    return static_cast<int>(std::ranges::count(replies, false, &QNetworkReply::isFinished));
}
