/*
 * Checks the connection with timed probes and drives the connection popup. A failed
 * CheckConnection() or a call to reportLost() clears isConnection, which makes update() start
 * probes of its own; the first success changes the popup's text and brings its button back. A
 * message from the server takes another path, reportRefused(), which starts no probing.
 */
#include "shell/connectivity_probe.h"

namespace {

constexpr float patience = 10;
// A silent server would otherwise collect a request for every frame.
constexpr int mostUnfinishedProbes = 4;

constexpr Phrase btnReconnect{.en = u"Reconnect", .tr = u"Yeniden bağlan", .zh = u"重新连接"};
constexpr Phrase btnResume = words::resume;

} // namespace

Task<bool> CheckConnectInterNet::CheckConnection() {
    const bool answered = co_await probe();
    if (!answered) reportLost();
    co_return answered;
}

Task<bool> CheckConnectInterNet::probe() {
    const Request request = engine.http.get(shell.settings.checkConnectUrl);
    ++unfinishedProbes;
    // Polls once a frame instead of awaiting the request, so that the probe can give up while the
    // request is still unanswered.
    for (float elapsed = 0; !request.isFinished();) {
        elapsed += scene.frameTime();
        if (elapsed >= patience) break;
        co_await nextFrame();
    }
    // Reached after an answer and after a timeout alike; a probe that stayed counted would use up
    // one of the four places for good.
    --unfinishedProbes;

    // The reply is read only once the request has finished, so a timeout counts as no connection.
    isConnection = request.isFinished() && !request.reply().failed();
    if (isConnection) {
        txtAlert.setText(textconnect());
        offerButton(btnResume);
    }
    co_return isConnection;
}

Routine CheckConnectInterNet::probeAgain() {
    co_await probe();
}

void CheckConnectInterNet::update(float /*dt*/) {
    if (!isConnection && unfinishedProbes < mostUnfinishedProbes) run(probeAgain());
}

void CheckConnectInterNet::reportLost() {
    isConnection = false;
    // Without its button the popup offers no tap to resume until a probe succeeds and
    // offerButton() shows it again.
    btnExit.hide();
    loading.imgLoading.show();
    raise(textlostConnect());
}

void CheckConnectInterNet::reportRefused(const QString &message) {
    // The server did answer, so the connection counts as up. Otherwise update() would probe, and a
    // success would replace the server's message with the resume text.
    isConnection = true;
    offerButton(btnReconnect);
    raise(message);
}

void CheckConnectInterNet::raise(const QString &message) {
    txtAlert.setText(message);
    panel.show();
    popUpAlert.open();
}

void CheckConnectInterNet::offerButton(const Phrase &label) {
    btnExit.setText(say(label));
    btnExit.show();
    loading.imgLoading.hide();
}

QString CheckConnectInterNet::textlostConnect() const {
    if (game_lang == "ar-sa") return "خطأ، تحقق من اتصال الانترنت";
    return say({.en = u"Error. Please check your internet connection and try to reconnect.",
                .tr = u"Hata. İnternet bağlantınızı kontrol edin.",
                .zh = u"错误。检查网络连接!"});
}

QString CheckConnectInterNet::textconnect() const {
    return say({.en = u"Internet is now available. Please click to resume game.",
                .tr = u"İnternet artık mevcut. Oyuna devam etmek için lütfen tıklayınız.",
                .zh = u"现在可以上网了. 请单击以恢复游戏."});
}
