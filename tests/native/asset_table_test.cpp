/*
 * Tests the embedded asset table and the requests answered from it. The cases cover URL-to-file
 * mapping with fallback to index.html, content types and headers, and the Content-Security-Policy
 * that pages carry with the recorded script hash. They also cover listing, damaged Brotli streams,
 * a missing start page and the perfect hash lookup. Expected bytes are read from the fixture site
 * on disk, so each test checks the embedded copy against its source.
 */
#include <gtest/gtest.h>
#include <brotli/encode.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include "context/asset_response.h"
#include "context/configuration.h"
#include "test_support.h"
#include "tools/embed/perfect_hash_builder.h"

namespace orvanta {
namespace {

// Root of the fixture site, taken from a build-time macro.
const std::filesystem::path kSite = ORVANTA_FIXTURE_SITE;

// Copies the body bytes into a string so they compare directly with read_text results and print
// readably on failure.
std::string body_text(const AssetResponse& response) { return {response.body.begin(), response.body.end()}; }

TEST(AssetRequests, PathsFindTheirFilesOrFallBackToTheStartPage) {
    const AssetProvider provider(embedded_asset_table());
    const std::string index = testing::read_text(kSite / "index.html");
    struct Case {
        const char* url;
        std::string expected_body;
        const char* content_type;
    };
    // Every case expects 200. Paths with no matching file fall back to index.html: the bare
    // /assets/, a capitalised Index.html, the unknown surah-115 and another host's URL. Query and
    // fragment are ignored, percent escapes are decoded even in a directory name (%64ocs), and a
    // name without an extension or ending in a slash resolves to .html or index.html.
    const std::vector<Case> cases{
        {"orvanta://localhost/", index, "text/html"},
        {"orvanta://localhost", index, "text/html"},
        {"orvanta://localhost/index.html", index, "text/html"},
        {"orvanta://localhost/index", index, "text/html"},
        {"orvanta://localhost/guide", testing::read_text(kSite / "guide.html"), "text/html"},
        {"orvanta://localhost/docs/", testing::read_text(kSite / "docs/index.html"), "text/html"},
        {"orvanta://localhost/docs", testing::read_text(kSite / "docs/index.html"), "text/html"},
        {"orvanta://localhost/assets/", index, "text/html"},
        {"orvanta://localhost/assets/probe.js", testing::read_text(kSite / "assets/probe.js"), "text/javascript"},
        {"orvanta://localhost/assets/probe.css", testing::read_text(kSite / "assets/probe.css"), "text/css"},
        {"orvanta://localhost/assets/probe.css?v=2#top", testing::read_text(kSite / "assets/probe.css"), "text/css"},
        {"orvanta://localhost/assets/probe.woff2", testing::read_text(kSite / "assets/probe.woff2"), "font/woff2"},
        // Compiled as it streams in only when served as WebAssembly.
        {"orvanta://localhost/assets/probe.wasm", testing::read_text(kSite / "assets/probe.wasm"), "application/wasm"},
        {"orvanta://localhost/favicon.svg", testing::read_text(kSite / "favicon.svg"), "image/svg+xml"},
        {"orvanta://localhost/pixel.png", testing::read_text(kSite / "pixel.png"), "image/png"},
        {"orvanta://localhost/photo.jpg", testing::read_text(kSite / "photo.jpg"), "image/jpeg"},
        {"orvanta://localhost/docs/two%20words.txt", testing::read_text(kSite / "docs/two words.txt"),
         "application/octet-stream"},
        {"orvanta://localhost/%64ocs/index.html", testing::read_text(kSite / "docs/index.html"), "text/html"},
        {"orvanta://localhost/quran/surah-001.kzv", testing::read_text(kSite / "quran/surah-001.kzv"),
         "application/octet-stream"},
        {"orvanta://localhost/quran/surah-115.kzv", index, "text/html"},
        {"orvanta://localhost/Index.html", index, "text/html"},
        {"https://example.org/assets/probe.js", index, "text/html"},
    };
    for (const Case& c : cases) {
        const AssetResponse response = answer_asset_request(provider, c.url);
        EXPECT_EQ(response.status, 200) << c.url;
        EXPECT_EQ(response.content_type, c.content_type) << c.url;
        EXPECT_EQ(body_text(response), c.expected_body) << c.url;
        // With no policy passed, the only header is the CORS one.
        ASSERT_EQ(response.headers.size(), 1u) << c.url;
        EXPECT_EQ(response.headers[0].first, "Access-Control-Allow-Origin");
    }
}

TEST(AssetRequests, RecordedScriptHashIsTheDigestOfTheServedScript) {
    const EmbeddedAssetTable table = embedded_asset_table();
    const std::string script = testing::read_text(kSite / "assets/probe.js");
    // 32 digest bytes encode to 44 Base64 characters plus the terminating zero EVP_EncodeBlock
    // writes, which fits the 64-byte buffer.
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(script.data()), script.size(), digest);
    unsigned char encoded[64];
    EVP_EncodeBlock(encoded, digest, SHA256_DIGEST_LENGTH);
    ASSERT_EQ(table.global_script_hashes.size(), 1u);
    EXPECT_EQ(table.global_script_hashes[0].kind, CspHashKind::script);
    // A CSP hash source is the quoted 'sha256-' prefix followed by the Base64 digest.
    EXPECT_EQ(table.global_script_hashes[0].source, "'sha256-" + std::string(reinterpret_cast<char*>(encoded)) + "'");
    const AssetProvider provider(table);
    // The one global script hash is also reported for index.html.
    EXPECT_EQ(provider.page_hashes("index.html").size(), 1u);
}

TEST(AssetRequests, PagesCarryThePolicyWithTheScriptHashOtherFilesDoNot) {
    const AssetProvider provider(embedded_asset_table());
    const std::optional<std::string> policy = kContentSecurityPolicy;
    const std::string script_hash(embedded_asset_table().global_script_hashes[0].source);
    struct Case {
        const char* url;
        bool with_policy;
    };
    for (const Case& c : std::vector<Case>{{"orvanta://localhost/", true},
                                           {"orvanta://localhost/quran/surah-115.kzv", true},  // answered by the page
                                           {"orvanta://localhost/guide", true},
                                           {"orvanta://localhost/assets/probe.js", false},
                                           {"orvanta://localhost/favicon.svg", false}}) {
        const AssetResponse response = answer_asset_request(provider, c.url, policy);
        std::optional<std::string> header;
        for (const auto& [name, value] : response.headers) {
            if (name == "Content-Security-Policy") header = value;
        }
        // The policy header must appear exactly on responses that serve a page, including the
        // fallback, and never on scripts or images.
        ASSERT_EQ(header.has_value(), c.with_policy) << c.url;
        if (header) {
            EXPECT_NE(header->find("connect-src 'self';"), std::string::npos) << *header;
            // The recorded hash must follow 'self' and 'wasm-unsafe-eval' inside script-src,
            // closed by its semicolon.
            EXPECT_NE(header->find("script-src 'self' 'wasm-unsafe-eval' " + script_hash + ";"), std::string::npos) << *header;
            // WebAssembly may be compiled; script is never evaluated from text, nor run inline.
            EXPECT_EQ(header->find("'unsafe-eval'"), std::string::npos) << *header;
            EXPECT_EQ(header->find("'unsafe-inline'"), std::string::npos) << *header;
        }
    }
}

TEST(AssetRequests, HashesGoIntoTheDirectiveOfTheirKind) {
    const std::vector<CspHash> hashes{{CspHashKind::script, "'sha256-A'"}, {CspHashKind::style, "'sha256-B'"}};
    // Each hash joins the directive named by its kind. In the second case the empty directive
    // between ';;' is dropped, the hashes are dropped for lack of a matching directive, and the
    // trailing space stays. An empty policy stays empty.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"default-src 'self'; script-src 'self'; style-src 'self'",
         "default-src 'self'; script-src 'self' 'sha256-A'; style-src 'self' 'sha256-B'"},
        {"default-src 'self';; img-src 'self' ", "default-src 'self'; img-src 'self' "},
        {"", ""},
    };
    for (const auto& [policy, expected] : cases) EXPECT_EQ(policy_with_hashes(policy, hashes), expected) << policy;
}

TEST(AssetRequests, ListGivesEveryFileOnceWithItsStoredBytes) {
    const AssetProvider provider(embedded_asset_table());
    size_t files = 0;
    // Adding the bool counts the regular files under the site.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSite)) files += entry.is_regular_file();
    std::set<std::string> listed;
    for (const AssetEntry& entry : provider.list()) {
        listed.insert(std::string(entry.path));
        // Each stored stream must decompress to exactly as many bytes as its source file.
        EXPECT_EQ(brotli_decompress(entry.compressed).value().size(),
                  std::filesystem::file_size(kSite / std::string(entry.path)));
    }
    // The distinct listed paths must be as many as the files on disk.
    EXPECT_EQ(listed.size(), files);
}

std::vector<uint8_t> compress(const std::string& text) {
    // The worst-case bound plus slack sizes the buffer; size is in and out, so afterwards it holds
    // the bytes written and out is trimmed to it.
    size_t size = BrotliEncoderMaxCompressedSize(text.size()) + 16;
    std::vector<uint8_t> out(size);
    BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                          reinterpret_cast<const uint8_t*>(text.data()), &size, out.data());
    out.resize(size);
    return out;
}

TEST(AssetRequests, DamagedStreamIsTreatedAsMissing) {
    const std::vector<uint8_t> page = compress("<p>start</p>");
    std::vector<uint8_t> truncated = compress(std::string(5000, 'a') + "tail");
    // Halving the stream leaves it incomplete.
    truncated.resize(truncated.size() / 2);
    const std::vector<uint8_t> garbage{0xff, 0x13, 0x37, 0x00, 0x42};
    std::vector<uint8_t> trailing = page;
    // A complete stream followed by one extra byte must also be refused.
    trailing.push_back(0x00);

    const std::vector<std::string> keys{"index.html", "broken.js", "garbage.css", "trailing.html"};
    const PerfectHashLayout layout = build_perfect_hash(keys);
    const std::vector<std::vector<uint8_t>> streams{page, truncated, garbage, trailing};
    std::vector<AssetEntry> entries;
    // Entries go in slot order: slot_to_key gives, for each slot, the index of its key, and
    // streams shares the keys' indices.
    for (size_t key : layout.slot_to_key) entries.push_back(AssetEntry{keys[key], streams[key]});
    // Only the map part of the table is filled; the other two members stay empty.
    const AssetProvider provider(EmbeddedAssetTable{{layout.key, layout.displacements, entries}, {}, {}});

    // Each damaged file counts as missing, so its request falls back to the intact index.html and
    // still gets 200.
    for (const char* url : {"orvanta://localhost/broken.js", "orvanta://localhost/garbage.css",
                            "orvanta://localhost/trailing.html"}) {
        const AssetResponse response = answer_asset_request(provider, url);
        EXPECT_EQ(response.status, 200) << url;
        EXPECT_EQ(body_text(response), "<p>start</p>") << url;
    }
}

TEST(AssetRequests, WithoutAStartPageTheAnswerIsAServerError) {
    // An empty table has no index.html to fall back to, so even the root gets 500 with a
    // plain-text body.
    const AssetProvider provider(EmbeddedAssetTable{});
    const AssetResponse response = answer_asset_request(provider, "orvanta://localhost/");
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.content_type, "text/plain");
}

TEST(PerfectHash, EveryKeyIsFoundAndNoOtherKeyIs) {
    std::vector<std::string> keys;
    for (int i = 1; i <= 123; ++i) keys.push_back("quran/surah-" + std::to_string(i) + ".kzv");
    const PerfectHashLayout layout = build_perfect_hash(keys);
    // 123 keys give 41 displacement buckets, three keys per bucket on average.
    EXPECT_EQ(layout.displacements.size(), 41u);
    std::vector<AssetEntry> entries;
    for (size_t key : layout.slot_to_key) entries.push_back(AssetEntry{keys[key], {}});
    const PerfectHashMap<AssetEntry> map{layout.key, layout.displacements, entries};
    for (const std::string& key : keys) {
        const AssetEntry* found = find_asset(map, key);
        ASSERT_NE(found, nullptr) << key;
        EXPECT_EQ(found->path, key);
    }
    // Lookups of a key outside the set, of the empty key and in an empty map must miss rather than
    // return whatever entry sits in the hashed slot.
    EXPECT_EQ(find_asset(map, "quran/surah-124.kzv"), nullptr);
    EXPECT_EQ(find_asset(map, ""), nullptr);
    EXPECT_EQ(find_asset(PerfectHashMap<AssetEntry>{}, "index.html"), nullptr);
}

}  // namespace
}  // namespace orvanta
