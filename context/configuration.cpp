/*
 * Assembles the compiled-in application context: fixed identity, a single window labelled "main",
 * the content-security policy, the development address, the icon file list, package details, the
 * asset provider and the command permission tables. The helpers throw std::invalid_argument on a
 * bad version or address, so build_generated_context throws instead of returning a partial
 * context.
 */
#include "configuration.h"

#include <charconv>
#include <stdexcept>

namespace orvanta {
namespace {

// Accepts digits only. Example: "0" passes, "01" fails on the leading zero, "1x" fails because
// parsing stops short of the end, and a value past the uint64_t range fails with an error code.
uint64_t parse_version_number(std::string_view part, const std::string& whole) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Leading zeros are not allowed in a semantic version, except for a lone "0".
    if (part.empty() || error != std::errc{} || end != part.data() + part.size() || (part.size() > 1 && part[0] == '0')) {
        throw std::invalid_argument("invalid semantic version \"" + whole + "\"");
    }
    return value;
}

void require_absolute_url(const std::string& url) {
    const size_t scheme_end = url.find("://");
    if (scheme_end == std::string::npos || scheme_end == 0 || scheme_end + 3 >= url.size()) {
        throw std::invalid_argument("invalid development address \"" + url + "\"");
    }
}

}  // namespace

SemanticVersion parse_semantic_version(const std::string& text) {
    SemanticVersion version;
    std::string_view rest = text;
    // Build metadata is split off first at the first '+', then the pre-release at the first '-' of
    // what remains. So "1.2.3-rc.1+b-2" gives build "b-2", pre-release "rc.1" and core "1.2.3".
    if (const size_t plus = rest.find('+'); plus != std::string_view::npos) {
        version.build = std::string(rest.substr(plus + 1));
        rest = rest.substr(0, plus);
    }
    if (const size_t dash = rest.find('-'); dash != std::string_view::npos) {
        version.pre_release = std::string(rest.substr(dash + 1));
        rest = rest.substr(0, dash);
    }
    const size_t first = rest.find('.');
    const size_t second = first == std::string_view::npos ? first : rest.find('.', first + 1);
    if (second == std::string_view::npos) throw std::invalid_argument("invalid semantic version \"" + text + "\"");
    version.major = parse_version_number(rest.substr(0, first), text);
    version.minor = parse_version_number(rest.substr(first + 1, second - first - 1), text);
    version.patch = parse_version_number(rest.substr(second + 1), text);
    return version;
}

GeneratedContext build_generated_context(EmbeddedAssetTable assets) {
    ApplicationSettings settings;
    settings.product_name = "Orvanta";
    settings.version = "0.1.0";
    settings.identifier = "com.brennick.dravo";

    WindowSettings main_window;
    main_window.label = "main";
    main_window.page = "index.html";
    main_window.title = settings.product_name;
    main_window.inner_size = {1360, 880};
    main_window.min_inner_size = WindowSize{960, 680};
    settings.windows.push_back(std::move(main_window));

    settings.security.content_security_policy = kContentSecurityPolicy;

    settings.build.dev_url = "http://localhost:1420";
    require_absolute_url(settings.build.dev_url);
    settings.icon_files = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                           "icons/icon.icns", "icons/icon.ico", "icons/icon.png"};

    std::optional<WindowIcon> icon;
    // The icon stays empty when nothing was embedded; the span only views the embedded bytes.
    if (const auto png = embedded_window_icon_png(); !png.empty()) icon = WindowIcon{png};

    PackageDetails package{
        settings.product_name,
        parse_semantic_version("0.1.0"),
        "Brennick",
        "Dravo Vorel \u2014 Offline-First Interactive Syntax & I'rab Sandbox",
        "vorel-app",
    };

    return GeneratedContext{
        std::move(settings), std::move(package), AssetProvider(assets), icon, std::nullopt,
        build_command_permission_tables(), std::nullopt,
    };
}

GeneratedContext context_creation_closure(EmbeddedAssetTable assets) { return build_generated_context(assets); }

}  // namespace orvanta
