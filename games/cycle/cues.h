/*
 * Holds clip names and phrases in English, Turkish and Chinese as compile-time constants. A phrase
 * that leaves a language out, as sameLevel does with tr, gets that member's default.
 */
#pragma once

// The sounds and words that several games share.

#include "shell/phrase.h"

namespace cues {

// Clip names, for Engine::clip.
constexpr auto clipcorrect = "cycle/clipcorrect";
constexpr auto cliplevelUp = "cycle/cliplevelUp";

// C++ wants designators in the order in which the members are declared, so en, tr and zh cannot
// change places.
constexpr Phrase correct{.en = u"CORRECT", .tr = u"DOĞRU", .zh = u"正确"};
constexpr Phrase incorrect{.en = u"INCORRECT", .tr = u"YANLIŞ", .zh = u"错误"};
constexpr Phrase correctLoudly{.en = u"CORRECT!!!", .tr = u"Doğru !!!", .zh = u"正确！！！"};
constexpr Phrase incorrectLoudly{.en = u"INCORRECT!!!", .tr = u"Yanlış !!!", .zh = u"错误！！！"};
constexpr Phrase completeYourAnswer{.en = u"Attention, Please complete your answer.",
                                    .tr = u"Dikkat, cevabınızı tamamlayın.",
                                    .zh = u"注意，请填写你的答案."};

// Markup for the level popup; %1 is the level's number.
constexpr Phrase sameLevel{.en = u"Sorry! You are still in \n<color=red>Level %1</color>",
                           .zh = u"<size=30>对不起，您仍然处于 \n<color=red> %1 等级</color> </size>"};
// Each language needs its own %1, or the popup would lack the level's number in that language.
constexpr Phrase newLevel{.en = u"<size=30>Level Up!</size> \nYou are now in \n <color=red>Level %1</color> ",
                          .tr = u"<size=30>SEVİYE ATLAMA!</size> \nŞuanki seviyeniz \n <color=red> %1</color> ",
                          .zh = u"<size=35>升级</size> \n现在你在第 \n<color=red> <size=30>%1 级</size></color> "};

} // namespace cues
