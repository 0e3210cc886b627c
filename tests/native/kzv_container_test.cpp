/*
 * Checks the encrypted container for bundled JSON. pack compresses and seals JSON text under a key
 * given as 64 hex digits, and unpack reverses it. seal wraps raw bytes without pack's checks, so
 * unpack's own checks on the opened content can be driven directly. The tests fix the header
 * layout the code expects: four magic bytes, then a twelve-byte IV. They also pin which inputs
 * raise runtime_error on unpacking and which raise invalid_argument on packing or key parsing.
 */
#include <gtest/gtest.h>

#include <set>

#include "tools/kzv/kzv_container.h"

namespace orvanta::kzv {
namespace {

// Shared by every test here; the refusal test only needs it to differ from the key it builds from
// 64 'f' digits.
const Key kKey = parse_key_hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");

TEST(KzvContainer, PacksAndUnpacksWithAFreshIvEachTime) {
    const std::string json = R"({"surah":1,"name":"ٱلْفَاتِحَة"})";
    std::set<std::vector<uint8_t>> ivs;
    // Eight packs of the same text must give eight distinct IVs; collecting them in a set makes
    // any repeat shrink its size below 8 at the end.
    for (int i = 0; i < 8; ++i) {
        const std::vector<uint8_t> file = pack(kKey, json);
        ASSERT_EQ(std::string(file.begin(), file.begin() + 4), "KZV1");
        // Bytes 4 to 15, twelve in all, are taken as the IV, right after the four magic bytes.
        ivs.insert(std::vector<uint8_t>(file.begin() + 4, file.begin() + 16));
        EXPECT_EQ(unpack(kKey, file), json);
    }
    EXPECT_EQ(ivs.size(), 8u);
}

TEST(KzvContainer, RefusesWhatIsNotAValidFile) {
    std::vector<uint8_t> good = pack(kKey, "[1,2,3]");
    std::vector<uint8_t> flipped = good;
    // Byte 20 lies past the 16-byte header, so this flips one bit of the sealed part; unpack must
    // notice the change and refuse.
    flipped[20] ^= 0x01;
    std::vector<uint8_t> bad_magic = good;
    bad_magic[0] = 'X';
    const Key other = parse_key_hex(std::string(64, 'f'));
    // A too-short buffer, a changed sealed byte, a wrong magic and a wrong key must all surface as
    // runtime_error, never as garbled output.
    EXPECT_THROW(unpack(kKey, std::vector<uint8_t>(31, 0)), std::runtime_error);
    EXPECT_THROW(unpack(kKey, flipped), std::runtime_error);
    EXPECT_THROW(unpack(kKey, bad_magic), std::runtime_error);
    EXPECT_THROW(unpack(other, good), std::runtime_error);
    EXPECT_THROW(pack(kKey, "{not json"), std::invalid_argument);
    // Key parsing refuses an empty string, one far too short, and one of full length that holds
    // non-hex digits.
    for (const char* bad_key : {"", "00", "zz0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"}) {
        EXPECT_THROW(parse_key_hex(bad_key), std::invalid_argument) << bad_key;
    }
}

TEST(KzvContainer, UnpacksExactlyWhatThePageAccepts) {
    const auto bytes = [](std::string_view text) { return std::vector<uint8_t>(text.begin(), text.end()); };
    const auto joined = [](std::vector<uint8_t> first, const std::vector<uint8_t>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    // One member is reused alone and as the prefix of the trailing-data cases, so only the
    // appended bytes differ between them.
    const std::vector<uint8_t> one = gzip("{\"a\":1}");
    struct Case {
        const char* name;
        std::vector<uint8_t> plaintext;
        std::string outcome;  // the JSON text, or "error: " and part of the reason
    };
    const std::vector<Case> cases{
        {"one gzip member", one, "{\"a\":1}"},
        {"a byte-order mark before the JSON", gzip("\xEF\xBB\xBF[1]"), "[1]"},
        {"a lone surrogate escape", gzip("\"\\ud800\""), "\"\\ud800\""},
        {"bytes after the gzip stream", joined(one, bytes("xyz")), "error: extra bytes follow the gzip stream"},
        {"zero bytes after the gzip stream", joined(one, {0, 0, 0, 0}), "error: extra bytes follow the gzip stream"},
        {"a second gzip member", joined(one, gzip("{}")), "error: a second gzip member follows the first"},
        {"a cut gzip stream", std::vector<uint8_t>(one.begin(), one.end() - 4), "error: not a complete gzip stream"},
        {"not gzip at all", bytes("{}"), "error: not a complete gzip stream"},
        {"invalid UTF-8", gzip("\"\xff\""), "error: not valid UTF-8"},
        {"not JSON", gzip("{a:1}"), "error: not JSON"},
        {"NaN", gzip("NaN"), "error: not JSON"},
    };
    for (const Case& c : cases) {
        std::string outcome;
        try {
            // seal skips pack's validation, so each plaintext reaches unpack's decompression,
            // UTF-8 and JSON checks exactly as written.
            outcome = unpack(kKey, seal(kKey, c.plaintext));
        } catch (const std::runtime_error& error) {
            outcome = std::string("error: ") + error.what();
        }
        if (c.outcome.starts_with("error: ")) {
            // substr(7) drops the "error: " prefix and leaves the reason fragment, which must
            // appear somewhere in the caught message.
            EXPECT_NE(outcome.find(c.outcome.substr(7)), std::string::npos) << c.name << ": " << outcome;
            EXPECT_TRUE(outcome.starts_with("error: ")) << c.name;
        } else {
            EXPECT_EQ(outcome, c.outcome) << c.name;
        }
    }
    // pack refuses invalid UTF-8 up front yet lets a lone surrogate escape through, matching what
    // unpack accepts in the table above.
    EXPECT_THROW(pack(kKey, "\"\xff\""), std::invalid_argument);
    EXPECT_NO_THROW(pack(kKey, "\"\\ud800\""));
}

}  // namespace
}  // namespace orvanta::kzv
