/*
 * Checks text as strict UTF-8 and as JSON in one forward pass, without building a value.
 * JsonScanner moves a single cursor `i_` through the text and keeps the still-open brackets in a
 * vector rather than on the call stack. A three-state loop in run decides whether a value, a
 * member name, or a separator or closer must come next. scan_scalar, scan_string and scan_number
 * advance the cursor, leaving a reason in `error_` on failure, which run turns into a message with
 * the byte offset through fail. is_valid_utf8 and the string scanner share one decoder,
 * utf8_sequence_length.
 */
#include "json_text.h"

#include <cstdint>
#include <vector>

namespace orvanta {
namespace {

// Length of the well-formed UTF-8 sequence starting at text[i], or 0 when it is malformed
// (overlong forms, surrogate halves and code points past U+10FFFF included).
size_t utf8_sequence_length(std::string_view text, size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) return 1;
    size_t length = 0;
    uint32_t code_point = 0;
    // The lead byte fixes the sequence length and how many payload bits it carries: 110xxxxx gives
    // 2 bytes with 5 bits, 1110xxxx gives 3 with 4, and 11110xxx gives 4 with 3. Continuation
    // bytes and bytes 0xf8 and above fall to the else branch and are malformed.
    if ((byte & 0xe0) == 0xc0) {
        length = 2;
        code_point = byte & 0x1f;
    } else if ((byte & 0xf0) == 0xe0) {
        length = 3;
        code_point = byte & 0x0f;
    } else if ((byte & 0xf8) == 0xf0) {
        length = 4;
        code_point = byte & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed, so nothing past the end is
    // read.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xc0) != 0x80) return 0;
        // Each continuation byte adds six bits. For example, C3 A9 gives (0x03 << 6) | 0x29 =
        // 0xE9.
        code_point = (code_point << 6) | (next & 0x3f);
    }
    // The smallest code point each length may encode. Anything below it is an overlong form: C0 80
    // decodes to 0, which is under 0x80, and is rejected.
    constexpr uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code_point < smallest[length] || code_point > 0x10ffff || (code_point >= 0xd800 && code_point <= 0xdfff)) {
        return 0;
    }
    return length;
}

