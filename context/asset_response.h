#pragma once
// How a request on the application scheme is answered from the embedded assets:
// path normalisation, the fallbacks to the start page, status and content type.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "embedded_assets.h"

namespace orvanta {

// Scheme and origin under which the page is served.
inline constexpr std::string_view kAppScheme = "orvanta";
inline constexpr std::string_view kAppOrigin = "orvanta://localhost";

struct AssetResponse {
    int status = 200;
    std::string content_type;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<uint8_t> body;
};

// The requested path of an address on the application scheme; empty for any other address.
std::string requested_path(std::string_view url);

std::string percent_decode(std::string_view text);

// Content type from the bytes for the image formats recognised by content, else from the extension.
std::string content_type_for(std::string_view path, std::span<const uint8_t> bytes);

// The policy with the page's recorded hashes added to its script-src and style-src directives.
std::string policy_with_hashes(std::string_view policy, const std::vector<CspHash>& hashes);

// An HTML answer carries the content-security policy, when one is given, as a header.
AssetResponse answer_asset_request(const AssetProvider& provider, std::string_view url,
                                   const std::optional<std::string>& policy = std::nullopt);

}  // namespace orvanta
