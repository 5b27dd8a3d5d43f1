#include "engine/files.h"
#include "tests/support/app_test.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>

using namespace testing;

namespace {

class HttpLayer : public AppTest {
public:
    QString health() { return server.address() + "/api/v1/heath-check"; }
    Http http;
};

TEST_F(HttpLayer, APostIsNotRepeatedWhenAKeptAliveConnectionDrops) {
    ASSERT_FALSE(http.waitFor(http.get(health())).failed());
    server.inject("result", Fault::drop());
    EXPECT_TRUE(http.waitFor(http.post(server.address() + "/result", Form().add("score", 10))).failed());
    EXPECT_THAT(server.received("result"), ElementsAre(HasFields({{"score", "10"}})));
}

TEST_F(HttpLayer, AFileMakesTheFormMultipartInTheSameOrder) {
    const QByteArray bytes = QByteArray("\r\n--\0\xFF", 6).repeated(200000);
    server.inject("upload", Fault::body("{}"));
    const Form form = Form().add("z", true).addFile("image", bytes, "a.png", "image/png").add("a", "ş+");
    EXPECT_FALSE(http.waitFor(http.post(server.address() + "/upload", form)).failed());

    const practice::Received got = server.received("upload").at(0);
    ASSERT_THAT(got.fieldNames(), ElementsAre("z", "image", "a"));
    EXPECT_THAT(got, HasFields({{"z", "true"}, {"a", "ş+"}}));
    EXPECT_TRUE(got.form[1].value == bytes);
    EXPECT_EQ(got.form[1].fileName + ' ' + got.form[1].contentType, "a.png image/png");
}

TEST_F(HttpLayer, TheTokenFollowsNoRedirectToAnotherOrigin) {
    practice::Server other;
    server.inject("moved", Fault::redirect(other.address() + "/api/v1/heath-check"), 2);
    EXPECT_TRUE(http.waitFor(http.get(server.address() + "/moved", {{"Authorization", "secret"}})).failed());
    EXPECT_THAT(other.received(), IsEmpty());
    EXPECT_FALSE(http.waitFor(http.get(server.address() + "/moved")).failed());
}

TEST_F(HttpLayer, OnlyWebAddressesAreFollowedAndOutsideTextStaysInItsSegment) {
    replaceFile(folder.filePath("private"), "private");
    EXPECT_TRUE(http.waitFor(http.get("file://" + folder.filePath("private"))).failed());

    for (const char *text : {"..", "a/b?c#d"})
        http.waitFor(http.get(server.address() + "/x/" + pathSegment(text) + "/y"));
    EXPECT_THAT(server.received(), ElementsAre(Field(&practice::Received::target, "/x/%252E%252E/y"),
                                               Field(&practice::Received::target, "/x/a%2Fb%3Fc%23d/y")));
}

TEST_F(HttpLayer, ARequestWithoutProgressTimesOut) {
    http.timeOut = std::chrono::milliseconds(50);
    server.inject("heath-check", Fault::stall());
    EXPECT_TRUE(http.waitFor(http.get(health())).failed());
}

TEST_F(HttpLayer, AServerWithACertificateOfItsOwnMakingIsRefused) {
    const QString key = folder.filePath("key.pem");
    const QString certificate = folder.filePath("certificate.pem");
    ASSERT_EQ(QProcess::execute("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                                            "-nodes", "-subj", "/CN=127.0.0.1", "-addext",
                                            "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate}),
              0);
    QSslConfiguration tls;
    tls.setPrivateKey(QSslKey(readFile(key), QSsl::Ec));
    tls.setLocalCertificate(QSslCertificate(readFile(certificate)));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    QSslServer impostor;
    impostor.setSslConfiguration(tls);
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));

    const QString address = QString("https://127.0.0.1:%1/login").arg(impostor.serverPort());
    EXPECT_THAT(http.waitFor(http.post(address, Form().add("password", "secret"))).error, HasText("self-signed"));
    QTcpSocket *accepted = impostor.nextPendingConnection();
    EXPECT_TRUE(!accepted || accepted->readAll().isEmpty());
}

} // namespace
