/*
 * Checks that an instruction text is looked up by its exact type and language, and that a miss
 * gives an empty string rather than a near match.
 */
#include "games/number/common/instruction_table.h"
#include "tests/support/matchers.h"

namespace {

TEST(InstructionTable, FindsATextByItsExactTypeAndLanguageOnly) {
    const auto table = json::parse<APIServer::DataInstructionTrans>(R"({
        "A": {"en": "a", "tr": null}, "C1": {"en": "c1"}, "K2": {"ar_sa": "نقاط", "zh": "圆点"},
        "D2": {"tr": "d2"}, "D2_dot": {"tr": "d2 nokta"}, "Z": {"en": "z"}, "note": 7})");
    ASSERT_TRUE(table);

    // Both ar-sa and ar_sa reach the ar_sa text, but case counts, C does not stand for C1, and a
    // null text or the type Z gives an empty string.
    const struct {
        QString type, language, text;
    } cases[] = {
        {"A", "en", "a"},     {"K2", "ar-sa", "نقاط"}, {"K2", "ar_sa", "نقاط"},
        {"K2", "zh", "圆点"}, {"D2", "tr", "d2"},      {"D2_dot", "tr", "d2 nokta"},
        {"A", "tr", ""},      {"A", "vi", ""},         {"a", "en", ""},
        {"A", "EN", ""},      {"C", "en", ""},         {"Z", "en", ""},
    };
    for (const auto &[type, language, text] : cases)
        EXPECT_EQ(table->getIntrustion(type, language), text) << qPrintable(type + ' ' + language);
}

} // namespace
