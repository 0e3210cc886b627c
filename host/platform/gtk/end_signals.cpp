#include "end_signals.h"

#include <glib-unix.h>
#include <signal.h>

namespace orvanta {
namespace {

// Long enough for a save of the largest state the host reads back; short enough for a logout.
constexpr guint kSettleLimitMs = 3000;

// The page's answer: true once every change it holds has been saved (hostBridge.ts names the property).
constexpr const char* kSettleScript =
    "const settle = window.__ORVANTA_SETTLE_STATE__;\n"
    "return typeof settle === 'function' ? await settle() : true;";

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

}  // namespace

EndSignals::EndSignals(EndSignalHooks hooks) : hooks_(std::move(hooks)) {
    for (size_t i = 0; i < std::size(kEndSignals); ++i) {
        sources_[i] = {this, kEndSignals[i], 0};
        sources_[i].id = g_unix_signal_add(kEndSignals[i], on_signal, &sources_[i]);
    }
}

EndSignals::~EndSignals() {
    for (const Source& source : sources_) {
        if (source.id != 0) g_source_remove(source.id);
    }
    if (too_late_ != 0) g_source_remove(too_late_);
    if (asking_ != nullptr) asking_->owner = nullptr;
}

gboolean EndSignals::on_signal(gpointer source_pointer) {
    const auto* source = static_cast<Source*>(source_pointer);
    source->owner->begin(source->signal);
    return G_SOURCE_CONTINUE;
}

void EndSignals::begin(int signal) {
    if (finished_) return;
    // A second signal while the page is asked (Ctrl+C twice): the learner wants out now.
    if (ending_) return finish(false);
    ending_ = true;
    signal_ = signal;
    WebKitWebView* view = hooks_.view ? hooks_.view() : nullptr;
    if (view == nullptr) return finish(true);
    too_late_ = g_timeout_add(kSettleLimitMs, on_too_late, this);
    asking_ = new Asking{this};
    webkit_web_view_call_async_javascript_function(view, kSettleScript, -1, nullptr, nullptr, nullptr, nullptr, on_settled,
                                                   asking_);
}

void EndSignals::on_settled(GObject* view, GAsyncResult* result, gpointer asking_pointer) {
    auto* asking = static_cast<Asking*>(asking_pointer);
    EndSignals* self = asking->owner;
    delete asking;
    if (self != nullptr) self->asking_ = nullptr;
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
    // No answer at all means the page is gone (the session ended its web process too): what it
    // held cannot be known, and a notice at every start after a logout would be a false one.
    bool saved = true;
    if (value != nullptr) {
        saved = jsc_value_is_boolean(value) && jsc_value_to_boolean(value);
        g_object_unref(value);
    }
    if (error != nullptr) g_error_free(error);
    if (self != nullptr) self->finish(saved);
}

gboolean EndSignals::on_too_late(gpointer self_pointer) {
    auto* self = static_cast<EndSignals*>(self_pointer);
    self->too_late_ = 0;
    self->finish(false);
    return G_SOURCE_REMOVE;
}

void EndSignals::finish(bool saved) {
    if (finished_) return;
    finished_ = true;
    if (too_late_ != 0) {
        g_source_remove(too_late_);
        too_late_ = 0;
    }
    if (!saved && hooks_.last_change_unsaved) hooks_.last_change_unsaved();
    hooks_.quit(128 + signal_);
}

}  // namespace orvanta
