#pragma once
// What counts as readable text and as JSON, judged the way the page judges it: strict UTF-8,
// and the JSON grammar of the page's parser (any \u escape, lone surrogate halves included;
// no NaN, no comments, no trailing commas). Shared by the state file and the data-file tool.

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

bool is_valid_utf8(std::string_view text);

// The text without one leading UTF-8 byte-order mark, which the page's decoder drops too.
std::string_view without_byte_order_mark(std::string_view text);

// True when the text holds nothing but JSON white space.
bool is_json_blank(std::string_view text);

// One member of the top-level object: its name as written, the first character of its value
// ('{', '[', '"', 't', 'f', 'n' or a digit or '-'), and for a short text value the text as written.
struct JsonTopMember {
    std::string name;
    char kind = 0;
    std::string short_text;
};

struct JsonTextCheck {
    bool valid = false;
    bool object = false;  // the top-level value is an object
    std::string error;    // why it is not JSON, with the byte offset
    std::vector<JsonTopMember> members;  // when the top-level value is an object
};

// Checks UTF-8 JSON text without building it and without recursion, so no depth is too deep.
JsonTextCheck check_json_text(std::string_view text);

}  // namespace orvanta
