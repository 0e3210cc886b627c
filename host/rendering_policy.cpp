/*
 * Decides whether the web view composites through the GPU: the environment setting is parsed into
 * forced on, forced off or automatic, and in the automatic case the GL renderer name is checked
 * against known software rasterisers, turning compositing off for them.
 */
#include "rendering_policy.h"

#include <array>
#include <cctype>
#include <string>

namespace orvanta {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Whole words, so that a hardware name merely containing the letters is not taken for one.
constexpr std::array kSoftwareWords{"llvmpipe", "softpipe", "swrast", "lavapipe", "swiftshader", "swr"};
constexpr std::array kSoftwarePhrases{"software rasterizer", "software renderer", "basic render driver", "gdi generic"};

}  // namespace

CompositingSetting parse_compositing_setting(const char* value) {
    if (value == nullptr) return CompositingSetting::automatic;
    const std::string text = lower(value);
    // Matching is case-insensitive, so "ON" or "True" force compositing; "auto" and anything else
    // fall to automatic.
    if (text == "on" || text == "1" || text == "true") return CompositingSetting::forced_on;
    if (text == "off" || text == "0" || text == "false") return CompositingSetting::forced_off;
    return CompositingSetting::automatic;
}

bool is_software_renderer(std::string_view gl_renderer) {
    const std::string name = lower(gl_renderer);
    for (const char* phrase : kSoftwarePhrases) {
        if (name.find(phrase) != std::string::npos) return true;
    }
    // Splits the name into runs of letters and digits; for "Mesa llvmpipe (LLVM 15)" the words are
    // mesa, llvmpipe, llvm and 15, so llvmpipe matches, while a word like "swrx" does not match
    // "swr".
    size_t start = 0;
    while (start < name.size()) {
        while (start < name.size() && !std::isalnum(static_cast<unsigned char>(name[start]))) ++start;
        size_t end = start;
        while (end < name.size() && std::isalnum(static_cast<unsigned char>(name[end]))) ++end;
        const std::string_view word(name.data() + start, end - start);
        for (const char* software : kSoftwareWords) {
            if (word == software) return true;
        }
        start = end;
    }
    return false;
}

Compositing decide_compositing(CompositingSetting setting, const std::optional<std::string_view>& gl_renderer) {
    switch (setting) {
        case CompositingSetting::forced_on: return Compositing::on;
        case CompositingSetting::forced_off: return Compositing::off;
        case CompositingSetting::automatic: break;
    }
    // A missing or empty name counts as software, so compositing goes off unless it was forced.
    if (!gl_renderer || gl_renderer->empty() || is_software_renderer(*gl_renderer)) return Compositing::off;
    return Compositing::left_as_is;
}

}  // namespace orvanta
