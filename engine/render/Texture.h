#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/assets/Texture2D.h"
#include "engine/render/GpuResource.h"

namespace engine {

class ImageTexture;
class Log;
class Runtime;

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

// Anything a material can sample: a picture (ImageTexture) or what a camera drew (RenderTexture).
class Texture : public GpuResource {
  public:
    ~Texture() override = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode mode) {
        filter_ = mode;
        MarkChanged();
    }
    TextureWrapMode Wrap() const { return wrap_; }
    void SetWrap(TextureWrapMode mode) {
        wrap_ = mode;
        MarkChanged();
    }

    // A PNG (or JPEG, BMP, TGA) file; nullptr with an error line naming the file and the reason.
    static std::shared_ptr<ImageTexture> LoadFromFile(const std::filesystem::path& path, Log& log);
    // A picture among the content's resources, named without extension ("Textures/Road"): .png, then .jpg.
    // nullptr with an error line when missing or unreadable.
    static std::shared_ptr<ImageTexture> LoadFromResource(Runtime& runtime, std::string_view resourceName);

  protected:
    Texture() = default;

  private:
    FilterMode filter_ = FilterMode::Bilinear;
    TextureWrapMode wrap_ = TextureWrapMode::Repeat;
};

// A picture held in memory and uploaded to the GPU on first use (again after each change).
class ImageTexture : public Texture {
  public:
    ImageTexture() = default;
    explicit ImageTexture(Texture2D image) : image_(std::move(image)) {}

    int Width() const override { return image_.Width(); }
    int Height() const override { return image_.Height(); }
    const Texture2D& Image() const { return image_; }
    void SetImage(Texture2D image) {
        image_ = std::move(image);
        MarkChanged();
    }
    // Whether the GPU copy gets a mipmap chain (trilinear filtering needs one).
    bool Mipmaps() const { return mipmaps_; }
    void SetMipmaps(bool mipmaps) {
        mipmaps_ = mipmaps;
        MarkChanged();
    }

  private:
    Texture2D image_;
    bool mipmaps_ = true;
};

}  // namespace engine
