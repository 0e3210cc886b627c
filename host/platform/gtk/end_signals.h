#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, a closed terminal) end the run in the main
// loop, never inside a save: the page is first asked to hand over its last change and to wait
// for the host's answers, and the run ends once it has, or once it is plain it will not.

#include <webkit2/webkit2.h>

#include <functional>

namespace orvanta {

struct EndSignalHooks {
    std::function<WebKitWebView*()> view;       // the page to ask; null before its window exists
    std::function<void()> last_change_unsaved;  // the page said a change did not reach the file, or never answered
    std::function<void(int exit_code)> quit;
};

class EndSignals {
public:
    explicit EndSignals(EndSignalHooks hooks);
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

private:
    struct Source {
        EndSignals* owner;
        int signal;
        guint id;
    };
    // The page's answer may come after the run has ended; it then finds no owner.
    struct Asking {
        EndSignals* owner;
    };

    static gboolean on_signal(gpointer source);
    static void on_settled(GObject* view, GAsyncResult* result, gpointer self);
    static gboolean on_too_late(gpointer self);
    void begin(int signal);
    void finish(bool saved);

    EndSignalHooks hooks_;
    Source sources_[3]{};
    int signal_ = 0;
    bool ending_ = false;
    bool finished_ = false;
    guint too_late_ = 0;
    Asking* asking_ = nullptr;
};

}  // namespace orvanta
