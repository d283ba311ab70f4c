/*
 * Checks which key texts count as typing, judged by the characters their UTF-8 bytes encode and by
 * the modifiers held.
 */
#include "controls/TypedText.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace controls;

TEST(TypedText, printable_text_types_unless_ctrl_or_alt_make_it_a_shortcut) {
    // The last two cases share the lead byte C2, so the second byte must decide between control
    // and printable.
    const struct {
        std::string_view text;
        bool types;
    } cases[] = {
        {"a", true},
        {" ", true},
        {"\xC3\xA9", true},     // é
        {"\xE2\x82\xAC", true}, // €
        {"ab", true},
        {"", false},
        {"\t", false},
        {"\x1B", false},
        {"\x7F", false},
        {"\xC2\x85", false}, // NEL, a C1 control
        {"\xC2\xA0", true},  // no-break space
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypesText(c.text, {}), c.types) << c.text;
    EXPECT_FALSE(TypesText("c", {.control = true}));
    EXPECT_FALSE(TypesText("c", {.alt = true}));
    EXPECT_TRUE(TypesText("C", {.shift = true}));
}
