/*
 * Tests the HTTP client against the practice server and, for https, against a TLS server with a
 * certificate made on the spot. Faults injected by address make the server drop, stall, redirect
 * or answer oddly; a test then checks both the reply and the requests that really arrived. The
 * rules concern what must not happen: a repeated post, a token sent to another origin, a step down
 * from https, or data sent to an unverified server. Most tests wait on the fixture's own client,
 * and one resumes a routine in the app.
 */
#include "engine/files.h"
#include "tests/support/app_test.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSslKey>
#include <QSslServer>

using namespace testing;

namespace {

class HttpLayer : public AppTest {
public:
    QString health() { return server.address() + "/api/v1/heath-check"; }

    // Listens on loopback with a certificate of its own making for 127.0.0.1, and returns that certificate.
    QSslCertificate listenWithTls(QSslServer &tlsServer) {
        const QString key = folder.filePath("key.pem");
        const QString certificate = folder.filePath("certificate.pem");
        const int made =
            QProcess::execute("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                                          "-nodes", "-subj", "/CN=127.0.0.1", "-addext",
                                          "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
        // A null certificate tells the caller that the setup failed, whether in making the
        // certificate or in listening.
        if (made != 0) return QSslCertificate();
        QSslConfiguration tls;
        tls.setPrivateKey(QSslKey(readFile(key), QSsl::Ec));
        tls.setLocalCertificate(QSslCertificate(readFile(certificate)));
        // The server asks its clients for no certificate; the client's check of the server is not
        // affected.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        tlsServer.setSslConfiguration(tls);
        if (!tlsServer.listen(QHostAddress::LocalHost)) return QSslCertificate();
        return tls.localCertificate();
    }

    Http http;
};

struct Fetcher : Component {
    using Component::Component;
    // The address is taken by value because the routine outlives the call, while the client is
    // only referred to and has to outlive the routine.
    Routine fetch(Http &http, QString address) { got = co_await http.get(address); }
    std::optional<Reply> got;
};

// Answers every request with a redirect to wherever `location` names at the time.
void redirectEveryRequest(QSslServer &tlsServer, const QString &location) {
    // The location is captured by reference, so a test can change it between requests and must
    // keep it alive as long as the server.
    QObject::connect(&tlsServer, &QSslServer::pendingConnectionAvailable, &tlsServer, [&tlsServer, &location] {
        QTcpSocket *socket = tlsServer.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &location] {
            // A request without a body ends with an empty line, and nothing is answered before
            // that has come.
            if (!socket->readAll().endsWith("\r\n\r\n")) return;
            socket->write("HTTP/1.1 307 Temporary Redirect\r\nContent-Length: 0\r\nLocation: " + location.toUtf8() +
                          "\r\n\r\n");
        });
    });
}

TEST_F(HttpLayer, APostIsNotRepeatedWhenAKeptAliveConnectionDrops) {
    // Leaves an open connection behind, which the post below can reuse. A request that dies on a
    // reused connection is one a client may be tempted to send again, and a score would then count
    // twice.
    ASSERT_FALSE(http.waitFor(http.get(health())).failed());
    server.inject("result", Fault::drop());
    EXPECT_TRUE(http.waitFor(http.post(server.address() + "/result", Form().add("score", 10))).failed());
    EXPECT_THAT(server.received("result"), ElementsAre(HasFields({{"score", "10"}})));
}

TEST_F(HttpLayer, AFileMakesTheFormMultipartInTheSameOrder) {
    // The bytes resemble the start of a multipart boundary and include a zero, hence the explicit
    // length of 6. Repeated, they make 1.2 million bytes.
    const QByteArray bytes = QByteArray("\r\n--\0\xFF", 6).repeated(200000);
    server.inject("upload", Fault::body("{}"));
    const Form form = Form().add("z", true).addFile("image", bytes, "a.png", "image/png").add("a", "ş+");
    EXPECT_FALSE(http.waitFor(http.post(server.address() + "/upload", form)).failed());

    const practice::Received got = server.received("upload").at(0);
    ASSERT_THAT(got.fieldNames(), ElementsAre("z", "image", "a"));
    EXPECT_THAT(got, HasFields({{"z", "true"}, {"a", "ş+"}}));
    // Compared inside EXPECT_TRUE, so that a mismatch does not print the whole content.
    EXPECT_TRUE(got.form[1].value == bytes);
    EXPECT_EQ(got.form[1].fileName + ' ' + got.form[1].contentType, "a.png image/png");
}

