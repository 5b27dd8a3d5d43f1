#pragma once

// The sounds and words that several games share.

#include "shell/phrase.h"

namespace cues {

// Clip names, for Engine::clip.
constexpr auto clipcorrect = "cycle/clipcorrect";
constexpr auto cliplevelUp = "cycle/cliplevelUp";

constexpr Phrase correct{.en = u"CORRECT", .tr = u"DOĞRU", .zh = u"正确"};
constexpr Phrase incorrect{.en = u"INCORRECT", .tr = u"YANLIŞ", .zh = u"错误"};
constexpr Phrase correctLoudly{.en = u"CORRECT!!!", .tr = u"Doğru !!!", .zh = u"正确！！！"};
constexpr Phrase incorrectLoudly{.en = u"INCORRECT!!!", .tr = u"Yanlış !!!", .zh = u"错误！！！"};
constexpr Phrase completeYourAnswer{.en = u"Attention, Please complete your answer.",
                                    .tr = u"Dikkat, cevabınızı tamamlayın.",
                                    .zh = u"注意，请填写你的答案."};

} // namespace cues
