/*
 * Builds the permission tables of the shell's built-in command groups and decides whether a page's
 * call of a built-in command is granted. build_command_permission_tables walks the static group
 * list. Each command gets an allow and a deny permission in its group's manifest. Each command in
 * a group's default list also joins that group's default set and gets one resolved allow entry for
 * local pages in the window labelled "main". A "core" manifest's default set names the nine group
 * default sets. authorize_builtin_call checks the denied table first, then keeps the allowed
 * entries whose origin and window or webview label patterns match the call.
 */
#include "command_permissions.h"

#include <algorithm>

namespace orvanta {
namespace {

// The name yields both the manifest key "core:<name>" and the command prefix "plugin:<name>|".
struct CommandGroup {
    std::string_view name;
    // The group's default set, in the set's own order.
    std::vector<std::string_view> default_commands;
    // Commands that have permissions but are not in the default set.
    std::vector<std::string_view> other_commands;
};

// The shell's own command that reports its version.
constexpr std::string_view kShellVersionCommand = "shell_version";

// Built once on first call as a function-local static, so the returned reference stays valid for
// the rest of the program.
const std::vector<CommandGroup>& command_groups() {
    static const std::vector<CommandGroup> groups{
        {"app",
         {"version", "name", kShellVersionCommand, "identifier", "bundle_type", "register_listener",
          "remove_listener", "supports_multiple_windows"},
         {"app_hide", "app_show", "default_window_icon", "exit", "fetch_data_store_identifiers",
          "fetch_profile_identifiers", "remove_data_store", "remove_profile", "set_app_theme",
          "set_dock_visibility"}},
        {"event", {"listen", "unlisten", "emit", "emit_to"}, {}},
        {"image", {"new", "from_bytes", "from_path", "rgba", "size"}, {}},
        {"menu",
         {"new", "append", "prepend", "insert", "remove", "remove_at", "items", "get", "popup", "create_default",
          "set_as_app_menu", "set_as_window_menu", "text", "set_text", "is_enabled", "set_enabled",
          "set_accelerator", "set_as_windows_menu_for_nsapp", "set_as_help_menu_for_nsapp", "is_checked",
          "set_checked", "set_icon"},
         {}},
        {"path",
         {"resolve_directory", "resolve_external_bin", "resolve", "normalize", "join", "dirname", "extname",
          "basename", "is_absolute"},
         {}},
        {"resources", {"close"}, {}},
        {"tray",
         {"new", "get_by_id", "remove_by_id", "set_icon", "set_menu", "set_tooltip", "set_title", "set_visible",
          "set_temp_dir_path", "set_icon_templated", "set_native_icon", "set_show_menu_on_left_click",
          "set_show_menu_on_right_click", "show_menu", "set_icon_as_template", "set_icon_with_as_template"},
         {}},
        {"webview",
         {"get_all_webviews", "webview_position", "webview_size", "internal_toggle_devtools"},
         {"clear_all_browsing_data", "create_webview", "create_webview_window", "print", "reparent",
          "set_webview_auto_resize", "set_webview_background_color", "set_webview_focus", "set_webview_position",
          "set_webview_size", "set_webview_zoom", "webview_close", "webview_hide", "webview_show"}},
        {"window",
         {"get_all_windows", "scale_factor", "inner_position", "outer_position", "inner_size", "outer_size",
          "is_fullscreen", "is_minimized", "is_maximized", "is_focused", "is_decorated", "is_resizable",
          "is_maximizable", "is_minimizable", "is_closable", "is_visible", "is_enabled", "title",
          "current_monitor", "primary_monitor", "monitor_from_point", "available_monitors", "cursor_position",
          "theme", "is_always_on_top", "activity_name", "scene_identifier", "internal_toggle_maximize"},
         {"center", "close", "create", "destroy", "hide", "maximize", "minimize", "request_user_attention",
          "set_always_on_bottom", "set_always_on_top", "set_background_color", "set_badge_count",
          "set_badge_label", "set_closable", "set_content_protected", "set_cursor_grab", "set_cursor_icon",
          "set_cursor_position", "set_cursor_visible", "set_decorations", "set_effects", "set_enabled",
          "set_focus", "set_focusable", "set_fullscreen", "set_fullscreen_on_monitor", "set_icon",
          "set_ignore_cursor_events", "set_max_size", "set_maximizable", "set_min_size", "set_minimizable",
          "set_overlay_icon", "set_position", "set_progress_bar", "set_resizable", "set_shadow",
          "set_simple_fullscreen", "set_size", "set_size_constraints", "set_skip_taskbar", "set_theme",
          "set_title", "set_title_bar_style", "set_visible_on_all_workspaces", "show", "start_dragging",
          "start_resize_dragging", "toggle_maximize", "unmaximize", "unminimize"}},
    };
    return groups;
}

// Permission identifiers use hyphens where commands use underscores, e.g. "set_always_on_top"
// becomes "set-always-on-top" and so "allow-set-always-on-top".
std::string permission_suffix(std::string_view command) {
    std::string text(command);
    std::replace(text.begin(), text.end(), '_', '-');
    return text;
}

// The umbrella set and every group's default set share the identifier "default" and an empty
// description; they differ only by the manifest key they are stored under.
PermissionSet default_set(std::vector<std::string> members) {
    return PermissionSet{"default", "", std::move(members)};
}

}  // namespace

CommandPermissionTables build_command_permission_tables() {
    CommandPermissionTables tables;

    // The umbrella set stands for the nine group default sets, in grant order.
    std::vector<std::string> core_members;
    for (std::string_view group : {"path", "event", "window", "webview", "app", "image", "resources", "menu", "tray"}) {
        core_members.push_back("core:" + std::string(group) + ":default");
    }
    // Written before the loop; no group is named "core", so the later "core:<group>" keys never
    // overwrite it.
    tables.manifests["core"].default_set = default_set(std::move(core_members));

    for (const CommandGroup& group : command_groups()) {
        CommandGroupManifest manifest;
        std::vector<std::string> members;
        // Both permissions are keyed by identifier in a map, so a command listed twice in a group
        // leaves one allow and one deny entry.
        auto add_command = [&](std::string_view command) {
            const std::string suffix = permission_suffix(command);
            manifest.permissions["allow-" + suffix] =
                CommandPermission{"allow-" + suffix, std::nullopt, {std::string(command)}, {}};
            manifest.permissions["deny-" + suffix] =
                CommandPermission{"deny-" + suffix, std::nullopt, {}, {std::string(command)}};
        };
        for (std::string_view command : group.default_commands) {
            add_command(command);
            members.push_back("allow-" + permission_suffix(command));
            const std::string full_name = "plugin:" + std::string(group.name) + "|" + std::string(command);
            // Plain assignment, so each command name has exactly one entry. It grants local pages
            // in the window labelled "main", has no webview patterns and no scope key. Example:
            // group "window", command "title" gives the key "plugin:window|title".
            tables.resolved.allowed[full_name] = {ResolvedCommandEntry{{CallOriginKind::local, ""}, {"main"}, {}, std::nullopt}};
        }
        // These commands get permissions but no resolved entry, so with these tables
        // authorize_builtin_call refuses them.
        for (std::string_view command : group.other_commands) add_command(command);
        manifest.default_set = default_set(std::move(members));
        tables.manifests["core:" + std::string(group.name)] = std::move(manifest);
    }
    return tables;
}

bool is_builtin_command(std::string_view command) { return command.starts_with("plugin:"); }

// Matches by bytes and is case-sensitive. Example: "ma*" against "main". 'm' and 'a' match; '*'
// records star=2 and resume=2. 'i' then fails against the end of the pattern, so the star absorbs
// it; 'n' is absorbed the same way. The pattern is consumed, so the result is true. An empty
// pattern matches only empty text.
bool wildcard_match(std::string_view pattern, std::string_view text) {
    // Iterative glob: '*' any run, '?' one character.
    size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<ResolvedCommandEntry> authorize_builtin_call(const ResolvedCommandTable& table, const CommandCall& call) {
    auto origin_matches = [&](const ResolvedCommandEntry& entry) {
        // Grants bound to remote pages never match here: this shell serves only its own pages.
        return entry.origin.kind == call.origin && call.origin == CallOriginKind::local;
    };
    // A deny wins over any allow. A matching-origin deny entry refuses the call whatever its
    // window or webview patterns say.
    if (auto denied = table.denied.find(std::string(call.command)); denied != table.denied.end()) {
        if (std::any_of(denied->second.begin(), denied->second.end(), origin_matches)) return {};
    }
    std::vector<ResolvedCommandEntry> granted;
    auto allowed = table.allowed.find(std::string(call.command));
    if (allowed == table.allowed.end()) return granted;
    for (const ResolvedCommandEntry& entry : allowed->second) {
        if (!origin_matches(entry)) continue;
        // An entry grants when either its webview list or its window list has a matching pattern,
        // so an entry with both lists empty never grants.
        const bool webview_match = std::any_of(entry.webview_patterns.begin(), entry.webview_patterns.end(),
                                               [&](const std::string& p) { return wildcard_match(p, call.webview_label); });
        const bool window_match = std::any_of(entry.window_patterns.begin(), entry.window_patterns.end(),
                                              [&](const std::string& p) { return wildcard_match(p, call.window_label); });
        if (webview_match || window_match) granted.push_back(entry);
    }
    return granted;
}

}  // namespace orvanta
