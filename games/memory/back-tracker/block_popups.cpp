/*
 * Shows a block's result in two stages. open() picks the popup by whether the tally earns a level,
 * fills in the figures and turns on the waiting sign. When the new level is known,
 * showLevelMessage() puts the level message in place of that sign, and close() puts everything
 * away for the next block.
 */
#include "games/memory/back-tracker/block_popups.h"

namespace back_tracker {
namespace {

// Hits, targets, misses, false alarms and the percentage.
constexpr Phrase figuresWon{.en = u"%1/%2 Correct\n%3/%2 Missed\n%4 Incorrect\n(Total %5%)",
                            .tr = u"%1/%2 Doğru\n%3/%2 Kaçırdığınız\n%4 Yanlış\n(Toplam %5%)",
                            .zh = u"%1/%2 正确\n%3/%2 错过\n%4 错误\n(总计 %5%)"};
constexpr Phrase figuresLost{.en = u"%1/%2Correct\n%3/%2Missed\n%4 Incorrect\n(Total %5%)",
                             .tr = u"%1/%2Doğru\n%3/%2Yanlış\n%4 Yanlış\n(Toplam %5%)",
                             .zh = u"%1/%2正确\n%3/%2错过\n%4 错误\n(总计 %5%)"};

constexpr Phrase yourResponse{.en = u"Your Correct Response", .tr = u"Doğru Cevabınız", .zh = u"你的正确反应"};
constexpr Phrase keepTrying{
    .en = u"Keep trying. You're getting there!", .tr = u"Deneye Devam Edin.", .zh = u"继续努力。你快成功了!"};
constexpr Phrase levelName{.en = u"LEVEL %1"};
constexpr Phrase levelNameAtTimeOut{.en = u"LEVEL %1", .tr = u"Seviye Atlama %1", .zh = u"升级%1"};
constexpr Phrase stillInLevel{.en = u"You're still in Level ", .tr = u"Şuanki seviyeniz hala"};
constexpr Phrase nowInLevel{.en = u"you're now in level", .tr = u"Şuanki seviyeniz"};

// One arg() fills both places of %2. With 7 hits of 10 targets and 2 false alarms, the counts read
// 7/10, 3/10 and 2.
QString filledIn(const QString &figures, const Tally &tally) {
    // With 'g' trailing zeros are dropped: 70 prints as "70" and 62.5 as "62.5".
    constexpr int significantDigits = 7;
    return figures.arg(tally.correct)
        .arg(tally.targets)
        .arg(tally.targets - tally.correct)
        .arg(tally.incorrect)
        .arg(tally.percent(), 0, 'g', significantDigits);
}

} // namespace

void BlockPopups::open(const Tally &tally, Ending ending, int levelNumber) {
    waiting.imgLoading.show();
    if (tally.earnsLevel()) {
        txtLevelUpTotal.setText(filledIn(say(figuresWon), tally));
        return popUpLevelup.play("popUpCorrect-start");
    }
    txtCorrectTotal.setText(filledIn(say(figuresLost), tally));
    txtReponse.setText(say(yourResponse));
    textkeep.setText(say(keepTrying));
    // The ending changes only this wording, and in English not even that.
    txtCorrectLevel.setText(say(ending == Ending::TimeOut ? levelNameAtTimeOut : levelName).arg(levelNumber));
    popUpCorrect.play("popUpCorrect-start");
}

void BlockPopups::showLevelMessage(int previousNumber, int number) {
    // Only equality is tested: any other number, higher or lower, gets the "now in level" text and
    // the other picture.
    const bool isSame = number == previousNumber;
    text.setText(say(isSame ? stillInLevel : nowInLevel));
    txtLevelUpNumber.setText(say(levelName).arg(number));
    imglv.setVisible(isSame);
    imglvUp.setVisible(!isSame);
    waiting.imgLoading.hide();
    levelMessage.show();
}

// Plays the closing state on both popups, so the caller need not know which one was opened.
void BlockPopups::close() {
    popUpCorrect.play("popUpCorrect-Back");
    popUpLevelup.play("popUpCorrect-Back");
    levelMessage.hide();
    waiting.imgLoading.hide();
}

} // namespace back_tracker
