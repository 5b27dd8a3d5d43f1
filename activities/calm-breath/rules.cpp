#include "activities/calm-breath/rules.h"

namespace calm_breath {
namespace {

struct Video {
    const char *type;
    const char *folder;
    const char *playlist;
};

constexpr auto onDemand = "/vod/_definst_/mp4:StreamingAssets";
constexpr std::array<Video, 6> videos{{
    {"Body", onDemand, "type-01-breath.mp4/playlist.m3u8"},
    {"Balloon", onDemand, "type-02-breath.mp4/playlist.m3u8"},
    {"Increasing rings", onDemand, "type-03-breath.mp4/playlist.m3u8"},
    {"Particles", onDemand, "type-04-breath.mp4/playlist.m3u8"},
    {"Idea 1", onDemand, "type-05-breath.mp4/playlist.m3u8"},
    {"Idea 3", "/_definst_/mp4:StreamingAssets", "type-06-breath.mp4/playlist.m3u8"},
}};

constexpr std::array<float, instructionCount + 1> englishTimes{0, 120, 165, 225, 255, 315, 375, 435, timeSession};
constexpr std::array<float, instructionCount> chinesePauses{5, 0, 0, 0, 0, 5, 0, 4};

} // namespace

QString typeOf(const APIServer::CongfixGameBelly &file, int indexLevel) {
    return indexLevel >= 0 && indexLevel < std::ssize(file.level) ? file.level[indexLevel].type : QString();
}

bool showsClock(const QString &type) {
    return type != "Idea 1" && type != "Idea 3";
}

QString textLanguage(const QString &game_lang) {
    return game_lang == "cn" ? "zh" : game_lang;
}

QString videoAddress(const QString &type, const QString &game_lang, const Settings &settings) {
    const auto video = std::ranges::find_if(videos, [&](const Video &known) { return type == known.type; });
    if (video == videos.end()) return {};
    if (textLanguage(game_lang) == "zh") return settings.videoHostZh + video->folder + "/cn/" + video->playlist;
    return settings.videoHost + video->folder + '/' + video->playlist;
}

QString recordingName(int index, const QString &game_lang) {
    return "calm-breath/round" + QString::number(index + 1) + (game_lang == "zh" ? "Zh" : "");
}

float nextDue(int index, float due, float length, const QString &game_lang) {
    if (game_lang != "zh") return englishTimes.at(index + 1);
    // A recording that could not be decoded must not cut the exercise down to its pauses.
    if (length <= 0) return due + englishTimes.at(index + 1) - englishTimes.at(index);
    return due + length + chinesePauses.at(index);
}

} // namespace calm_breath
