// The Linux backend of the window shell: GTK 3 windows with a WebKitGTK web view.

#include <gtk/gtk.h>
#include <sys/random.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../../../context/asset_response.h"
#include "../../navigation_policy.h"
#include "../../page_call_dispatch.h"
#include "../window_shell.h"
#include "compositing_probe.h"
#include "end_signals.h"

namespace orvanta {
namespace {

// The script message handler's name. It is used by the injected bridge under
// window.webkit.messageHandlers and, written out, in the signal detail
// "script-message-with-reply-received::orvanta".
constexpr const char* kMessageChannel = "orvanta";

// The shell's one documented variable: lets a WebDriver session drive the window (desktop tests).
constexpr const char* kAutomationVariable = "ORVANTA_WEBVIEW_AUTOMATION";

// Only the exact values 1 and true turn automation on; any other value, or none, leaves it off.
bool automation_requested() {
    const char* value = std::getenv(kAutomationVariable);
    return value != nullptr && (std::strcmp(value, "1") == 0 || std::strcmp(value, "true") == 0);
}

// A fresh secret per run that only the bridge in the app's top frame holds. The message channel
// exists in every frame, and the shell cannot tell which frame posted a message, so a call
// without the key (from a frame the page made, say) never reaches a command.
std::string new_bridge_key() {
    // 16 random bytes give a 32-character lowercase hex key.
    unsigned char bytes[16];
    size_t filled = 0;
    // getrandom may fill fewer bytes than asked. Partial reads are added up until all 16 bytes are
    // filled.
    while (filled < sizeof bytes) {
        const ssize_t n = getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (n > 0) filled += static_cast<size_t>(n);
    }
    std::string key;
    for (const unsigned char byte : bytes) {
        constexpr const char* digits = "0123456789abcdef";
        // High nibble first: byte 0x3c becomes "3c".
        key += digits[byte >> 4];
        key += digits[byte & 15];
    }
    return key;
}

// Put on the app's top frame before any of its own scripts run; answers arrive as {ok, value} or
// {ok, error} so a rejection reaches the page as the plain error text. The channel's post is taken
// at that moment, so nothing a script changes later sees the key.
std::string bridge_script(const std::string& key) {
    // The channel name and the key are spliced into the script text as literals. The script does
    // nothing in a frame other than the top one, or when the channel is missing. ArrayBuffers and
    // typed views travel as `raw`, an array of byte values; everything else travels as `args`, and
    // `options` is ignored. The property holding invoke is frozen, non-enumerable and not
    // configurable, so later scripts cannot swap it.
    return std::string(R"JS((() => {
  const handlers = window.webkit && window.webkit.messageHandlers;
  const channel = handlers && handlers.)JS") + kMessageChannel + R"JS(;
  if (!channel || window.top !== window) return;
  const post = channel.postMessage.bind(channel);
  const key = ")JS" + key + R"JS(";
  const invoke = (cmd, args = {}, options) => {
    void options;
    const message = args instanceof ArrayBuffer || ArrayBuffer.isView(args)
      ? { cmd, key, raw: Array.from(new Uint8Array(args.buffer || args, args.byteOffset || 0, args.byteLength)) }
      : { cmd, key, args };
    return post(message).then((reply) => (reply.ok ? reply.value : Promise.reject(reply.error)));
  };
  Object.defineProperty(window, ")JS" + kBridgeProperty + R"JS(", {
    value: Object.freeze({ invoke }),
    enumerable: false,
    configurable: false,
    writable: false,
  });
})();)JS";
}

// The bus name of the running app for one data folder: a second launch on the same folder finds
// the first through it, while apps on other folders (test homes, other users) stay apart.
std::string single_instance_id(const std::string& identifier, const std::string& data_folder) {
    // FNV-1a over the folder path's bytes: start from the 64-bit offset basis, then xor each byte
    // in and multiply by the FNV prime.
    uint64_t hash = 1469598103934665603ull;
    for (const unsigned char byte : data_folder) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    char suffix[24];
    // ".u" plus 16 hex digits is 18 characters, which fits the 24-byte buffer with its terminator.
    std::snprintf(suffix, sizeof suffix, ".u%016llx", static_cast<unsigned long long>(hash));
    return identifier + suffix;
}

