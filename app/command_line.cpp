/*
 * Merges the production host, the INI file and the command line into Settings, or answers with a
 * Farewell when the application should not start. The values meet in one map keyed by setting
 * name, each source overwriting the one before. Only the merged values are checked, so a bad
 * address in the file does no harm if an option replaces it. One table supplies the accepted file
 * keys, the options and the fields they fill.
 */
#include "app/command_line.h"

#include "engine/http.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QHostAddress>
#include <QSettings>
#include <QUrl>

#include <array>

namespace {

// Each is an option and, without the dashes, a key of the INI file.
struct Setting {
    const char *name;
    const char *description;
    // Null for api-host, which is not copied into a field but expanded by Settings::forHost.
    QString Settings::*field;
};

// The size must match the number of rows: a spare entry would have a null name, which the loops
// below would use.
constexpr std::array<Setting, 8> knownSettings{{
    {"api-host", "The training server. The next four derive from it.", nullptr},
    {"api-url", "The API base address (HOST/api/v1).", &Settings::basicUrl},
    {"profile-url", "The profile base address (HOST/api/).", &Settings::basicUrlProfile},
    {"health-url", "The health-check address (API/heath-check).", &Settings::checkConnectUrl},
    {"uploads-url", "The uploads address (HOST/uploads).", &Settings::uploadsUrl},
    {"video-host", "The breathing exercise's video host.", &Settings::videoHost},
    {"video-host-zh", "Its video host for Chinese.", &Settings::videoHostZh},
    {"app-id", "The application identifier, which selects the edition.", &Settings::appId},
}};

using Values = QMap<QString, QString>;

// The nonzero exit code also makes main print the message to the error stream.
Farewell refusal(const QString &problem) {
    return {"cogtrain: " + problem, 2};
}

// What is wrong with a base address; empty if nothing is.
QString faultOfAddress(const QString &address) {
    const QUrl url(address, QUrl::StrictMode);
    // Paths are appended to base addresses, and after a query or a fragment they would no longer
    // be part of the path.
    if (!url.isValid() || !isWebAddress(address) || url.hasQuery() || url.hasFragment())
        return "is not an https address";
    // A host name is not a numeric address, so QHostAddress cannot recognise "localhost" and it is
    // compared separately.
    const bool isLoopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return url.scheme() == "http" && !isLoopback ? "must be https (plain http is for loopback only)" : "";
}

std::optional<Farewell> readIni(const QString &path, Values &values) {
    const QSettings ini(path, QSettings::IniFormat);
    const QStringList keys = ini.allKeys();
    // A file that does not exist is no error to QSettings and has no keys, so the default file may
    // be absent.
    if (ini.status() != QSettings::NoError) return refusal(path + " is not a readable INI file");
    for (const QString &key : keys) {
        // A misspelt key is refused here rather than silently ignored.
        if (std::ranges::none_of(knownSettings, [&](const Setting &known) { return key == known.name; }))
            return refusal(path + ": unknown setting \"" + key + '"');
        values[key] = ini.value(key).toString();
    }
    return std::nullopt;
}

std::variant<Settings, Farewell> settingsFrom(Values values) {
    for (auto &&[name, value] : values.asKeyValueRange()) {
        if (value.isEmpty()) return refusal(name + " is empty");
        if (name == "app-id") continue;
        if (const QString fault = faultOfAddress(value); !fault.isEmpty())
            return refusal(name + ": \"" + value + "\" " + fault);
        // Other addresses lose their trailing slashes so that a path can follow: HOST/api/v1/
        // becomes HOST/api/v1, and its health check HOST/api/v1/heath-check.
        const bool isUsedWhole = name == "profile-url" || name == "health-url";
        while (!isUsedWhole && value.endsWith('/')) value.chop(1);
    }

    // readSettings puts api-host into the map first, so there is a host to derive the defaults
    // from.
    Settings settings = Settings::forHost(values["api-host"]);
    // The health check follows a changed api-url. This comes before the loop, so that a health-url
    // given explicitly still wins.
    if (values.contains("api-url")) settings.checkConnectUrl = values["api-url"] + "/heath-check";
    for (const Setting &known : knownSettings)
        if (known.field && values.contains(known.name)) settings.*known.field = values[known.name];
    return settings;
}

} // namespace

std::variant<Settings, Farewell> readSettings(const QStringList &arguments, const QString &defaultFile) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Trains memory, attention and number sense.");
    parser.addOption({{"h", "help"}, "Shows this help."});
    parser.addOption({{"v", "version"}, "Shows the version."});
    parser.addOption({"config", "The INI file with these settings (" + defaultFile + ").", "FILE"});
    for (const Setting &known : knownSettings)
        parser.addOption({known.name, known.description, known.field == &Settings::appId ? "ID" : "URL"});

    // parse() leaves errors to the caller, where process() would print them and exit. An unknown
    // option is refused even beside --help.
    if (!parser.parse(arguments)) return refusal(parser.errorText());
    // With no application object yet, the parser cannot name the program in its usage line by itself.
    if (parser.isSet("help"))
        return Farewell{parser.helpText().trimmed().replace("<executable_name>", arguments.value(0, "cogtrain"))};
    if (parser.isSet("version")) return Farewell{"cogtrain " + applicationVersion()};
    if (!parser.positionalArguments().isEmpty())
        return refusal("unexpected argument \"" + parser.positionalArguments().first() + '"');

    const QString file = parser.isSet("config") ? parser.value("config") : defaultFile;
    // Only a file named by --config has to exist.
    if (parser.isSet("config") && !QFileInfo(file).isFile()) return refusal("there is no file " + file);

    Values values{{"api-host", productionHost()}};
    if (const std::optional<Farewell> refused = readIni(file, values)) return *refused;
    // The options go in after the file, which is what lets them override it.
    for (const Setting &known : knownSettings)
        if (parser.isSet(known.name)) values[known.name] = parser.value(known.name);
    return settingsFrom(values);
}
