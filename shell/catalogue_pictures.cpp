/*
 * Translates catalogue codes and course titles into picture names through two tables and one
 * pattern. Activity codes and game codes are separate sets, and courseListLogo() tries the
 * activities first, then the games. Where a code is unknown, the two icon functions for lists fall
 * back on a fixed picture, while gameLogo() and coursePicture() return nothing.
 */
#include "shell/catalogue_pictures.h"

#include <QRegularExpression>

#include <array>

namespace {

// Each code is also the file name of its logo. The array's count must match the entries: a larger
// one would leave null codes at the end for gameLogo() to compare.
constexpr std::array<std::pair<const char *, Phrase>, 15> gameTitles{{
    {"symbol-shift", {u"Symbol Shift", u"Sembol Kaydırma", u"符号移位"}},
    {"tone-chain", {u"Tone Chain", u"Ses Zinciri", u"声音链"}},
    {"digit-flash", {u"Digit Flash", u"Sayı Flaşı", u"数字闪现"}},
    {"back-tracker", {u"Back Tracker", u"Geri Takip", u"回溯追踪"}},
    {"target-scroll", {u"Target Scroll", u"Hedef Avı", u"目标搜寻"}},
    {"photo-task", {u"Photo Task", u"Fotoğraf Görevi", u"拍照任务"}},
    {"voice-answer", {u"Voice Answer", u"Sesli Cevap", u"语音作答"}},
    {"hue-grid", {u"Hue Grid", u"Renk Izgarası", u"彩色方格"}},
    {"quantity-sense", {u"Quantity Sense", u"Miktar Algısı", u"数量感"}},
    {"calm-breath", {u"Calm Breath", u"Sakin Nefes", u"平静呼吸"}},
    {"rated-motion", {u"Rated Motion", u"Puanlı Hareket", u"动作评分"}},
    {"arith-plus", {u"Arith Plus", u"Toplama", u"加法"}},
    {"arith-minus", {u"Arith Minus", u"Çıkarma", u"减法"}},
    {"arith-times", {u"Arith Times", u"Çarpma ve Bölme", u"乘除法"}},
    {"orbit-board", {u"Orbit Board", u"Yörünge Tahtası", u"轨道棋盘"}},
}};

constexpr std::array<std::pair<const char *, const char *>, 9> coursePictures{{
    {"Elementary", "spELEMENTARY"},
    {"Basic", "spBASIC"},
    {"Intermediate", "spINTER"},
    {"Advanced", "spAVANCED"},
    {"Expert", "spEXPERT"},
    {"Elementary 1", "spElementary_1"},
    {"Elementary 2", "spElementary_2"},
    {"Basic 1", "spBasic_1"},
    {"Basic 2", "spBasic_2"},
}};

// The pattern is anchored, so the whole code must match before it becomes part of a path:
// "kinetic-04-b" passes, "kinetic-24" and "kinetic-04-d" do not.
std::optional<QString> activityIcon(const QString &code) {
    static const QRegularExpression known(QRegularExpression::anchoredPattern(
        "handson-(0[1-9]|1[0-2])|kinetic-(0[1-9]|1[0-9]|2[0-3]|04-[abc])|voice-answer"));
    if (!known.match(code).hasMatch()) return std::nullopt;
    const bool sharesIcon = code == "kinetic-15" || code == "kinetic-16" || code == "kinetic-17";
    return "shell/pictures/activities/" + (sharesIcon ? "kinetic-10" : code);
}

} // namespace

std::optional<Logo> gameLogo(const QString &code) {
    for (const auto &[known, title] : gameTitles)
        if (code == known) return Logo{"shell/pictures/logos/" + code, title};
    return std::nullopt;
}

QString subgameIcon(const QString &code) {
    // The fallback is dereferenced on every call, even when the code is known, so "handson-12"
    // must stay in the pattern.
    return activityIcon(code).value_or(*activityIcon("handson-12"));
}

QString courseListLogo(const QString &code) {
    // Only this list swaps these codes; subgameIcon() looks them up as they are. The spelling with
    // "=" would fail the pattern. "voice-answer" must stay in gameTitles, as its logo is
    // dereferenced unchecked.
    const QString shown = code == "kinetic-09" ? "kinetic-19" : code == "kinetic=13" ? "kinetic-13" : code;
    return activityIcon(shown).value_or(gameLogo(code).value_or(*gameLogo("voice-answer")).picture);
}

// A completed "Basic 1" gives "spBasic_1Touch".
QString coursePicture(const QString &title, bool completed) {
    for (const auto &[known, picture] : coursePictures)
        if (title == known) return QString(picture) + (completed ? "Touch" : "");
    return {};
}
