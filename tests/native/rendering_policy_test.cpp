/*
 * Checks two decisions from the rendering policy. is_software_renderer classifies a GL renderer
 * string. decide_compositing combines a compositing setting, parsed first by
 * parse_compositing_setting, with the renderer string, if there is one, into off, on or
 * left_as_is. The cases show that a forced value wins over whatever the renderer is, while an
 * unset or automatic setting follows the renderer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rendering_policy.h"

namespace orvanta {
namespace {

// Layered renderers are judged by what they wrap: an entry naming another renderer in parentheses
// counts as software only when the wrapped one is a software rasteriser.
TEST(RenderingPolicy, TellsSoftwareRenderersFromGpus) {
    struct Case {
        const char* renderer;
        bool software;
    };
    const std::vector<Case> cases{
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"SWR (LLVM 12.0.0, 256 bits)", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
        {"D3D12 (Microsoft Basic Render Driver)", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        // Names LLVM, the compiler, not the software rasteriser built on it.
        {"AMD Radeon RX 6800 XT (navi21, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"virgl (Mesa Intel(R) Xe Graphics (TGL GT2))", false},
        {"Mali-G52 (Panfrost)", false},
        {"SVGA3D; build: RELEASE;  LLVM;", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_software_renderer(c.renderer), c.software) << c.renderer;
}

TEST(RenderingPolicy, TurnsCompositingOffOnASoftwareRendererUnlessForced) {
    struct Case {
        const char* setting;
        std::optional<std::string> renderer;
        Compositing expected;
    };
    const std::string gpu = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";
    const std::string software = "llvmpipe (LLVM 15.0.6, 256 bits)";
    // Without a forced value, only a recognised GPU leaves compositing as is; a software renderer,
    // no renderer string at all, or an empty one turns it off. Values match regardless of case
    // ("ON", "False"), and an unrecognised value with a software renderer still gives off.
    const std::vector<Case> cases{
        {nullptr, software, Compositing::off},
        {nullptr, gpu, Compositing::left_as_is},
        {nullptr, std::nullopt, Compositing::off},  // no GL context could be made at all
        {nullptr, std::string(), Compositing::off},
        {"auto", gpu, Compositing::left_as_is},
        {"something else", software, Compositing::off},
        {"on", software, Compositing::on},
        {"ON", std::nullopt, Compositing::on},
        {"1", software, Compositing::on},
        {"true", software, Compositing::on},
        {"off", gpu, Compositing::off},
        {"0", gpu, Compositing::off},
        {"False", gpu, Compositing::off},
    };
    for (const Case& c : cases) {
        // The string_view points into the case's own string, which lives in cases for the whole
        // loop, so it cannot dangle during the call.
        const std::optional<std::string_view> renderer =
            c.renderer ? std::optional<std::string_view>(*c.renderer) : std::nullopt;
        EXPECT_EQ(decide_compositing(parse_compositing_setting(c.setting), renderer), c.expected)
            << (c.setting ? c.setting : "(unset)") << " / " << c.renderer.value_or("(none)");
    }
}

}  // namespace
}  // namespace orvanta
