/*
 * Fills the popups and drives the session popup through its cycle. That one opens with a waiting
 * sign, gets its text from showResult(), and is emptied by close(), so that the next session does
 * not start with old figures. Its buttons hand their actions to the poster.
 */
#include "games/cycle/popups.h"

namespace {

constexpr Phrase sessionTitle{.en = u"Complete", .tr = u"Tamamlayın", .zh = u"完成"};

} // namespace

void ResultPopup::open(Verdict verdict, const QString &message, const QString &points) {
    popUpCorrect.setLook("right", verdict == Verdict::Right);
    txtCorrect.setText(message);
    txtScore.setText(points);
    popUpCorrect.open();
}

SessionPopup::SessionPopup(GameFrame &frame, ResultPoster &results)
    : ShellComponent(frame.scene, frame.shell), done([&frame] { frame.exit.actionDoneRS(); }) {
    txtTitleSession.setText(say(sessionTitle));
    // The action is read at the press, so one registered after construction is used.
    btnNextCourse.onTap([this, &results] { results.afterPost(nextCourse); });
    btnDone.onTap([this, &results] { results.afterPost(done); });
}

void SessionPopup::speakEnglish() {
    language = "en";
    txtTitleSession.setText(sessionTitle.in(language));
}

void SessionPopup::showResult(const APIServer::SubmitSession &result) {
    txtSession.setText(sessionText(result, language));
    waiting.imgLoading.hide();
}

void SessionPopup::close() {
    popUpComplete.close();
    txtSession.setText({});
    waiting.imgLoading.show();
}

QString sessionText(const APIServer::SubmitSession &result, const QString &game_lang) {
    constexpr Phrase lines{
        .en = u"Current Score: %1\nTotal Score: %2\nCurrent % Complete: %3%\nTotal % Complete: %4%",
        .tr = u"Şuanki Skorunuz: %1\nToplam Skorunuz: %2\nŞuanki % Tamamlama: %3%\nToplam % Tamamlama: %4%",
        .zh = u"目前分数: %1\n总分: %2\n目前完成度: %3%\n总完成度: %4%"};
    // Each arg() fills the lowest marker left, so the values must stay in the order of %1 to %4. A
    // % without a digit after it is kept as text.
    return lines.in(game_lang)
        .arg(result.session_score)
        .arg(result.course_score)
        .arg(result.session_percent)
        .arg(result.course_percent);
}
