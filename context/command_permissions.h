#pragma once
// Permission tables of the window shell's built-in command groups, and the rule
// by which a page call of a built-in command is allowed or refused.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

struct PermissionSet {
    std::string identifier;
    std::string description;
    std::vector<std::string> members;
};

struct CommandPermission {
    std::string identifier;
    std::optional<std::string> description;
    std::vector<std::string> allowed_commands;
    std::vector<std::string> denied_commands;
};

struct CommandGroupManifest {
    std::optional<PermissionSet> default_set;
    std::map<std::string, CommandPermission> permissions;
    std::map<std::string, PermissionSet> named_sets;
};

enum class CallOriginKind { local, remote };

struct CallOrigin {
    CallOriginKind kind = CallOriginKind::local;
    std::string remote_pattern;  // only for remote grants
};

struct ResolvedCommandEntry {
    CallOrigin origin;
    std::vector<std::string> window_patterns;
    std::vector<std::string> webview_patterns;
    std::optional<uint64_t> scope_key;
};

struct ResolvedCommandTable {
    std::map<std::string, std::vector<ResolvedCommandEntry>> allowed;
    std::map<std::string, std::vector<ResolvedCommandEntry>> denied;
    bool app_manifest_present = false;
};

struct CommandPermissionTables {
    std::map<std::string, CommandGroupManifest> manifests;
    ResolvedCommandTable resolved;
};

CommandPermissionTables build_command_permission_tables();

// The call as the shell sees it.
struct CommandCall {
    std::string_view command;  // full name, e.g. "plugin:window|title"
    std::string_view window_label;
    std::string_view webview_label;
    CallOriginKind origin = CallOriginKind::local;
};

bool is_builtin_command(std::string_view command);

// The grants that allow a built-in command call; empty when it is refused.
std::vector<ResolvedCommandEntry> authorize_builtin_call(const ResolvedCommandTable& table, const CommandCall& call);

bool wildcard_match(std::string_view pattern, std::string_view text);

}  // namespace orvanta
