#pragma once
// Finds the GL renderer the web view would composite with, and applies the host's decision to a
// web view's settings.

#include <webkit2/webkit2.h>

#include <future>
#include <optional>
#include <string>

#include "../../rendering_policy.h"

namespace orvanta {

// The name a GL ES context reports as its renderer, or nothing when no context can be made.
std::optional<std::string> probe_gl_renderer();

// Reads the setting and, only when it leaves the choice to the host, asks the renderer on a thread
// of its own, so the probe overlaps the rest of the shell's start-up.
std::shared_future<Compositing> start_compositing_decision();

void apply_compositing(WebKitSettings* settings, Compositing compositing);

// Without compositing the web view draws no backdrop blur; the page is told so through the
// attribute data-backdrop-blur="off" on its root, set before its own scripts and styles apply.
void mark_pages_without_backdrop_blur(WebKitUserContentManager* content, Compositing compositing,
                                      const char* const* app_pages);

}  // namespace orvanta