TEST_F(HttpLayer, TheTokenFollowsNoRedirectToAnotherOrigin) {
    practice::Server other;
    // Another port is another origin. The redirect is set for two requests: the one with the token
    // must stop here, the one without it may go on.
    server.inject("moved", Fault::redirect(other.address() + "/api/v1/heath-check"), 2);
    EXPECT_TRUE(http.waitFor(http.get(server.address() + "/moved", {{"Authorization", "secret"}})).failed());
    EXPECT_THAT(other.received(), IsEmpty());
    EXPECT_FALSE(http.waitFor(http.get(server.address() + "/moved")).failed());
}

TEST_F(HttpLayer, TheTokenFollowsARedirectWithinItsOrigin) {
    // A location without a host is resolved against the address of the request and so stays within
    // the origin.
    server.inject("moved", Fault::redirect("/api/v1/heath-check"));
    const Reply reply = http.waitFor(http.get(server.address() + "/moved", {{"Authorization", "secret"}}));
    EXPECT_FALSE(reply.failed()) << reply.error.toStdString();
    EXPECT_EQ(reply.status, 200);
    const std::vector<practice::Received> followed = server.received("heath-check");
    ASSERT_THAT(followed, SizeIs(1));
    EXPECT_EQ(followed[0].headers.value("Authorization"), "secret");
}

TEST_F(HttpLayer, ARoutineResumesWithTheReplyThatARedirectLedTo) {
    startApp();
    app->engine.defineScene(99, {"", [](Scene &scene) { scene.add<Fetcher>(); }});
    app->engine.loadScene(scenes::gameList);
    app->engine.loadScene(99);
    settle();
    server.inject("moved", Fault::redirect(health()));
    Fetcher &fetcher = component<Fetcher>();
    fetcher.run(fetcher.fetch(app->engine.http, server.address() + "/moved"));
    // One frame is enough for the routine to receive the final reply, not the redirect in between.
    frame();
    ASSERT_TRUE(fetcher.got);
    EXPECT_EQ(fetcher.got->status, 200);
    EXPECT_EQ(fetcher.got->body, "{}");
}

TEST_F(HttpLayer, ARedirectThatAnswersABodyIsThatRequestsFailure) {
    // 303 would turn the post into a get and 307 would repeat it with its body; neither may
    // happen, and the reply keeps the status of the redirect.
    for (int status : {303, 307}) {
        server.inject("result", {Fault::Kind::Answer, {status, {}, "text/plain", health()}});
        const Reply reply = http.waitFor(http.post(server.address() + "/result", Form().add("score", 10)));
        EXPECT_TRUE(reply.failed()) << status;
        EXPECT_EQ(reply.status, status);
    }
    EXPECT_THAT(server.received("result"), SizeIs(2));
    EXPECT_THAT(server.received("heath-check"), IsEmpty());
}

TEST_F(HttpLayer, A3xxAnswerThatIsNotFollowedIsThatRequestsFailure) {
    struct Unfollowed {
        int status;
        // An absent header and an empty one are separate cases, though both fail for want of an
        // address.
        std::optional<QString> location; // none: no Location header
        const char *why;
    };
    const Unfollowed cases[] = {
        {302, std::nullopt, "no address"}, {302, "", "no address"},       {300, health(), "status 300"},
        {304, health(), "status 304"},     {305, health(), "status 305"},
    };
    for (const Unfollowed &unfollowed : cases) {
        SCOPED_TRACE(QString("%1, Location %2")
                         .arg(unfollowed.status)
                         .arg(unfollowed.location ? '"' + *unfollowed.location + '"' : "none")
                         .toStdString());
        const Fault fault{Fault::Kind::Answer, {unfollowed.status, {}, "text/plain", unfollowed.location}};
        // Each injected fault serves one request, so both addresses are set again for every case.
        server.inject("moved", fault);
        server.inject("result", fault);
        const Reply got = http.waitFor(http.get(server.address() + "/moved"));
        const Reply posted = http.waitFor(http.post(server.address() + "/result", Form().add("score", 10)));
        for (const Reply &reply : {got, posted}) {
            EXPECT_EQ(reply.status, unfollowed.status);
            EXPECT_THAT(reply.error, HasText(unfollowed.why));
        }
    }
    // One post for each case means that none was repeated, and the untouched health address that
    // no location was followed.
    EXPECT_THAT(server.received("result"), SizeIs(std::size(cases)));
    EXPECT_THAT(server.received("heath-check"), IsEmpty());
}

