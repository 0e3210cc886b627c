#include <gtest/gtest.h>

#include <set>

#include "tools/kzv/kzv_container.h"

namespace orvanta::kzv {
namespace {

const Key kKey = parse_key_hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");

TEST(KzvContainer, PacksAndUnpacksWithAFreshIvEachTime) {
    const std::string json = R"({"surah":1,"name":"ٱلْفَاتِحَة"})";
    std::set<std::vector<uint8_t>> ivs;
    for (int i = 0; i < 8; ++i) {
        const std::vector<uint8_t> file = pack(kKey, json);
        ASSERT_EQ(std::string(file.begin(), file.begin() + 4), "KZV1");
        ivs.insert(std::vector<uint8_t>(file.begin() + 4, file.begin() + 16));
        EXPECT_EQ(unpack(kKey, file), json);
    }
    EXPECT_EQ(ivs.size(), 8u);
}

TEST(KzvContainer, RefusesWhatIsNotAValidFile) {
    std::vector<uint8_t> good = pack(kKey, "[1,2,3]");
    std::vector<uint8_t> flipped = good;
    flipped[20] ^= 0x01;
    std::vector<uint8_t> bad_magic = good;
    bad_magic[0] = 'X';
    const Key other = parse_key_hex(std::string(64, 'f'));
    EXPECT_THROW(unpack(kKey, std::vector<uint8_t>(31, 0)), std::runtime_error);
    EXPECT_THROW(unpack(kKey, flipped), std::runtime_error);
    EXPECT_THROW(unpack(kKey, bad_magic), std::runtime_error);
    EXPECT_THROW(unpack(other, good), std::runtime_error);
    EXPECT_THROW(pack(kKey, "{not json"), std::invalid_argument);
    for (const char* bad_key : {"", "00", "zz0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"}) {
        EXPECT_THROW(parse_key_hex(bad_key), std::invalid_argument) << bad_key;
    }
}

}  // namespace
}  // namespace orvanta::kzv
