/*
 * Decides at start-up whether the web view composites with hardware. start_compositing_decision
 * reads the setting from the environment. Only when the setting is automatic does it run
 * probe_gl_renderer on a thread of its own. The probe opens a headless EGL display, makes a
 * throwaway GL ES 2 context and reads its renderer name for decide_compositing. apply_compositing
 * and mark_pages_without_backdrop_blur then use the decided value for each web view.
 */
#include "compositing_probe.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace orvanta {
namespace {

// Matches whole space-separated names only. Looking for EGL_KHR_x in "EGL_KHR_xy EGL_KHR_x" skips
// the first hit, because 'y' follows it, and accepts the second.
bool has_extension(const char* list, const char* name) {
    if (list == nullptr) return false;
    const size_t length = std::strlen(name);
    // Each further search starts just past the previous hit.
    for (const char* at = std::strstr(list, name); at != nullptr; at = std::strstr(at + length, name)) {
        const bool starts = at == list || at[-1] == ' ';
        const bool ends = at[length] == '\0' || at[length] == ' ';
        if (starts && ends) return true;
    }
    return false;
}

// A display that needs no window system: the one the web process renders on is chosen the same way.
EGLDisplay headless_display() {
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    // Tried in order: a surfaceless display, then the first enumerated device, then the default
    // display.
    if (has_extension(client, "EGL_MESA_platform_surfaceless")) {
        return eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }
    if (has_extension(client, "EGL_EXT_platform_device")) {
        auto query_devices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
        EGLDeviceEXT device = nullptr;
        EGLint count = 0;
        // Asks for at most one device; `count` reports how many were written.
        if (query_devices != nullptr && query_devices(1, &device, &count) && count > 0) {
            return eglGetPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, device, nullptr);
        }
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace

std::optional<std::string> probe_gl_renderer() {
    EGLDisplay display = headless_display();
    if (display == EGL_NO_DISPLAY) return std::nullopt;
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) return std::nullopt;
    std::optional<std::string> renderer;
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    if (eglBindAPI(EGL_OPENGL_ES_API)) {
        EGLConfig config = EGL_NO_CONFIG_KHR;
        EGLSurface surface = EGL_NO_SURFACE;
        // Unless the display offers both config-less and surfaceless contexts, a 1x1 pbuffer with
        // a GL ES 2 config gives the context something to be current on. With both offered, the
        // config and surface stay empty.
        if (!has_extension(extensions, "EGL_KHR_no_config_context") || !has_extension(extensions, "EGL_KHR_surfaceless_context")) {
            const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
            EGLint found = 0;
            if (eglChooseConfig(display, wanted, &config, 1, &found) && found > 0) {
                const EGLint size[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
                surface = eglCreatePbufferSurface(display, config, size);
            }
        }
        const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        // When no config or surface was found, the attempt goes on anyway. A failed context or
        // make-current then simply leaves `renderer` empty.
        EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
        if (context != EGL_NO_CONTEXT) {
            if (eglMakeCurrent(display, surface, surface, context)) {
                if (const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) renderer = name;
                // Released from this thread before the context is destroyed.
                eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            }
            eglDestroyContext(display, context);
        }
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    }
    // Reached whenever initialization succeeded, whether or not a renderer was found.
    eglTerminate(display);
    eglReleaseThread();
    return renderer;
}

std::shared_future<Compositing> start_compositing_decision() {
    // An unset variable passes null to parse_compositing_setting.
    const CompositingSetting setting = parse_compositing_setting(std::getenv(std::string(kCompositingVariable).c_str()));
    // A fixed setting needs no probe: the future is ready at once, and decide_compositing gets no
    // renderer name.
    if (setting != CompositingSetting::automatic) {
        std::promise<Compositing> decided;
        decided.set_value(decide_compositing(setting, std::nullopt));
        return decided.get_future().share();
    }
    // The shared future lets every window read the same decision. The first get waits for the
    // probe thread to finish.
    return std::async(std::launch::async, [] {
               const std::optional<std::string> renderer = probe_gl_renderer();
               return decide_compositing(CompositingSetting::automatic, renderer);
           })
        .share();
}

void apply_compositing(WebKitSettings* settings, Compositing compositing) {
    switch (compositing) {
        case Compositing::on:
            webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS);
            break;
        case Compositing::off:
            webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
            break;
        // WebKit's own hardware acceleration policy stays untouched.
        case Compositing::left_as_is: break;
    }
}

void mark_pages_without_backdrop_blur(WebKitUserContentManager* content, Compositing compositing,
                                      const char* const* app_pages) {
    // Only an off decision adds the marker; on and left_as_is leave the pages alone.
    if (compositing != Compositing::off) return;
    // Injected at document start, into top frames of the given page patterns only.
    WebKitUserScript* marker = webkit_user_script_new(
        "document.documentElement.setAttribute('data-backdrop-blur', 'off');", WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, app_pages, nullptr);
    webkit_user_content_manager_add_script(content, marker);
    webkit_user_script_unref(marker);
}

}  // namespace orvanta
