/*
 * Derives the addresses from one host, so that a host H gives the base H/api/v1.
 */
#include "shell/settings.h"

Settings Settings::forHost(const QString &apiHost) {
    Settings settings;
    settings.basicUrl = apiHost + "/api/v1";
    settings.basicUrlProfile = apiHost + "/api/";
    settings.checkConnectUrl = settings.basicUrl + "/heath-check";
    settings.uploadsUrl = apiHost + "/uploads";
    settings.videoHost = apiHost;
    settings.videoHostZh = apiHost;
    return settings;
}

bool Settings::isProduction() const {
    // The API host itself is not stored, so the base addresses derived from both hosts are
    // compared.
    return basicUrl == forHost(productionHost()).basicUrl;
}

QString productionHost() {
    return COGTRAIN_API_HOST;
}

QString applicationVersion() {
    return COGTRAIN_VERSION;
}
