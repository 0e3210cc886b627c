/*
 * Starts the program by building the generated context on a separate thread with an 8 MiB stack,
 * then handing it to a window shell made from the seams, running the shell and exiting with its
 * exit code. The thread writes the context into a payload on the caller's stack, and the caller
 * reads it only after joining. Each failure shown here prints a panic-style report on stderr and
 * ends the process with kFatalExitStatus: a thread that cannot start, a throw during context
 * creation, a shell build error, or a setup error.
 */
#include "startup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "command_handler.h"
#include "state_file.h"

namespace orvanta {
namespace {

// Both strings are printed with an explicit length, so neither needs a terminating NUL.
void write_panic_report(std::string_view thread, std::string_view message) {
    std::fprintf(stderr, "thread '%.*s' panicked: %.*s\n", static_cast<int>(thread.size()), thread.data(),
                 static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
}

struct ContextThreadPayload {
    GeneratedContext (*create_context)(EmbeddedAssetTable);
    EmbeddedAssetTable assets;
    std::optional<GeneratedContext> context;
};

// No exception leaves the thread; an empty context after the join is how the caller learns
// creation failed.
void* context_thread_body(void* argument) {
    auto* payload = static_cast<ContextThreadPayload*>(argument);
    // The kernel keeps at most 15 characters of a thread name.
    pthread_setname_np(pthread_self(), std::string(kContextThreadName.substr(0, 15)).c_str());
    try {
        payload->context.emplace(payload->create_context(payload->assets));
    } catch (const std::exception& error) {
        write_panic_report(kContextThreadName, error.what());
    } catch (...) {
        write_panic_report(kContextThreadName, "unknown error");
    }
    return nullptr;
}

GeneratedContext build_context_on_its_own_thread(const StartupSeams& seams) {
    ContextThreadPayload payload{seams.create_context, seams.asset_table(), std::nullopt};

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kContextThreadStack);
    pthread_t thread{};
    const int error_number = seams.start_thread(&thread, &attributes, context_thread_body, &payload);
    pthread_attr_destroy(&attributes);
    if (error_number != 0) {
        fatal_stop("main", "unable to create thread with 8MiB stack: " + std::string(std::strerror(error_number)) +
                               " (os error " + std::to_string(error_number) + ")");
    }
    // The join must come before reading payload.context, which the thread writes.
    pthread_join(thread, nullptr);
    if (!payload.context) {
        std::fputs("failed to create the generated application context: the context-creation thread panicked\n", stderr);
        std::fflush(stderr);
        // Nothing on the main thread is unwound: the process ends here.
        std::_Exit(kFatalExitStatus);
    }
    return std::move(*payload.context);
}

}  // namespace

void fatal_stop(std::string_view thread, std::string_view message) {
    write_panic_report(thread, message);
    std::_Exit(kFatalExitStatus);
}

void run_application(const StartupSeams& seams) {
    const GeneratedContext context = build_context_on_its_own_thread(seams);

    std::unique_ptr<WindowShell> shell = seams.make_shell();
    if (const auto error = shell->build(context, handle_invoke, mark_last_change_unsaved)) {
        fatal_stop("main", "running the application failed: " + *error);
    }
    const RunOutcome outcome = shell->run();
    if (outcome.setup_error) fatal_stop("main", "setting up the application failed: " + *outcome.setup_error);
    // The shell is destroyed here because std::exit does not destroy this frame's local objects.
    shell.reset();
    std::exit(outcome.exit_code);
}

}  // namespace orvanta