TEST_F(HttpLayer, FiveRedirectsAreFollowedAndASixthIsThatRequestsFailure) {
    // The address redirects to itself five times, and the sixth request gets the ordinary answer.
    server.inject("heath-check", Fault::redirect(health()), 5);
    const Reply followed = http.waitFor(http.get(health()));
    EXPECT_FALSE(followed.failed()) << followed.error.toStdString();
    EXPECT_EQ(followed.body, "{}");
    EXPECT_THAT(server.received("heath-check"), SizeIs(6));

    server.startOver();
    server.inject("heath-check", Fault::redirect(health()), 6);
    EXPECT_THAT(http.waitFor(http.get(health())).error, HasText("more than 5 redirects"));
    // The sixth redirect is not followed, so there are again six requests and not seven.
    EXPECT_THAT(server.received("heath-check"), SizeIs(6));
}

TEST_F(HttpLayer, NoRedirectLeadsFromHttpsToHttp) {
    // Declared before the server, whose handler refers to it.
    QString location;
    QSslServer tlsServer;
    const QSslCertificate certificate = listenWithTls(tlsServer);
    ASSERT_FALSE(certificate.isNull());
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    // Puts the default back on every way out, also when an assertion ends the test early, so that
    // later tests do not trust this certificate.
    const auto restore = qScopeGuard([before] { QSslConfiguration::setDefaultConfiguration(before); });
    QSslConfiguration trusting = before;
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    redirectEveryRequest(tlsServer, location);
    const QString secure = QString("https://127.0.0.1:%1/moved").arg(tlsServer.serverPort());

    // Redirecting to itself over https runs into the redirect limit. That shows the certificate is
    // accepted and such redirects are followed, so the failure below comes from the step down to
    // http alone.
    location = secure;
    EXPECT_THAT(http.waitFor(http.get(secure)).error, HasText("redirects"));
    location = health();
    const Reply reply = http.waitFor(http.get(secure));
    EXPECT_TRUE(reply.failed());
    // The reply is the redirect itself, and the plain server has seen no request.
    EXPECT_EQ(reply.status, 307);
    EXPECT_THAT(server.received(), IsEmpty());
}

TEST_F(HttpLayer, OnlyWebAddressesAreFollowedAndOutsideTextStaysInItsSegment) {
    replaceFile(folder.filePath("private"), "private");
    EXPECT_TRUE(http.waitFor(http.get("file://" + folder.filePath("private"))).failed());

    // Slash, question mark and hash are encoded so that they cannot end the segment. For two dots
    // the percent sign is encoded too, since a plain %2E%2E still counts as the parent folder when
    // an address is normalised.
    for (const char *text : {"..", "a/b?c#d"})
        http.waitFor(http.get(server.address() + "/x/" + pathSegment(text) + "/y"));
    EXPECT_THAT(server.received(), ElementsAre(Field(&practice::Received::target, "/x/%252E%252E/y"),
                                               Field(&practice::Received::target, "/x/a%2Fb%3Fc%23d/y")));
}

TEST_F(HttpLayer, ARequestWithoutProgressTimesOut) {
    // Shortened from the default so that a server that never answers fails the request quickly.
    http.timeOut = std::chrono::milliseconds(50);
    server.inject("heath-check", Fault::stall());
    EXPECT_TRUE(http.waitFor(http.get(health())).failed());
}

TEST_F(HttpLayer, AServerWithACertificateOfItsOwnMakingIsRefused) {
    QSslServer impostor;
    // Unlike in the https redirect test, the certificate is not added to the trusted ones.
    ASSERT_FALSE(listenWithTls(impostor).isNull());

    const QString address = QString("https://127.0.0.1:%1/login").arg(impostor.serverPort());
    EXPECT_THAT(http.waitFor(http.post(address, Form().add("password", "secret"))).error, HasText("self-signed"));
    QTcpSocket *accepted = impostor.nextPendingConnection();
    // The connection may or may not have been accepted, but if it was, no byte of the form with
    // the password may have arrived.
    EXPECT_TRUE(!accepted || accepted->readAll().isEmpty());
}

} // namespace
