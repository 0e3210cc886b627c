#pragma once
// The desktop window shell, one backend per platform: it opens the configured
// window with its web view, serves the embedded front end on the application
// scheme, carries page calls over the bridge and runs the event loop.

#include <memory>
#include <optional>
#include <string>

#include "../../context/configuration.h"
#include "../invoke.h"

namespace orvanta {

// Leaves word for the next start that the page's last change never reached the state file.
using LastChangeUnsaved = void (*)(const AppHandle& app);

struct RunOutcome {
    int exit_code = 0;
    std::optional<std::string> setup_error;  // a window or web view could not be created
};

class WindowShell {
public:
    virtual ~WindowShell() = default;
    // Creates the event loop and registers the scheme and the bridge; an error text on failure.
    virtual std::optional<std::string> build(const GeneratedContext& context, CommandHandler handler,
                                             LastChangeUnsaved last_change_unsaved) = 0;
    // Creates the configured windows and runs until the last one is closed, or until a signal that
    // ends the session (SIGTERM, SIGHUP, SIGINT) once the page's last change is saved.
    virtual RunOutcome run() = 0;
};

std::unique_ptr<WindowShell> make_platform_shell();

// The property under which the page finds the bridge object on its window.
inline constexpr const char* kBridgeProperty = "__ORVANTA_HOST__";

}  // namespace orvanta
