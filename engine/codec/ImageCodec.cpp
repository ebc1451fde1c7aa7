/*
 * Converts between encoded picture bytes and Texture2D, with the stb code compiled into this unit.
 * ReadFile loads the bytes and passes them to Decode; WriteFile gets its PNG from Encode and
 * writes it out. The reading side reports failure as nullopt plus a reason, while the encoders
 * return an empty vector, which WriteFile turns into an error.
 */
#include "engine/codec/ImageCodec.h"

#include <climits>

#include "engine/platform/Files.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#define STBI_ONLY_GIF
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
// stb is third-party C; its warnings are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {
// An image file past this is not one the game would show.
constexpr size_t kMaxImageFileBytes = 128u << 20;

// Callers may pass null when they do not want the reason.
void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

std::string FailureReason() {
    // stb_image leaves an empty reason for some faults.
    const char* why = stbi_failure_reason();
    return why && *why ? why : "unreadable picture";
}

// stb takes the length as an int, so anything above INT_MAX must be refused before the casts in
// Measure and Decode.
bool FitsStb(std::string_view bytes, std::string* error) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        SetError(error, bytes.empty() ? "no data" : "data too large");
        return false;
    }
    return true;
}

// stb's write callback, where `context` is the output vector. It appends because stb may deliver
// the file in several pieces.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

// Success covers the header only; Decode can still fail on the same bytes.
std::optional<ImageCodec::Size> ImageCodec::Measure(std::string_view bytes, std::string* error) {
    if (!FitsStb(bytes, error)) return std::nullopt;
    Size size;
    int channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                               &size.width, &size.height, &channels)) {
        SetError(error, FailureReason());
        return std::nullopt;
    }
    return size;
}

std::optional<Texture2D> ImageCodec::Decode(std::string_view bytes, std::string* error) {
    if (!FitsStb(bytes, error)) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb expand every picture to RGBA; `channels` receives the file's own count
    // and is not used further.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        SetError(error, FailureReason());
        return std::nullopt;
    }
    Texture2D image = Texture2D::FromTopDownRows("", w, h, data);
    // The buffer came from stb, so it goes back through stb's own free, once the texture has been
    // built from it.
    stbi_image_free(data);
    return image;
}

std::optional<Texture2D> ImageCodec::ReadFile(const std::filesystem::path& path, std::string* error) {
    std::string reason;
    std::optional<std::string> bytes = ReadRegularFile(path, kMaxImageFileBytes, reason);
    if (!bytes) {
        SetError(error, reason);
        return std::nullopt;
    }
    // Decode fills in `error` itself when it fails.
    auto image = Decode(*bytes, error);
    if (image) image->SetName(path.stem().string());
    return image;
}

std::vector<uint8_t> ImageCodec::Encode(const Texture2D& image) {
    if (image.IsEmpty()) return {};
    // Texture2D keeps the bottom row first; PNG files start at the top. A negative stride walks up.
    std::vector<uint8_t> out;
    const int stride = image.Width() * 4;
    // For a picture 2 wide and 3 high the stride is 8 bytes, so writing starts at offset 16 and
    // continues at 8 and 0.
    const uint8_t* topRow = image.Pixels().data() + static_cast<size_t>(image.Height() - 1) * stride;
    stbi_write_png_to_func(&AppendBytes, &out, image.Width(), image.Height(), 4, topRow, -stride);
    return out;
}

std::vector<uint8_t> ImageCodec::EncodeRows(int width, int height, int channels, const uint8_t* topDownRows) {
    std::vector<uint8_t> out;
    // The size test divides so that it cannot overflow itself. It assumes four channels whatever
    // the real count: at height 1000 the widest accepted row is 536870 pixels, which keeps width *
    // channels and the whole picture within int.
    if (!topDownRows || width < 1 || height < 1 || channels < 1 || channels > 4 ||
        width > INT_MAX / 4 / height)
        return out;
    stbi_write_png_to_func(&AppendBytes, &out, width, height, channels, topDownRows, width * channels);
    return out;
}

bool ImageCodec::WriteFile(const std::filesystem::path& path, const Texture2D& image, std::string* error) {
    // Encoding comes before the file is opened, so an empty image does not truncate an existing
    // file.
    std::vector<uint8_t> png = Encode(image);
    if (png.empty()) {
        SetError(error, "empty image");
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so a write that fails late still shows in the check
    // below.
    out.close();
    if (!out) {
        SetError(error, "cannot write " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine
