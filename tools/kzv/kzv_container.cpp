/*
 * Packs JSON text into a .kzv container and unpacks it again. pack checks that the text is UTF-8
 * JSON, gzips it and hands it to seal, which writes the magic bytes, a random IV, the AES-256-GCM
 * ciphertext and the tag, in that order. unpack reverses this: it checks size and magic, then
 * decrypts and verifies the tag. After that, gunzip and checked_json_text accept only one complete
 * gzip member holding UTF-8 JSON, dropping one leading byte-order mark. parse_key_hex turns 64 hex
 * digits into the 32-byte key that both directions use.
 */
#include "kzv_container.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>

#include "host/json_text.h"

namespace orvanta::kzv {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The unique_ptr frees the context on every exit, including a throw from a failed OpenSSL step.
CipherContext new_cipher_context() {
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context) throw std::runtime_error("cannot create a cipher context");
    return context;
}

// Returns -1 for any non-hex character, so the caller can refuse the key.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Surrounding spaces, tabs and line breaks are ignored, and digits may be either case; each pair
// becomes one byte, high digit first, so "0a" gives 0 * 16 + 10 = 10.
Key parse_key_hex(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    // Empty or all-whitespace text gives an empty view, which then fails the length check.
    const std::string_view digits = first == std::string_view::npos ? std::string_view{} : text.substr(first, last - first + 1);
    if (digits.size() != 64) throw std::invalid_argument("the data-file key must be 64 hexadecimal digits (32 bytes)");
    Key key{};
    for (size_t i = 0; i < key.size(); ++i) {
        const int high = hex_digit(digits[2 * i]), low = hex_digit(digits[2 * i + 1]);
        if (high < 0 || low < 0) throw std::invalid_argument("the data-file key must be 64 hexadecimal digits (32 bytes)");
        key[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return key;
}

std::vector<uint8_t> gzip(std::string_view bytes, int level) {
    if (level < 1 || level > 9) throw std::invalid_argument("the gzip level must be 1 to 9");
    z_stream stream{};
    // 15 + 16: a gzip header and trailer around the deflate stream.
    if (deflateInit2(&stream, level, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("cannot start gzip compression");
    }
    // deflateBound is the worst-case output for this input, so the single Z_FINISH call below can
    // finish the stream; 32 bytes are spare.
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    // total_out is read before deflateEnd releases the stream.
    const size_t written = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("gzip compression failed");
    out.resize(written);
    return out;
}

std::string gunzip(const std::vector<uint8_t>& bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK) throw std::runtime_error("cannot start gzip decompression");
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    char block[65536];
    int result = Z_OK;
    // Inflates in 64 KiB blocks until the stream ends or fails. Z_BUF_ERROR with no input left
    // means the data stopped early, and the check after the loop then rejects it.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(block, sizeof block - stream.avail_out);
        if (result == Z_BUF_ERROR && stream.avail_in == 0) break;
    }
    // After the first member ends, next_in points at any leftover bytes; 0x1f 0x8b are the gzip
    // magic bytes that start another member.
    const bool second_member = stream.avail_in >= 2 && stream.next_in[0] == 0x1f && stream.next_in[1] == 0x8b;
    const bool extra_bytes = stream.avail_in > 0;
    inflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("the plaintext is not a complete gzip stream");
    // The page's decompressor refuses anything after the first member, so the tool does too.
    if (second_member) throw std::runtime_error("a second gzip member follows the first");
    if (extra_bytes) throw std::runtime_error("extra bytes follow the gzip stream");
    return out;
}

std::string checked_json_text(std::string text) {
    if (!is_valid_utf8(text)) throw std::runtime_error("the JSON text is not valid UTF-8");
    // The page's decoder drops one byte-order mark before parsing.
    if (without_byte_order_mark(text).size() != text.size()) text.erase(0, 3);
    if (const JsonTextCheck check = check_json_text(text); !check.valid) throw std::runtime_error("not JSON: " + check.error);
    return text;
}

std::vector<uint8_t> pack(const Key& key, std::string_view json_text, int level) {
    if (!is_valid_utf8(json_text)) throw std::invalid_argument("the input is not valid UTF-8");
    // JSON is checked with any byte-order mark ignored, but the original text, mark included, is
    // what gets compressed; unpack drops that mark again.
    if (!check_json_text(without_byte_order_mark(json_text)).valid) throw std::invalid_argument("the input is not JSON");
    return seal(key, gzip(json_text, level));
}

std::vector<uint8_t> seal(const Key& key, const std::vector<uint8_t>& plaintext) {
    std::vector<uint8_t> file(kMagic.begin(), kMagic.end());
    uint8_t iv[kIvSize];
    // A fresh random IV per seal means the same input gives a different file each time.
    if (RAND_bytes(iv, sizeof iv) != 1) throw std::runtime_error("no random bytes for the IV");
    file.insert(file.end(), iv, iv + kIvSize);

    CipherContext context = new_cipher_context();
    const size_t header = file.size();
    // GCM output is as long as its input, so the buffer is sized up front for ciphertext plus tag.
    file.resize(header + plaintext.size() + kTagSize);
    int length = 0, final_length = 0;
    // The cipher is chosen first so the IV length can be set before the key and IV are loaded.
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kIvSize, nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.data(), iv) != 1 ||
        EVP_EncryptUpdate(context.get(), file.data() + header, &length, plaintext.data(), static_cast<int>(plaintext.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), file.data() + header + length, &final_length) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, file.data() + header + length + final_length) != 1) {
        throw std::runtime_error("encryption failed");
    }
    return file;
}

std::string unpack(const Key& key, const std::vector<uint8_t>& file) {
    // The smallest valid file is a header and tag around an empty ciphertext.
    if (file.size() < kMagic.size() + kIvSize + kTagSize) throw std::runtime_error("file too small to be a .kzv container");
    if (!std::equal(kMagic.begin(), kMagic.end(), file.begin())) throw std::runtime_error("not a .kzv container (bad magic)");
    const uint8_t* iv = file.data() + kMagic.size();
    const uint8_t* ciphertext = iv + kIvSize;
    const size_t ciphertext_size = file.size() - kMagic.size() - kIvSize - kTagSize;
    std::vector<uint8_t> tag(file.end() - kTagSize, file.end());

    CipherContext context = new_cipher_context();
    // Sixteen bytes of slack are left for the output buffer.
    std::vector<uint8_t> plaintext(ciphertext_size + 16);
    int length = 0, final_length = 0;
    // The tag must be set before DecryptFinal, which verifies it; a wrong key or any changed byte
    // fails there, and nothing is returned.
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kIvSize, nullptr) != 1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.data(), iv) != 1 ||
        EVP_DecryptUpdate(context.get(), plaintext.data(), &length, ciphertext, static_cast<int>(ciphertext_size)) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), plaintext.data() + length, &final_length) != 1) {
        throw std::runtime_error("decryption failed: wrong key or damaged file");
    }
    plaintext.resize(static_cast<size_t>(length + final_length));
    // Only after authentication is the plaintext decompressed and checked as JSON.
    return checked_json_text(gunzip(plaintext));
}

}  // namespace orvanta::kzv
