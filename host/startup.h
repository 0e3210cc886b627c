#pragma once
// The program's start-up: the context built on its own thread, handed to the
// window shell, and every failure turned into a fatal stop with status 101.

#include <pthread.h>

#include <functional>
#include <memory>
#include <string_view>

#include "../context/configuration.h"
#include "platform/window_shell.h"

namespace orvanta {

inline constexpr int kFatalExitStatus = 101;
inline constexpr size_t kContextThreadStack = 8 * 1024 * 1024;
inline constexpr std::string_view kContextThreadName = "create-generated-context";

// Seams for the tests: the real program uses the defaults.
struct StartupSeams {
    int (*start_thread)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) = pthread_create;
    GeneratedContext (*create_context)(EmbeddedAssetTable) = context_creation_closure;
    EmbeddedAssetTable (*asset_table)() = embedded_asset_table;
    std::function<std::unique_ptr<WindowShell>()> make_shell = make_platform_shell;
};

[[noreturn]] void run_application(const StartupSeams& seams = {});

// Writes a panic report for the named thread and stops the process with status 101.
[[noreturn]] void fatal_stop(std::string_view thread, std::string_view message);

}  // namespace orvanta
