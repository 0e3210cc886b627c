/*
 * Tests how page calls are authorized and routed. It checks the built-in command permission tables
 * and the decision for built-in plugin commands by name, window label and origin. It also checks
 * wildcard matching of labels, dispatch between the tables and the program's own commands, and the
 * navigation policy that keeps the view on the app origin. The exact counts pin the generated
 * tables, so any change to the bundled permission sets shows up here.
 */
#include <gtest/gtest.h>

#include "context/command_permissions.h"
#include "navigation_policy.h"
#include "page_call_dispatch.h"

namespace orvanta {
namespace {

TEST(CommandPermissionTables, HoldTheNineDefaultSetsAndNothingElse) {
    const CommandPermissionTables tables = build_command_permission_tables();
    EXPECT_EQ(tables.manifests.size(), 10u);
    // After resolution, 97 commands are allowed and none is denied, with no app manifest taking
    // part.
    EXPECT_EQ(tables.resolved.allowed.size(), 97u);
    EXPECT_TRUE(tables.resolved.denied.empty());
    EXPECT_FALSE(tables.resolved.app_manifest_present);

    size_t permissions = 0;
    for (const auto& [key, manifest] : tables.manifests) {
        permissions += manifest.permissions.size();
        ASSERT_TRUE(manifest.default_set.has_value()) << key;
        EXPECT_EQ(manifest.default_set->identifier, "default");
        for (const std::string& member : manifest.default_set->members) {
            // core has no permissions of its own; its default set names other sets, starting with
            // core:path:default, so its members skip the allow- checks.
            if (key == "core") continue;
            EXPECT_TRUE(member.starts_with("allow-")) << member;
            EXPECT_TRUE(manifest.permissions.contains(member)) << member;
        }
    }
    EXPECT_EQ(permissions, 344u);
    EXPECT_TRUE(tables.manifests.at("core").permissions.empty());
    EXPECT_EQ(tables.manifests.at("core").default_set->members.front(), "core:path:default");
    EXPECT_EQ(tables.manifests.at("core:window").permissions.size(), 158u);
    EXPECT_EQ(tables.manifests.at("core:window").default_set->members.size(), 28u);
    // A deny- permission lists its command under denied_commands and allows nothing.
    const CommandPermission& deny = tables.manifests.at("core:window").permissions.at("deny-is-maximized");
    EXPECT_EQ(deny.denied_commands, std::vector<std::string>{"is_maximized"});
    EXPECT_TRUE(deny.allowed_commands.empty());
    // Every resolved command is allowed once, for the window labelled main and with no scope.
    for (const auto& [name, entries] : tables.resolved.allowed) {
        ASSERT_EQ(entries.size(), 1u) << name;
        EXPECT_EQ(entries[0].window_patterns, std::vector<std::string>{"main"});
        EXPECT_FALSE(entries[0].scope_key.has_value());
    }
}

TEST(CommandPermissionTables, DecideBuiltinCallsByNameWindowAndOrigin) {
    const CommandPermissionTables tables = build_command_permission_tables();
    struct Case {
        const char* command;
        const char* window;
        CallOriginKind origin;
        bool allowed;
    };
    // The command runs only in main, so mainly, which a prefix match would admit, is refused. It
    // also runs only for a local origin and only for commands the default sets allow. set_title,
    // close, exit, fs commands and unknown or malformed names are refused.
    const std::vector<Case> cases{
        {"plugin:window|title", "main", CallOriginKind::local, true},
        {"plugin:app|version", "main", CallOriginKind::local, true},
        {"plugin:tray|new", "main", CallOriginKind::local, true},
        {"plugin:event|emit_to", "main", CallOriginKind::local, true},
        {"plugin:window|set_title", "main", CallOriginKind::local, false},
        {"plugin:window|close", "main", CallOriginKind::local, false},
        {"plugin:app|exit", "main", CallOriginKind::local, false},
        {"plugin:webview|create_webview_window", "main", CallOriginKind::local, false},
        {"plugin:window|title", "settings", CallOriginKind::local, false},
        {"plugin:window|title", "mainly", CallOriginKind::local, false},
        {"plugin:window|title", "main", CallOriginKind::remote, false},
        {"plugin:fs|read_file", "main", CallOriginKind::local, false},
        {"plugin:window|no_such_command", "main", CallOriginKind::local, false},
        {"plugin:window", "main", CallOriginKind::local, false},
        {"load_user_state", "main", CallOriginKind::local, false},
    };
    for (const Case& c : cases) {
        const CommandCall call{c.command, c.window, "", c.origin};
        // A non-empty result counts as allowed and an empty one as refused.
        EXPECT_EQ(!authorize_builtin_call(tables.resolved, call).empty(), c.allowed) << c.command << " / " << c.window;
    }
}

TEST(WildcardPatterns, MatchLabels) {
    // '*' matches any run including none and '?' exactly one character; the whole label must
    // match, so main does not match main2.
    const std::vector<std::tuple<const char*, const char*, bool>> cases{
        {"main", "main", true}, {"main", "main2", false}, {"m*", "main", true},
        {"*", "", true},        {"ma?n", "main", true},   {"*n", "main", true},
        {"a*b*c", "axxbyyc", true}, {"a*b*c", "axxbyy", false},
    };
    for (const auto& [pattern, text, expected] : cases) EXPECT_EQ(wildcard_match(pattern, text), expected) << pattern;
}

// Handles load_user_state by resolving it and returns false for any other name, which dispatch
// reports as not found.
bool record_program_call(InvokeRecord record) {
    if (record.command != "load_user_state") return false;
    record.resolve("handled by the program");
    return true;
}

TEST(PageCallDispatch, RoutesBuiltinNamesThroughTheTablesAndOthersToTheProgram) {
    const CommandPermissionTables tables = build_command_permission_tables();
    struct Case {
        const char* command;
        const char* window;
        std::optional<std::string> resolved;
        std::string rejected_contains;
    };
    // Program commands pass in any window. Built-in names that the tables allow still fail because
    // no window or tray command group is present, while refused ones report not allowed, so the
    // permission check runs before the group lookup.
    const std::vector<Case> cases{
        {"load_user_state", "main", "handled by the program", ""},
        {"load_user_state", "other", "handled by the program", ""},
        {"open_sesame", "main", std::nullopt, "command open_sesame not found"},
        {"plugin:window|title", "main", std::nullopt, "no \"window\" command group"},
        {"plugin:tray|new", "main", std::nullopt, "no \"tray\" command group"},
        {"plugin:window|close", "main", std::nullopt, "plugin:window|close not allowed"},
        {"plugin:window|title", "other", std::nullopt, "plugin:window|title not allowed"},
    };
    for (const Case& c : cases) {
        std::optional<nlohmann::json> resolved, rejected;
        PageCall call;
        call.record.command = c.command;
        call.record.resolve = [&](nlohmann::json v) { resolved = std::move(v); };
        call.record.reject = [&](nlohmann::json e) { rejected = std::move(e); };
        call.window_label = c.window;
        call.webview_label = c.window;
        // The results are read right after this call, so the case needs resolve or reject to have
        // run before it returns.
        dispatch_page_call(tables, record_program_call, std::move(call));
        if (c.resolved) {
            EXPECT_EQ(resolved, nlohmann::json(*c.resolved)) << c.command;
        } else {
            ASSERT_TRUE(rejected.has_value()) << c.command;
            EXPECT_NE(rejected->get<std::string>().find(c.rejected_contains), std::string::npos)
                << c.command << ": " << rejected->get<std::string>();
        }
    }
}

TEST(NavigationPolicy, KeepsTheViewOnTheAppOriginAndSendsOutwardLinksAway) {
    struct Case {
        const char* uri;
        NavigationKind kind;
        bool user_gesture;
        bool load_in_view;
        bool open_externally;
    };
    // Only the exact app origin loads in the view, and only as an in-view navigation, so a
    // lookalike host is refused. http(s) and mailto links go to the outside only on a user
    // gesture. file and javascript URLs are refused even with one, and a loopback address without
    // a gesture goes nowhere.
    const std::vector<Case> cases{
        {"orvanta://localhost/index.html", NavigationKind::in_view, false, true, false},
        {"orvanta://localhost", NavigationKind::in_view, false, true, false},
        {"orvanta://localhost.evil.example/", NavigationKind::in_view, false, false, false},
        {"orvanta://localhost/index.html", NavigationKind::new_window, true, false, false},
        {"https://example.org/donate", NavigationKind::new_window, true, false, true},
        {"https://example.org/donate", NavigationKind::in_view, true, false, true},
        {"https://example.org/tracker", NavigationKind::in_view, false, false, false},
        // A script's own a.click(), window.open() or location change sends nothing out.
        {"https://example.org/donate", NavigationKind::new_window, false, false, false},
        {"http://127.0.0.1:8080/", NavigationKind::in_view, false, false, false},
        {"mailto:team@example.org", NavigationKind::in_view, true, false, true},
        {"mailto:team@example.org", NavigationKind::in_view, false, false, false},
        {"file:///etc/passwd", NavigationKind::new_window, true, false, false},
        {"javascript:alert(1)", NavigationKind::in_view, true, false, false},
    };
    for (const Case& c : cases) {
        const NavigationDecision decision = decide_navigation(c.uri, c.kind, c.user_gesture);
        EXPECT_EQ(decision.load_in_view, c.load_in_view) << c.uri << " gesture " << c.user_gesture;
        EXPECT_EQ(decision.open_externally, c.open_externally) << c.uri << " gesture " << c.user_gesture;
    }
}

}  // namespace
}  // namespace orvanta
