/*
 * Checks how command line and ini file become either settings or a farewell with an exit code and
 * a message. Both tests go through settingsOf(), which writes the file into a temporary folder and
 * reads it together with the options. The first covers precedence and the addresses built from the
 * host, the second the input that must be refused.
 */
#include "app/command_line.h"
#include "engine/files.h"
#include "tests/support/matchers.h"

#include <QTemporaryDir>

namespace {

std::variant<Settings, Farewell> settingsOf(const QStringList &options, const QByteArray &ini = {}) {
    const QTemporaryDir folder;
    // Without text no file is written, so the reader gets a path where nothing exists. That is no
    // error for the default file, unlike a missing file named with --config.
    if (!ini.isEmpty()) replaceFile(folder.filePath("cogtrain.ini"), ini);
    return readSettings(QStringList{"cogtrain"} + options, folder.filePath("cogtrain.ini"));
}

TEST(CommandLine, OptionsOverrideTheFileAndAddressesDeriveFromTheHost) {
    EXPECT_TRUE(std::get<Settings>(settingsOf({})).isProduction());

    const auto settings = std::get<Settings>(
        settingsOf({"--api-host", "http://[::1]:8/"},
                   "api-host=https://a.test\nuploads-url=https://files.test/u\napp-id=com.TQ.Tesvin\n"));
    EXPECT_EQ(settings.basicUrl, "http://[::1]:8/api/v1");
    EXPECT_EQ(settings.basicUrlProfile, "http://[::1]:8/api/");
    EXPECT_EQ(settings.checkConnectUrl, "http://[::1]:8/api/v1/heath-check");
    // An address set on its own is kept and not derived from the host.
    EXPECT_EQ(settings.uploadsUrl, "https://files.test/u");
    EXPECT_TRUE(settings.isTesvinEdition());
    EXPECT_FALSE(settings.isProduction());
}

TEST(CommandLine, ABadSettingGivesOneLineAndAFailure) {
    // Plain http is refused for other hosts, also for one whose name merely begins with 127.0.0.1.
    // The rest are a wrong scheme, an option without its value, an unknown option, a missing file,
    // an address without a scheme, a misspelt key and a line that is no setting.
    for (const auto &[options, ini] :
         std::vector<std::pair<QStringList, QByteArray>>{{{"--api-host", "http://school.test"}, ""},
                                                         {{"--api-host", "http://127.0.0.1.school.test"}, ""},
                                                         {{"--video-host", "ftp://school.test"}, ""},
                                                         {{"--api-host"}, ""},
                                                         {{"--colour"}, ""},
                                                         {{"--config", "missing.ini"}, ""},
                                                         {{}, "health-url=school.test\n"},
                                                         {{}, "api-hots=https://school.test\n"},
                                                         {{}, "no equals sign\n"}}) {
        const auto result = settingsOf(options, ini);
        ASSERT_TRUE(std::holds_alternative<Farewell>(result)) << testing::PrintToString(options) << ini.data();
        EXPECT_NE(std::get<Farewell>(result).exitCode, 0);
        EXPECT_FALSE(std::get<Farewell>(result).message.contains('\n'));
    }
}

} // namespace
