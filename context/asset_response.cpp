#include "asset_response.h"

#include <array>
#include <initializer_list>

namespace orvanta {
namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool starts_with_bytes(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> prefix) {
    if (bytes.size() < prefix.size()) return false;
    size_t i = 0;
    for (uint8_t b : prefix) {
        if (bytes[i++] != b) return false;
    }
    return true;
}

bool ends_with(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

std::string requested_path(std::string_view url) {
    if (!url.starts_with(kAppOrigin)) return {};
    std::string_view rest = url.substr(kAppOrigin.size());
    // The query and fragment address the page, not the file.
    if (const size_t cut = rest.find_first_of("?#"); cut != std::string_view::npos) rest = rest.substr(0, cut);
    return std::string(rest);
}

std::string percent_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = hex_value(text[i + 1]);
            const int lo = hex_value(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::string content_type_for(std::string_view path, std::span<const uint8_t> bytes) {
    if (starts_with_bytes(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'})) return "image/png";
    if (starts_with_bytes(bytes, {0xff, 0xd8, 0xff})) return "image/jpeg";
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> by_extension{{
        {".html", "text/html"},
        {".js", "text/javascript"},
        {".mjs", "text/javascript"},
        {".css", "text/css"},
        {".svg", "image/svg+xml"},
        {".woff2", "font/woff2"},
        {".woff", "font/woff"},
        {".ttf", "font/ttf"},
        {".wasm", "application/wasm"},
    }};
    for (const auto& [extension, type] : by_extension) {
        if (ends_with(path, extension)) return std::string(type);
    }
    return "application/octet-stream";
}

std::string policy_with_hashes(std::string_view policy, const std::vector<CspHash>& hashes) {
    std::string result;
    // Directives are separated by ';'; each hash goes at the end of the directive of its kind.
    while (!policy.empty()) {
        const size_t end = policy.find(';');
        std::string_view directive = policy.substr(0, end);
        policy = end == std::string_view::npos ? std::string_view{} : policy.substr(end + 1);
        const size_t start = directive.find_first_not_of(' ');
        directive = start == std::string_view::npos ? std::string_view{} : directive.substr(start);
        if (directive.empty()) continue;
        if (!result.empty()) result += "; ";
        result += directive;
        for (const CspHash& hash : hashes) {
            const std::string_view name = hash.kind == CspHashKind::script ? "script-src " : "style-src ";
            if (directive.starts_with(name)) result += " " + std::string(hash.source);
        }
    }
    return result;
}

AssetResponse answer_asset_request(const AssetProvider& provider, std::string_view url,
                                   const std::optional<std::string>& policy) {
    std::string path = requested_path(url);
    if (path.ends_with('/')) path.pop_back();
    path = percent_decode(path);
    if (path.empty()) {
        path = "index.html";
    } else if (path.front() == '/') {
        path.erase(0, 1);
    }

    const std::array<std::string, 4> candidates{path, path + ".html", path + "/index.html", "index.html"};
    for (const std::string& key : candidates) {
        if (auto bytes = provider.get(key)) {
            AssetResponse response;
            response.content_type = content_type_for(key, *bytes);
            response.headers.emplace_back("Access-Control-Allow-Origin", "*");
            if (policy && response.content_type == "text/html") {
                response.headers.emplace_back("Content-Security-Policy", policy_with_hashes(*policy, provider.page_hashes(key)));
            }
            response.body = std::move(*bytes);
            return response;
        }
    }

    AssetResponse failure;
    failure.status = 500;
    failure.content_type = "text/plain";
    const std::string message = "failed to find asset for " + path;
    failure.body.assign(message.begin(), message.end());
    return failure;
}

}  // namespace orvanta
