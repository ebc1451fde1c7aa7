#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// How one web request behaves. TLS peer and host verification are always on and cannot be turned off.
// A value out of range is replaced by its default, with a warning in the log.
struct WebRequestOptions {
    static constexpr size_t kDefaultMaxBodyBytes = 8u * 1024u * 1024u;

    // Redirects followed (http and https targets only); 0: a 3xx response is the result. At most 20.
    int maxRedirects = 5;
    float connectTimeoutSeconds = 10.0f;
    // The whole request, redirects included.
    float timeoutSeconds = 30.0f;
    // Aborted when slower than lowSpeedBytesPerSecond for lowSpeedSeconds in a row.
    long lowSpeedBytesPerSecond = 100;
    float lowSpeedSeconds = 15.0f;
    // The body is counted as it arrives (after decompression); one byte more aborts the request.
    size_t maxBodyBytes = kDefaultMaxBodyBytes;
    // Image requests: a wider or taller picture is refused before it is decoded, since a small
    // compressed file can expand to gigabytes of pixels.
    int maxImageSide = 4096;
    std::string userAgent = "DepotDrive/1.0";
    // Extra request headers, "Name: value". Lines holding CR or LF are dropped with a warning.
    std::vector<std::string> headers;
};

}  // namespace engine