class GtkWindowShell final : public WindowShell {
public:
    // Drops the references build took. Either may be null when build stopped early.
    ~GtkWindowShell() override {
        if (web_context_) g_object_unref(web_context_);
        if (application_) g_object_unref(application_);
    }

    // Must run before run(). It keeps the context and handler that windows and page calls use
    // later, and starts the compositing decision first so the probe overlaps GTK's start-up.
    // Returns an error text, or nullopt both on success and when an already running app took over.
    std::optional<std::string> build(const GeneratedContext& context, CommandHandler handler,
                                     LastChangeUnsaved last_change_unsaved) override {
        context_ = &context;
        handler_ = handler;
        last_change_unsaved_ = last_change_unsaved;
        compositing_ = start_compositing_decision();
        GError* error = nullptr;
        // gtk_init_with_args reports a missing display as an error rather than ending the process.
        if (!gtk_init_with_args(nullptr, nullptr, nullptr, nullptr, nullptr, &error)) {
            std::string message = error != nullptr ? error->message : "cannot open display";
            if (error != nullptr) g_error_free(error);
            // An error with an empty message still gives a readable reason.
            if (message.empty()) message = "cannot open display";
            return "failed to create the event loop: " + message;
        }
        follow_desktop_colour_scheme();

        const std::string& identifier = context.settings.identifier;
        const FolderLookup data_home = user_data_home();
        const FolderLookup cache_home = user_cache_home();
        if (!data_home.error.empty()) return "failed to resolve the web view's data folder: " + data_home.error;
        if (!cache_home.error.empty()) return "failed to resolve the web view's cache folder: " + cache_home.error;
        // The web view's storage and cache live in a per-identifier subfolder of the user's data
        // and cache folders.
        const std::string data_dir = (data_home.folder / identifier).string();
        const std::string cache_dir = (cache_home.folder / identifier).string();
        // Checked before any web context exists, so a launch that hands over builds nothing more.
        // The id derives from the same data folder the first launch used, so both launches compute
        // the same one.
        if (hand_over_to_running_app(single_instance_id(identifier, data_dir))) return std::nullopt;
        WebKitWebsiteDataManager* data_manager = webkit_website_data_manager_new(
            "base-data-directory", data_dir.c_str(), "base-cache-directory", cache_dir.c_str(), nullptr);
        web_context_ = webkit_web_context_new_with_website_data_manager(data_manager);
        g_object_unref(data_manager);

        // serve_asset answers every request on the app scheme. The context is passed as user data,
        // so it must outlive the web context.
        webkit_web_context_register_uri_scheme(web_context_, std::string(kAppScheme).c_str(), serve_asset,
                                               const_cast<GeneratedContext*>(&context), nullptr);
        WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context_);
        // Marked secure and CORS-enabled, so WebKit treats the app scheme as a secure origin and
        // allows cross-origin requests to it.
        webkit_security_manager_register_uri_scheme_as_secure(security, std::string(kAppScheme).c_str());
        webkit_security_manager_register_uri_scheme_as_cors_enabled(security, std::string(kAppScheme).c_str());

