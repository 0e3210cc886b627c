/*
 * Tests the JSON text checker against texts a browser's JSON parser accepts or rejects, plus the
 * byte-order mark and blank-text helpers. Each case records whether the text is valid and whether
 * its top level is an object. A valid text must come with an empty error, and an invalid one with
 * a message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json_text.h"

namespace orvanta {
namespace {

TEST(JsonText, AcceptsWhatThePageParsesAndNothingElse) {
    struct Case {
        std::string text;
        bool valid;
        bool object;
    };
    // 100000 nested arrays: accepted when closed, so depth alone must not fail the check, and
    // rejected when left open.
    const std::string deep(100000, '[');
    // Numbers beyond double range such as 1e400 are accepted. A raw control character inside a
    // string, invalid UTF-8, an embedded NUL, comments and anything after the value are refused.
    const std::vector<Case> cases{
        {"{}", true, true},
        {" \t\r\n{\"a\":[1,-2.5e+3,true,false,null,\"x\"]} \n", true, true},
        {"[]", true, false},
        {"\"text\"", true, false},
        {"0", true, false},
        {"-0.0E-0", true, false},
        {"1e400", true, false},
        {"\"\\ud800\"", true, false},          // a lone surrogate half, as JSON.stringify writes it
        {"\"\\uDBFF\\uDFFF\\/\\b\\f\\n\\r\\t\\\"\\\\\"", true, false},
        {"\"ٱللَّه 📖\"", true, false},
        {deep + std::string(100000, ']'), true, false},
        {"{\"a\":" + deep + std::string(100000, ']') + "}", true, true},
        {"", false, false},
        {"   ", false, false},
        {deep, false, false},
        {"{\"a\":1,}", false, false},
        {"[1,]", false, false},
        {"{\"a\" 1}", false, false},
        {"{a:1}", false, false},
        {"{} x", false, false},
        {"{}{}", false, false},
        {"NaN", false, false},
        {"Infinity", false, false},
        {"01", false, false},
        {"1.", false, false},
        {".5", false, false},
        {"-", false, false},
        {"1e", false, false},
        {"+1", false, false},
        {"tru", false, false},
        {"nul", false, false},
        {"'x'", false, false},
        {"\"\\x\"", false, false},
        {"\"\\u12G4\"", false, false},
        {"\"tab\there\"", false, false},
        {"\"unterminated", false, false},
        {"\"\xff\"", false, false},
        {"\"\xed\xa0\x80\"", false, false},   // a surrogate half encoded in UTF-8 is not UTF-8
        {"\xEF\xBB\xBF{}", false, false},     // the byte-order mark is taken off before parsing
        {std::string("{\"a\":1}\0", 8), false, false},
        {"/* note */ {}", false, false},
    };
    for (const Case& c : cases) {
        const JsonTextCheck check = check_json_text(c.text);
        // Only the first 40 bytes are printed, so the deep cases do not flood the output.
        const std::string shown = c.text.substr(0, 40);
        EXPECT_EQ(check.valid, c.valid) << shown << " " << check.error;
        EXPECT_EQ(check.object, c.object) << shown;
        EXPECT_EQ(check.error.empty(), c.valid) << shown;
    }
}

TEST(JsonText, ByteOrderMarkAndBlankText) {
    EXPECT_EQ(without_byte_order_mark("\xEF\xBB\xBF{}"), "{}");
    // Only one mark is removed; a second stays as text.
    EXPECT_EQ(without_byte_order_mark("\xEF\xBB\xBF\xEF\xBB\xBF{}"), "\xEF\xBB\xBF{}");
    EXPECT_EQ(without_byte_order_mark("{}"), "{}");
    EXPECT_TRUE(is_json_blank(""));
    EXPECT_TRUE(is_json_blank(" \t\r\n"));
    EXPECT_FALSE(is_json_blank("\xC2\xA0"));  // a no-break space is not JSON white space
}

}  // namespace
}  // namespace orvanta
