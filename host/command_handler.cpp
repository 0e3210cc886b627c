#include "command_handler.h"

#include <string_view>

#include "state_file.h"

namespace orvanta {
namespace {

constexpr std::string_view kLoadUserState = "load_user_state";
constexpr std::string_view kSaveUserState = "save_user_state";
// Optional: the page did not restore all of the file it was given, so that file is kept aside first.
constexpr const char* kKeepPreviousAside = "keepPreviousAside";

// The shell's own wording for an argument it cannot hand over.
std::string argument_error(std::string_view command, std::string_view key, std::string_view problem) {
    return "invalid args `" + std::string(key) + "` for command `" + std::string(command) + "`: " + std::string(problem);
}

void answer(const InvokeRecord& record, const StateFileResult& result, nlohmann::json value) {
    if (result.ok) {
        record.resolve(std::move(value));
    } else {
        record.reject(result.text);
    }
}

}  // namespace

bool handle_invoke(InvokeRecord record) {
    if (record.command == kLoadUserState) {
        StateFileResult result = read_user_state(record.app);
        if (result.ok) {
            record.resolve(std::move(result.text));
        } else {
            record.reject(result.text);
        }
        return true;
    }
    if (record.command != kSaveUserState) return false;

    const auto* arguments = std::get_if<nlohmann::json>(&record.arguments);
    if (arguments == nullptr) {
        record.reject(argument_error(kSaveUserState, "payload", "the call carried a raw body, not named arguments"));
        return true;
    }
    const auto payload = arguments->is_object() ? arguments->find("payload") : arguments->end();
    if (!arguments->is_object() || payload == arguments->end()) {
        record.reject(argument_error(kSaveUserState, "payload", "command save_user_state missing required key payload"));
        return true;
    }
    if (!payload->is_string()) {
        record.reject(argument_error(kSaveUserState, "payload", "expected a string, found " + std::string(payload->type_name())));
        return true;
    }
    const auto keep = arguments->find(kKeepPreviousAside);
    const bool keep_previous_aside = keep != arguments->end() && keep->is_boolean() && keep->get<bool>();
    const StateFileResult result = write_user_state(record.app, payload->get_ref<const std::string&>(), keep_previous_aside);
    // The page tells the learner where the file it replaced was kept.
    answer(record, result, result.kept_aside.empty() ? nlohmann::json(nullptr) : nlohmann::json{{"keptAside", result.kept_aside}});
    return true;
}

bool handle_invoke_once(InvokeRecord record) { return handle_invoke(std::move(record)); }

}  // namespace orvanta