        // One key per run; every window created later injects this same key.
        bridge_key_ = new_bridge_key();
        automation_ = automation_requested();
        // Automation is allowed on the web context only when the variable asks for it.
        if (automation_) {
            webkit_web_context_set_automation_allowed(web_context_, TRUE);
            g_signal_connect(web_context_, "automation-started", G_CALLBACK(on_automation_started), this);
        }
        return std::nullopt;
    }

    // Creates each start-up window, then runs the GTK main loop until the last window closes or an
    // end signal quits it. A launch that handed over, or one that created no window, returns the
    // default outcome without entering the loop.
    RunOutcome run() override {
        if (handed_over_) return {};
        for (const WindowSettings& window : context_->settings.windows) {
            if (!window.create_at_startup) continue;
            // The first window that fails stops start-up with exit code 101 and its error text.
            if (auto error = create_window(window)) return {kSetupFailed, error};
        }
        if (open_windows_ == 0) return {};
        // These signal handlers exist only while the main loop runs. They ask the first window's
        // view to settle, report an unsaved change through the program's hook, and quit with 128
        // plus the signal number, for example 143 after SIGTERM (15).
        const EndSignals end_signals({
            [this] { return main_view_; },
            [this] { last_change_unsaved_(AppHandle{context_->settings.identifier, user_data_home}); },
            [this](int exit_code) {
                exit_code_ = exit_code;
                gtk_main_quit();
            },
        });
        gtk_main();
        // `exit_code_` stays 0 when the loop ended because the last window closed.
        return {exit_code_, std::nullopt};
    }

