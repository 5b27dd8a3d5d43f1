#include "activities/calm-breath/grade_popup.h"

#include "shell/phrase.h"

namespace calm_breath {
namespace {

constexpr Phrase title{.en = u"Please review the answer and submit.",
                       .tr = u"Lütfen cevaplarını gözdern geçir ve onayla.",
                       .zh = u"请检查答案并提交"};

constexpr std::array<Phrase, gradeScores.size()> grades{{
    {.en = u"Able to follow the breathing exercises throughout.",
     .tr = u"Nefes egzersini baştan sona takip edebilme",
     .zh = u"能够全程跟随呼吸练习。"},
    {.en = u"Able to follow the breathing exercises for more than half the time.",
     .tr = u"Nefes egzersinin yarıdan fazlasını takip edebilme",
     .zh = u"能够完成一半以上的呼吸练习。"},
    {.en = u"Able to follow the breathing exercises for less than half the time.",
     .tr = u"Nefes egzersinin yarıdan azını takip edebilme",
     .zh = u"能够进行少于一半时间的呼吸练习。"},
    {.en = u"Able to follow the breathing exercises for less than 1 minute.",
     .tr = u"Nefes egzersini 1 dakikadan az takip edebilme",
     .zh = u"能够进行少于1分钟的呼吸练习。"},
}};

} // namespace

GradePopup::GradePopup(Scene &scene, const QString &game_lang)
    : popUpOption(scene, "popUpOption", Layer::Popup,
                  {{"popupOption_start", Motion::Open}, {"popupOption2_Back", Motion::Close}}) {
    const QString language = textLanguage(game_lang);
    txtTitleOption.setText(title.in(language));
    btnOptionChoice.setText(words::submit.in(language));
    for (size_t grade = 0; grade < options.size(); ++grade) options[grade].setText(grades[grade].in(language));
}

std::optional<int> GradePopup::takeScore() {
    const auto chosen = std::ranges::find_if(options, &Toggle::isOn);
    if (chosen == options.end()) return std::nullopt;
    toggleGroup.switchAllOff();
    return gradeScores.at(chosen - options.begin());
}

} // namespace calm_breath
