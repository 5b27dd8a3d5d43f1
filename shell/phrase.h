#pragma once

#include <QString>

// A text in the student's languages. Every other language, and one that is left out here, reads English.
struct Phrase {
    const char16_t *en = nullptr;
    const char16_t *tr = nullptr;
    const char16_t *zh = nullptr;

    QString in(const QString &game_lang) const {
        const char16_t *own = game_lang == "tr" ? tr : game_lang == "zh" ? zh : nullptr;
        return QString::fromUtf16(own ? own : en);
    }
};

// The words on the main buttons.
namespace words {
constexpr Phrase start{.en = u"Start", .tr = u"Başla", .zh = u"开始"};
constexpr Phrase submit{.en = u"Submit", .tr = u"Gönder", .zh = u"提交"};
constexpr Phrase resume{.en = u"Resume", .tr = u"Devam et", .zh = u"继续"};
} // namespace words
