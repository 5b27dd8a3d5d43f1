#pragma once

#include <QString>

// Where the servers are, and which application this is. No address ends in a slash but `basicUrlProfile`.
struct Settings {
    // Every address on the API host, and the video hosts, derived from one host.
    static Settings forHost(const QString &apiHost);

    bool isTesvinEdition() const { return appId == "com.TQ.Tesvin"; }
    bool isProduction() const;

    QString basicUrl;
    QString basicUrlProfile;
    QString checkConnectUrl;
    QString uploadsUrl;
    QString videoHost;
    QString videoHostZh;
    QString appId = "org.cogtrain.app";
};

QString productionHost();
QString applicationVersion();