bool is_json_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex_digit(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

class JsonScanner {
public:
    // Top-level texts longer than this are not kept: only short values (a name, a setting) are looked at.
    static constexpr size_t kShortText = 64;

    explicit JsonScanner(std::string_view text) : text_(text) {}

    // `open` holds the brackets not yet closed, and `next` says what the grammar allows at the
    // cursor. A top-level scalar goes straight to after_value, where an empty `open` means the
    // text must end there.
    JsonTextCheck run() {
        skip_space();
        if (at_end()) return fail("no value");
        JsonTextCheck result;
        // Decided from the first character only. fail returns a fresh result, so `object` and
        // `members` are reported only for valid text.
        result.object = text_[i_] == '{';
        // The containers still open; a vector instead of the call stack keeps any depth safe.
        std::vector<char> open;
        enum class Next { value, key, after_value } next = Next::value;
        for (;;) {
            skip_space();
            if (next == Next::value) {
                if (at_end()) return fail("the text ends where a value should be");
                const char c = text_[i_];
                // The value belongs directly to the top-level object. Its member was pushed by the
                // key state just before, so members.back() is that member.
                const bool top_member = open.size() == 1 && open.back() == '{';
                if (top_member) result.members.back().kind = c;
                if (c == '{' || c == '[') {
                    open.push_back(c);
                    ++i_;
                    skip_space();
                    const char close = c == '{' ? '}' : ']';
                    // An empty container closes at once, so '{}' never asks for a name and '[]'
                    // never asks for a value. A trailing comma, as in [1,], then fails as an
                    // unexpected character.
                    if (!at_end() && text_[i_] == close) {
                        ++i_;
                        open.pop_back();
                        next = Next::after_value;
                    } else {
                        // Inside an object a member name must come first; inside an array, the
                        // first element.
                        next = c == '{' ? Next::key : Next::value;
                    }
                    continue;
                }
                const size_t value_start = i_;
                if (!scan_scalar()) return fail(error_);
                // The scanned span includes both quotes, so a text of up to kShortText bytes as
                // written spans at most kShortText + 2. The stored copy drops the quotes and keeps
                // escapes as written; for example, "ab" spans 4 bytes and stores ab.
                if (top_member && c == '"' && i_ - value_start <= kShortText + 2) {
                    result.members.back().short_text = text_.substr(value_start + 1, i_ - value_start - 2);
                }
                next = Next::after_value;
            } else if (next == Next::key) {
                if (at_end() || text_[i_] != '"') return fail("a member name in double quotes was expected");
                const size_t name_start = i_ + 1;
                if (!scan_string()) return fail(error_);
                // Names are recorded only at nesting depth one, which in key state is always the
                // top-level object. The span runs from after the opening quote to before the
                // closing one.
                if (open.size() == 1) result.members.push_back({std::string(text_.substr(name_start, i_ - 1 - name_start)), 0, {}});
                skip_space();
                if (at_end() || text_[i_] != ':') return fail("':' was expected after the member name");
                ++i_;
                next = Next::value;
            } else {
                // With nothing open, the single top-level value is complete and only white space
                // may follow it.
                if (open.empty()) {
                    if (!at_end()) return fail("unexpected text after the value");
                    result.valid = true;
                    return result;
                }
                if (at_end()) return fail("the text ends inside an unclosed value");
                const char c = text_[i_];
                const char close = open.back() == '{' ? '}' : ']';
                if (c == ',') {
                    ++i_;
                    // After a comma, an object wants another name and an array wants another
                    // value.
                    next = open.back() == '{' ? Next::key : Next::value;
                } else if (c == close) {
                    ++i_;
                    open.pop_back();
                } else {
                    return fail(open.back() == '{' ? "',' or '}' was expected" : "',' or ']' was expected");
                }
            }
        }
    }

private:
    bool at_end() const { return i_ >= text_.size(); }

    void skip_space() {
        while (!at_end() && is_json_space(text_[i_])) ++i_;
    }

    // Discards any members gathered so far. `i_` is the offset where scanning stopped.
    JsonTextCheck fail(const std::string& why) const {
        JsonTextCheck result;
        result.error = why + " at byte " + std::to_string(i_);
        return result;
    }

    // Stores the reason for run to pass to fail, and returns false so scanners can end with
    // `return error(...)`.
    bool error(const char* why) {
        error_ = why;
        return false;
    }

    bool scan_scalar() {
        const char c = text_[i_];
        if (c == '"') return scan_string();
        if (c == '-' || is_digit(c)) return scan_number();
        // Literals match by prefix: 'truex' scans 'true', and the 'x' is then refused by
        // after_value as neither separator nor end.
        for (std::string_view word : {std::string_view("true"), std::string_view("false"), std::string_view("null")}) {
            if (text_.substr(i_, word.size()) == word) {
                i_ += word.size();
                return true;
            }
        }
        return error("unexpected character");
    }

    bool scan_string() {
        ++i_;  // the opening quote
        while (!at_end()) {
            const auto byte = static_cast<unsigned char>(text_[i_]);
            if (byte == '"') {
                ++i_;
                return true;
            }
            // Raw bytes below 0x20, tab and newline included, must be escaped inside JSON strings.
            if (byte < 0x20) return error("control character inside a string");
            if (byte == '\\') {
                // A backslash as the last byte leaves the loop and is reported as an unterminated
                // string.
                if (i_ + 1 >= text_.size()) break;
                const char escaped = text_[i_ + 1];
                if (escaped == 'u') {
                    // Any four hex digits: the page's parser takes lone surrogate halves as they are.
                    for (size_t k = 2; k < 6; ++k) {
                        if (i_ + k >= text_.size() || !is_hex_digit(text_[i_ + k])) return error("bad \\u escape");
                    }
                    // Skips the backslash, the 'u' and the four hex digits.
                    i_ += 6;
                } else if (std::string_view("\"\\/bfnrt").find(escaped) != std::string_view::npos) {
                    i_ += 2;
                } else {
                    return error("bad escape");
                }
                continue;
            }
            // ASCII bytes other than the quote, the backslash and control characters pass as they
            // are. Any higher byte must start a whole well-formed UTF-8 sequence.
            if (byte < 0x80) {
                ++i_;
                continue;
            }
            const size_t length = utf8_sequence_length(text_, i_);
            if (length == 0) return error("invalid UTF-8");
            i_ += length;
        }
        return error("unterminated string");
    }

    // Follows the JSON number grammar: an optional minus; then a lone 0 or digits with no leading
    // zero; an optional fraction with at least one digit; an optional exponent with at least one
    // digit. '01' scans only '0', and the '1' is then refused as unexpected text.
    bool scan_number() {
        if (text_[i_] == '-') ++i_;
        if (at_end() || !is_digit(text_[i_])) return error("bad number");
        if (text_[i_] == '0') {
            ++i_;
        } else {
            while (!at_end() && is_digit(text_[i_])) ++i_;
        }
        if (!at_end() && text_[i_] == '.') {
            ++i_;
            if (at_end() || !is_digit(text_[i_])) return error("bad number");
            while (!at_end() && is_digit(text_[i_])) ++i_;
        }
        if (!at_end() && (text_[i_] == 'e' || text_[i_] == 'E')) {
            ++i_;
            if (!at_end() && (text_[i_] == '+' || text_[i_] == '-')) ++i_;
            if (at_end() || !is_digit(text_[i_])) return error("bad number");
            while (!at_end() && is_digit(text_[i_])) ++i_;
        }
        return true;
    }

    std::string_view text_;
    size_t i_ = 0;
    const char* error_ = "";
};

}  // namespace

// Applies the same strict decoding as strings inside JSON, but to the whole text. All ASCII bytes
// are accepted, control characters included.
bool is_valid_utf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t length = utf8_sequence_length(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// The byte-order mark is the three bytes EF BB BF. Only one mark is removed.
std::string_view without_byte_order_mark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

// An empty text counts as blank.
bool is_json_blank(std::string_view text) {
    for (const char c : text) {
        if (!is_json_space(c)) return false;
    }
    return true;
}

// Each call builds its own scanner, so no state carries over between texts.
JsonTextCheck check_json_text(std::string_view text) { return JsonScanner(text).run(); }

}  // namespace orvanta