private:
    static constexpr int kSetupFailed = 101;

    // One running app per user's data folder, the way GTK applications do it: when one runs already,
    // it is asked to bring its window forward and this launch ends. Without a session bus each
    // launch runs on its own, and the state file's own check keeps two writers from losing data.
    bool hand_over_to_running_app(const std::string& app_id) {
        // An identifier that GLib does not accept as an application id skips the single-instance
        // check, and this launch runs alone.
        if (!g_application_id_is_valid(app_id.c_str())) return false;
        application_ = g_application_new(app_id.c_str(), G_APPLICATION_DEFAULT_FLAGS);
        g_signal_connect(application_, "activate", G_CALLBACK(on_launched_again), this);
        GError* error = nullptr;
        // A failed registration, such as one with no session bus, also lets this launch run alone.
        if (!g_application_register(application_, nullptr, &error)) {
            if (error != nullptr) g_error_free(error);
            return false;
        }
        // Not remote means this launch is the first. It stays registered, so later launches reach
        // it through on_launched_again.
        if (!g_application_get_is_remote(application_)) return false;
        g_application_activate(application_);
        // Flushed so the activate request leaves before this process ends.
        if (GDBusConnection* bus = g_application_get_dbus_connection(application_)) g_dbus_connection_flush_sync(bus, nullptr, nullptr);
        handed_over_ = true;
        return true;
    }

    static void on_launched_again(GApplication*, gpointer shell_pointer) {
        auto* shell = static_cast<GtkWindowShell*>(shell_pointer);
        // A second launch that arrives before any window exists is ignored.
        if (shell->main_view_ == nullptr) return;
        GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(shell->main_view_));
        if (GTK_IS_WINDOW(window)) gtk_window_present(GTK_WINDOW(window));
    }

    // Attached to each web view: the shell, and the label that page calls report as both window
    // and webview label.
    struct WindowRecord {
        GtkWindowShell* shell;
        std::string label;
    };

    // Builds one window with its view, user scripts and handlers, then loads the start page. The
    // scripts and the message handler are on the content manager before the view loads anything,
    // so the bridge is present from the first document.
    std::optional<std::string> create_window(const WindowSettings& settings) {
        GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        if (window == nullptr) return "failed to create window \"" + settings.label + "\"";
        gtk_window_set_title(GTK_WINDOW(window), settings.title.c_str());
        gtk_window_set_default_size(GTK_WINDOW(window), static_cast<int>(settings.inner_size.width),
                                    static_cast<int>(settings.inner_size.height));
        // Geometry hints are set only when a minimum or maximum is given, and only for the bounds
        // present.
        if (settings.min_inner_size || settings.max_inner_size) {
            GdkGeometry geometry{};
            int hints = 0;
            if (settings.min_inner_size) {
                geometry.min_width = static_cast<int>(settings.min_inner_size->width);
                geometry.min_height = static_cast<int>(settings.min_inner_size->height);
                hints |= GDK_HINT_MIN_SIZE;
            }
            if (settings.max_inner_size) {
                geometry.max_width = static_cast<int>(settings.max_inner_size->width);
                geometry.max_height = static_cast<int>(settings.max_inner_size->height);
                hints |= GDK_HINT_MAX_SIZE;
            }
            gtk_window_set_geometry_hints(GTK_WINDOW(window), nullptr, &geometry, static_cast<GdkWindowHints>(hints));
        }
        gtk_window_set_resizable(GTK_WINDOW(window), settings.resizable);
        gtk_window_set_decorated(GTK_WINDOW(window), settings.decorations);
        gtk_window_set_deletable(GTK_WINDOW(window), settings.closable);
        gtk_window_set_keep_above(GTK_WINDOW(window), settings.always_on_top);
        gtk_window_set_skip_taskbar_hint(GTK_WINDOW(window), settings.skip_taskbar);
        gtk_window_set_accept_focus(GTK_WINDOW(window), settings.focusable);
        if (settings.center) gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
        // Applied to every window built here, from the context's default icon.
        apply_window_icon(GTK_WINDOW(window));

        WebKitUserContentManager* content = webkit_user_content_manager_new();
        // Limits the bridge and the backdrop marker to pages of the app origin. The list ends with
        // the null WebKit expects.
        const char* app_pages[] = {"orvanta://localhost/*", nullptr};
        WebKitUserScript* bridge = webkit_user_script_new(bridge_script(bridge_key_).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                          WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, app_pages, nullptr);
        webkit_user_content_manager_add_script(content, bridge);
        webkit_user_script_unref(bridge);
        // The first window built may block here until the probe thread has decided.
        mark_pages_without_backdrop_blur(content, compositing_.get(), app_pages);
        // Registered with reply, so each postMessage promise is settled by on_page_call's answer.
        webkit_user_content_manager_register_script_message_handler_with_reply(content, kMessageChannel, nullptr);

        GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context_,
                                                  "user-content-manager", content, "is-controlled-by-automation",
                                                  automation_ ? TRUE : FALSE, nullptr));
        // On failure the content manager and the window are released, and no count or main view is
        // changed.
        if (view == nullptr) {
            g_object_unref(content);
            gtk_widget_destroy(window);
            return "failed to create the web view of window \"" + settings.label + "\"";
        }
        // The view is the signal's user data, so on_page_call can find its window record and check
        // the view's current address.
        g_signal_connect(content, "script-message-with-reply-received::orvanta", G_CALLBACK(on_page_call), view);
        g_object_unref(content);
        auto* record = new WindowRecord{this, settings.label};
        // The record is freed together with the view.
        g_object_set_data_full(G_OBJECT(view), "orvanta-window", record,
                               [](gpointer data) { delete static_cast<WindowRecord*>(data); });
        // on_decide_policy judges every navigation and new-window request; on_create_web_view then
        // refuses any second view.
        g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
        g_signal_connect(view, "create", G_CALLBACK(on_create_web_view), nullptr);

        WebKitSettings* web_settings = webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view));
        webkit_settings_set_enable_javascript(web_settings, !settings.javascript_disabled);
        // Scripts cannot open windows on their own, whatever the page asks.
        webkit_settings_set_javascript_can_open_windows_automatically(web_settings, FALSE);
        if (settings.user_agent) webkit_settings_set_user_agent(web_settings, settings.user_agent->c_str());
        apply_compositing(web_settings, compositing_.get());

        gtk_container_add(GTK_CONTAINER(window), view);
        // The first window's view is the one end signals ask to settle and a second launch brings
        // forward.
        if (main_view_ == nullptr) main_view_ = WEBKIT_WEB_VIEW(view);
        // Each destroyed window lowers the count, and the last one ends the main loop.
        g_signal_connect(window, "destroy", G_CALLBACK(on_window_destroyed), this);
        ++open_windows_;

        // The start page is the window's page path under the app origin.
        const std::string start = std::string(kAppOrigin) + "/" + settings.page;
        webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), start.c_str());
        if (settings.visible) gtk_widget_show_all(window);
        if (settings.maximized) gtk_window_maximize(GTK_WINDOW(window));
        if (settings.fullscreen) gtk_window_fullscreen(GTK_WINDOW(window));
        if (settings.focus) gtk_widget_grab_focus(view);
        return std::nullopt;
    }

    // A PNG that fails to decode leaves the window with the desktop's default icon. The loader is
    // closed on either branch before it is released.
    void apply_window_icon(GtkWindow* window) const {
        if (!context_->default_window_icon) return;
        const auto png = context_->default_window_icon->png;
        GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
        if (gdk_pixbuf_loader_write(loader, png.data(), png.size(), nullptr) && gdk_pixbuf_loader_close(loader, nullptr)) {
            if (GdkPixbuf* icon = gdk_pixbuf_loader_get_pixbuf(loader)) gtk_window_set_icon(window, icon);
        } else {
            gdk_pixbuf_loader_close(loader, nullptr);
        }
        g_object_unref(loader);
    }

    // The window names no theme of its own, so its title bar follows the desktop's light or dark choice.
    static void follow_desktop_colour_scheme() {
        GSettingsSchemaSource* source = g_settings_schema_source_get_default();
        GSettingsSchema* schema =
            source != nullptr ? g_settings_schema_source_lookup(source, "org.gnome.desktop.interface", TRUE) : nullptr;
        if (schema == nullptr) return;
        const bool has_key = g_settings_schema_has_key(schema, "color-scheme");
        g_settings_schema_unref(schema);
        if (!has_key) return;
        GSettings* interface_settings = g_settings_new("org.gnome.desktop.interface");
        // A capture-free lambda turned into a plain function pointer, so it can be called now and
        // also connected as the change handler.
        auto apply = +[](GSettings* settings, const char*, gpointer) {
            gchar* scheme = g_settings_get_string(settings, "color-scheme");
            g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme",
                         g_strcmp0(scheme, "prefer-dark") == 0, nullptr);
            g_free(scheme);
        };
        apply(interface_settings, nullptr, nullptr);
        // Kept for the whole run so later changes of the desktop setting are followed.
        g_signal_connect(interface_settings, "changed::color-scheme", G_CALLBACK(apply), nullptr);
    }

    // Answers each app-scheme request from the asset provider, passing along the configured
    // content security policy. The body is copied into GBytes for a memory stream, and the status,
    // content type and the provider's headers are set on the response.
    static void serve_asset(WebKitURISchemeRequest* request, gpointer data) {
        const auto* context = static_cast<const GeneratedContext*>(data);
        AssetResponse answer = answer_asset_request(context->asset_provider, webkit_uri_scheme_request_get_uri(request),
                                                    context->settings.security.content_security_policy);
        const gsize length = answer.body.size();
        GBytes* bytes = g_bytes_new(answer.body.data(), length);
        GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
        g_bytes_unref(bytes);
        WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(length));
        g_object_unref(stream);
        webkit_uri_scheme_response_set_status(response, static_cast<guint>(answer.status), nullptr);
        webkit_uri_scheme_response_set_content_type(response, answer.content_type.c_str());
        // Explicit headers replace the ones WebKit would derive, so the content type goes in with them.
        SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
        soup_message_headers_set_content_type(headers, answer.content_type.c_str(), nullptr);
        for (const auto& [name, value] : answer.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
        webkit_uri_scheme_response_set_http_headers(response, headers);
        webkit_uri_scheme_request_finish_with_response(request, response);
        g_object_unref(response);
    }

    // A text property as UTF-8. nullopt when it is missing or no text; `ill_formed` is set when the
    // text holds a lone surrogate half, which UTF-8 cannot carry (the conversion would cut it short).
    static std::optional<std::string> text_property(JSCValue* object, const char* name, bool* ill_formed = nullptr) {
        if (!jsc_value_object_has_property(object, name)) return std::nullopt;
        JSCValue* value = jsc_value_object_get_property(object, name);
        std::optional<std::string> text;
        // A value that is not a string gives nullopt without setting `ill_formed`.
        if (jsc_value_is_string(value)) {
            if (is_well_formed(value)) {
                // As bytes, so a NUL inside the text does not cut it short.
                GBytes* bytes = jsc_value_to_string_as_bytes(value);
                gsize length = 0;
                const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &length));
                text.emplace(data != nullptr ? data : "", length);
                g_bytes_unref(bytes);
            } else if (ill_formed != nullptr) {
                *ill_formed = true;
            }
        }
        g_object_unref(value);
        return text;
    }

    // The check is compiled once per script context: a state sent in pieces carries hundreds of
    // texts, and compiling it again for each held the window's main loop for tens of milliseconds.
    static bool is_well_formed(JSCValue* text) {
        // Kept in static storage across calls. The function is compiled again only when a text
        // comes from another script context, and the old one is released first.
        static JSCContext* checked_in = nullptr;
        static JSCValue* check = nullptr;
        JSCContext* context = jsc_value_get_context(text);
        if (context != checked_in || check == nullptr) {
            if (check != nullptr) g_object_unref(check);
            check = jsc_context_evaluate(context, "(text) => text.isWellFormed()", -1);
            checked_in = context;
        }
        // A call that returns nothing counts as not well-formed.
        JSCValue* verdict = jsc_value_function_call(check, JSC_TYPE_VALUE, text, G_TYPE_NONE);
        const bool well_formed = verdict != nullptr && jsc_value_to_boolean(verdict);
        if (verdict != nullptr) g_object_unref(verdict);
        return well_formed;
    }

    static nlohmann::json json_of(JSCValue* value) {
        gchar* text = jsc_value_to_json(value, 0);
        // Parsed without exceptions: a null text parses as JSON null, and unparsable text gives a
        // discarded value rather than throwing.
        nlohmann::json parsed = nlohmann::json::parse(text != nullptr ? text : "null", nullptr, false);
        g_free(text);
        return parsed;
    }

    // One argument value as JSON. Text, also inside lists and plain objects (a state sent in
    // pieces), is taken over as it is: escaping a large state into JSON text and parsing it back
    // took most of the time of a save. `ill_formed` is set on text that UTF-8 cannot carry.
    static nlohmann::json argument_value(JSCValue* value, bool* ill_formed, int depth = 0) {
        if (jsc_value_is_string(value)) {
            if (!is_well_formed(value)) {
                *ill_formed = true;
                return nullptr;
            }
            GBytes* bytes = jsc_value_to_string_as_bytes(value);
            gsize length = 0;
            const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &length));
            nlohmann::json text = std::string(data != nullptr ? data : "", length);
            g_bytes_unref(bytes);
            return text;
        }
        // Deeper values are rare and small; the JSON round trip judges them as before.
        if (depth >= 3 || !jsc_value_is_object(value) || jsc_value_is_function(value)) return json_of(value);
        if (jsc_value_is_array(value)) {
            JSCValue* length_value = jsc_value_object_get_property(value, "length");
            // The length is read as a 32-bit integer and the array is walked by index. Undefined
            // elements and holes become null, as JSON text would give.
            const auto length = static_cast<guint>(jsc_value_to_int32(length_value));
            g_object_unref(length_value);
            nlohmann::json list = nlohmann::json::array();
            // Walking stops at the first ill-formed text, and the caller discards the partial
            // value.
            for (guint index = 0; index < length && !*ill_formed; ++index) {
                JSCValue* item = jsc_value_object_get_property_at_index(value, index);
                list.push_back(jsc_value_is_undefined(item) ? nlohmann::json(nullptr) : argument_value(item, ill_formed, depth + 1));
                g_object_unref(item);
            }
            return list;
        }
        nlohmann::json object = nlohmann::json::object();
        gchar** names = jsc_value_object_enumerate_properties(value);
        for (gchar** name = names; name != nullptr && *name != nullptr && !*ill_formed; ++name) {
            JSCValue* item = jsc_value_object_get_property(value, *name);
            // Undefined members are dropped, as JSON text would drop them.
            if (!jsc_value_is_undefined(item)) object[*name] = argument_value(item, ill_formed, depth + 1);
            g_object_unref(item);
        }
        g_strfreev(names);
        return object;
    }

    // The call's arguments as JSON: named arguments when the page sent an object.
    static nlohmann::json arguments_of(JSCValue* message, bool* ill_formed) {
        // A call without `args` has no arguments: an empty object.
        if (!jsc_value_object_has_property(message, "args")) return nlohmann::json::object();
        JSCValue* args = jsc_value_object_get_property(message, "args");
        nlohmann::json result;
        // Only a plain object is walked; arrays, functions and scalars take the JSON round trip.
        if (jsc_value_is_object(args) && !jsc_value_is_array(args) && !jsc_value_is_function(args)) {
            result = argument_value(args, ill_formed);
        } else {
            result = json_of(args);
        }
        g_object_unref(args);
        return result;
    }

    // Strings go across as bytes, with no JSON escaping. Other values are dumped with invalid
    // UTF-8 replaced instead of throwing, then rebuilt in the page from that JSON.
    static JSCValue* js_value_of(JSCContext* js, const nlohmann::json& value) {
        if (value.is_string()) {
            const std::string& text = value.get_ref<const std::string&>();
            GBytes* bytes = g_bytes_new(text.data(), text.size());
            JSCValue* string = jsc_value_new_string_from_bytes(js, bytes);
            g_bytes_unref(bytes);
            return string;
        }
        const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return jsc_value_new_from_json(js, text.c_str());
    }

    // Every call gets exactly one envelope: a refusal at one of the checks, the handler's first
    // resolve or reject, or a fallback error when the handler never answered. Each path returns
    // TRUE after replying.
    static gboolean on_page_call(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                                 gpointer view_pointer) {
        WebKitWebView* view = WEBKIT_WEB_VIEW(view_pointer);
        auto* window = static_cast<WindowRecord*>(g_object_get_data(G_OBJECT(view), "orvanta-window"));
        JSCContext* js = jsc_value_get_context(message);
        // Builds {ok, value} or {ok, error} in the page's own context for the bridge to unwrap.
        auto send = [reply, js](bool ok, const nlohmann::json& payload) {
            JSCValue* envelope = jsc_value_new_object(js, nullptr, nullptr);
            JSCValue* flag = jsc_value_new_boolean(js, ok);
            JSCValue* content = js_value_of(js, payload);
            jsc_value_object_set_property(envelope, "ok", flag);
            jsc_value_object_set_property(envelope, ok ? "value" : "error", content);
            webkit_script_message_reply_return_value(reply, envelope);
            g_object_unref(content);
            g_object_unref(flag);
            g_object_unref(envelope);
        };

        // Only the bridge of the app's own top frame holds the key; the view's address keeps a page
        // of another origin out even if it learnt it.
        const char* uri = webkit_web_view_get_uri(view);
        const bool is_object = jsc_value_is_object(message);
        if (window == nullptr || uri == nullptr || !is_app_origin_uri(uri) || !is_object ||
            text_property(message, "key") != window->shell->bridge_key_) {
            send(false, "calls are accepted only from the application's own top frame");
            return TRUE;
        }

        const std::optional<std::string> command = text_property(message, "cmd");
        if (!command) {
            send(false, "malformed call: a command name is required");
            return TRUE;
        }

        PageCall page_call;
        page_call.record.command = *command;
        // A binary body arrives as an array of numbers. Entries that are not unsigned integers
        // become 0, and a non-array gives an empty body.
        if (jsc_value_object_has_property(message, "raw")) {
            JSCValue* raw_value = jsc_value_object_get_property(message, "raw");
            const nlohmann::json bytes = json_of(raw_value);
            g_object_unref(raw_value);
            std::vector<uint8_t> raw;
            if (bytes.is_array()) {
                for (const auto& byte : bytes) raw.push_back(byte.is_number_unsigned() ? byte.get<uint8_t>() : 0);
            }
            page_call.record.arguments = std::move(raw);
        } else {
            bool ill_formed = false;
            page_call.record.arguments = arguments_of(message, &ill_formed);
            if (ill_formed) {
                send(false, "malformed call: an argument holds text with a lone surrogate half, which cannot be stored");
                return TRUE;
            }
        }
        // Each call gets an app handle whose folder is looked up through user_data_home.
        page_call.record.app = AppHandle{window->shell->context_->settings.identifier, user_data_home};
        bool answered = false;
        // Both callbacks capture `answered` and `send` by reference, so they may be used only
        // while this function runs. The first one called wins; later calls are ignored.
        page_call.record.resolve = [&](nlohmann::json value) { if (!answered) { answered = true; send(true, value); } };
        page_call.record.reject = [&](nlohmann::json error) { if (!answered) { answered = true; send(false, error); } };
        page_call.window_label = window->label;
        page_call.webview_label = window->label;
        // Every call from the view is treated as local by the permission tables.
        page_call.origin = CallOriginKind::local;
        dispatch_page_call(window->shell->context_->command_authority, window->shell->handler_, std::move(page_call));
        if (!answered) send(false, "the command gave no answer");
        return TRUE;
    }

    static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                     gpointer) {
        // Other decision types, such as responses, are left to WebKit by returning FALSE.
        if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
            return FALSE;
        }
        WebKitNavigationAction* action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        const NavigationKind kind =
            type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION ? NavigationKind::new_window : NavigationKind::in_view;
        const bool gesture = webkit_navigation_action_is_user_gesture(action);
        // A null address is judged as empty text, which neither loads nor opens anything.
        const NavigationDecision verdict = decide_navigation(uri != nullptr ? uri : "", kind, gesture);
        // Only gesture-started http, https and mailto links are handed to the desktop's default
        // handler, asynchronously and with no completion callback.
        if (verdict.open_externally) g_app_info_launch_default_for_uri_async(uri, nullptr, nullptr, nullptr, nullptr);
        if (verdict.load_in_view) {
            webkit_policy_decision_use(decision);
        } else {
            webkit_policy_decision_ignore(decision);
        }
        return TRUE;
    }

    // Names the app to the WebDriver session and routes its requests for a view to the existing
    // main view.
    static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer shell) {
        WebKitApplicationInfo* info = webkit_application_info_new();
        webkit_application_info_set_name(info, "Orvanta");
        webkit_application_info_set_version(info, 0, 1, 0);
        webkit_automation_session_set_application_info(session, info);
        webkit_application_info_unref(info);
        g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_wants_view), shell);
    }

    // A session drives the one window there is; it never gets a second web view.
    static WebKitWebView* on_automation_wants_view(WebKitAutomationSession*, gpointer shell) {
        // Null when no window has been created yet.
        return static_cast<GtkWindowShell*>(shell)->main_view_;
    }

    // No second web view is ever made; the navigation policy has already sent outward links away.
    static GtkWidget* on_create_web_view(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

    static void on_window_destroyed(GtkWidget*, gpointer shell_pointer) {
        auto* shell = static_cast<GtkWindowShell*>(shell_pointer);
        if (--shell->open_windows_ == 0) gtk_main_quit();
    }

    // Borrowed in build; it must outlive the shell, since page calls and windows read it.
    const GeneratedContext* context_ = nullptr;
    CommandHandler handler_ = nullptr;
    // Called with an app handle when an end signal finds the page's last change unsaved.
    LastChangeUnsaved last_change_unsaved_ = nullptr;
    int exit_code_ = 0;
    WebKitWebContext* web_context_ = nullptr;
    WebKitWebView* main_view_ = nullptr;
    GApplication* application_ = nullptr;
    bool handed_over_ = false;
    std::string bridge_key_;
    // Shared so every window reads the same decision.
    std::shared_future<Compositing> compositing_;
    bool automation_ = false;
    // Windows created and not yet destroyed; reaching zero ends the main loop.
    int open_windows_ = 0;
};

}  // namespace

// The Linux shell is GTK-based; build must succeed before run is called.
std::unique_ptr<WindowShell> make_platform_shell() { return std::make_unique<GtkWindowShell>(); }

}  // namespace orvanta
