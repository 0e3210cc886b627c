#pragma once
// Whether the web view composites its page through the GPU. On a software GL renderer that costs
// more than it saves: the renderer spends the start compiling shaders on the CPU and holds their
// memory, while drawing without compositing is quicker.

#include <optional>
#include <string_view>

namespace orvanta {

// The variable that forces the choice either way ("on" or "off"); unset or "auto" lets the host decide.
inline constexpr std::string_view kCompositingVariable = "ORVANTA_COMPOSITING";

enum class CompositingSetting { automatic, forced_on, forced_off };

enum class Compositing {
    left_as_is,  // the web view's own default (accelerated where it can be)
    on,
    off,
};

// Reads the variable's value; anything it does not know counts as automatic.
CompositingSetting parse_compositing_setting(const char* value);

// True for the names software rasterisers give as their GL renderer (llvmpipe, softpipe, …).
bool is_software_renderer(std::string_view gl_renderer);

// `gl_renderer` is the GL renderer's name, or nothing when no GL context could be had at all.
Compositing decide_compositing(CompositingSetting setting, const std::optional<std::string_view>& gl_renderer);

}  // namespace orvanta
