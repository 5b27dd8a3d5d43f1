/*
 * Holds the wording of the arithmetic games, by language; some phrases lack a Turkish or Chinese
 * text.
 */
#pragma once

#include "shell/phrase.h"

namespace arithmetic::texts {

constexpr Phrase bonus{.en = u"Congratulations. You have passed a round! \nYour bonus point is ",
                       .tr = u"Congratulations. You have passed a round! \nYour bonus point is",
                       .zh = u"恭喜你！ 您已经通过了这一回合！ \n您的积分是"};
constexpr Phrase inputTitle{.en = u"Input answer", .zh = u"输入答案"};
constexpr Phrase inputPlaceholder{.en = u"input result", .zh = u"输入结果"};
constexpr Phrase emptyEntry{.en = u"Input answer."};
constexpr Phrase timeUp{.en = u"Time's Up!", .zh = u"时间到了！"};
constexpr Phrase stillIncorrect{.en = u" Sorry, you still have incorrect answer!",
                                .zh = u" 抱歉，您的答案仍然不正确！"};
// %1 is the place of the level number and has to stay in each translation. With 3, the English
// ends in "Level 3". The color tags are markup, so plain text would show them literally.
constexpr Phrase levelStays{.en = u"Sorry! You are still in \n<color=red>Level %1</color>",
                            .zh = u"抱歉，您的答案仍然不正确！\n<color=red>%1级</color>"};
// The line breaks and the size tag belong to the wording: the heading is set larger than the two
// lines below it.
constexpr Phrase levelUp{.en = u"<size=35>Level Up!</size> \nYou are now in \n <color=red>Level %1</color> ",
                         .zh = u"<size=35>升级！！！</size> \n现在你在第 \n <color=red>%1 级</color> "};
constexpr Phrase congratulation{.en = u"Congratulations!\nYou have finished the course.",
                                .tr = u"Tebrikler!\nKursu tamamladın.",
                                .zh = u"恭喜！\n你完成了这门课程。"};

} // namespace arithmetic::texts
