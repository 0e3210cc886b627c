#pragma once
// The compiled-in application context: who the application is, its one window,
// its security settings, the built-in command tables and the embedded front end.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "command_permissions.h"
#include "embedded_assets.h"

namespace orvanta {

struct WindowSize {
    double width;
    double height;
};

struct WindowSettings {
    std::string label = "main";
    bool create_at_startup = true;
    std::string page = "index.html";
    std::string title;
    WindowSize inner_size{800, 600};
    std::optional<WindowSize> min_inner_size;
    std::optional<WindowSize> max_inner_size;
    bool center = false;
    bool resizable = true, maximizable = true, minimizable = true, closable = true;
    bool fullscreen = false, maximized = false;
    bool focus = true, focusable = true, visible = true;
    bool decorations = true, shadow = true, transparent = false;
    bool always_on_top = false, always_on_bottom = false, visible_on_all_workspaces = false;
    bool content_protected = false, skip_taskbar = false;
    std::optional<std::string> theme;  // none: follow the desktop's light or dark setting
    bool drag_drop_enabled = true;
    std::optional<std::string> user_agent;
    std::optional<std::string> additional_browser_args;
    bool incognito = false, zoom_hotkeys = false, browser_extensions = false;
    bool browser_accelerator_keys = true, general_autofill = true;
    bool use_https_scheme = false;
    bool javascript_disabled = false;
};

struct SemanticVersion {
    uint64_t major = 0, minor = 0, patch = 0;
    std::string pre_release, build;
};

// Only the app's own origin, for everything a page may load or reach, and no eval: page script can
// neither send anything off the machine nor run code that did not ship in the executable. Compiling
// WebAssembly is allowed (the shipped Arabic shaper), eval of script stays closed.
inline constexpr const char* kContentSecurityPolicy =
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; font-src 'self'; "
    "connect-src 'self'; media-src 'self'; frame-src 'self'; object-src 'none'; base-uri 'self'; form-action 'self'";

struct SecuritySettings {
    std::optional<std::string> content_security_policy;
    std::optional<std::string> dev_content_security_policy;
    bool dangerous_disable_asset_csp_modification = false;
    bool freeze_prototype = false;
    bool asset_protocol_enabled = false;
    std::vector<std::string> asset_protocol_scope;
    std::map<std::string, std::string> headers;
};

struct BuildSettings {
    std::string frontend_dist = "../dist";
    std::string dev_url;
};

struct ApplicationSettings {
    std::string product_name;
    std::string version;
    std::string identifier;
    std::vector<WindowSettings> windows;
    SecuritySettings security;
    bool with_global_script_object = false;
    BuildSettings build;
    std::vector<std::string> icon_files;
    std::map<std::string, std::string> plugins;
};

struct PackageDetails {
    std::string name;
    SemanticVersion version;
    std::string authors;
    std::string description;
    std::string package_name;
};

// The application icon as encoded image bytes (PNG), decoded by the platform backend.
struct WindowIcon {
    std::span<const uint8_t> png;
};

struct GeneratedContext {
    ApplicationSettings settings;
    PackageDetails package_details;
    AssetProvider asset_provider;
    std::optional<WindowIcon> default_window_icon;
    std::optional<std::vector<uint8_t>> app_icon;  // none: the window icon serves
    CommandPermissionTables command_authority;
    std::optional<std::vector<std::string>> plugin_scripts;  // none: the application has no plugins
};

SemanticVersion parse_semantic_version(const std::string& text);

GeneratedContext build_generated_context(EmbeddedAssetTable assets);

// The body of the context-creation thread.
GeneratedContext context_creation_closure(EmbeddedAssetTable assets);

// The application icon compiled into this executable; empty when none was embedded.
std::span<const uint8_t> embedded_window_icon_png();

}  // namespace orvanta
