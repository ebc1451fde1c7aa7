#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

// CPU-side data the graphics device mirrors on the GPU (meshes, textures). The device keys its copy by
// Id() and re-uploads when Version() changes; it frees the copy once the lifetime token has expired, so
// the data can be owned however the game likes. A copy is a new resource with its own GPU copy.
class GpuResource {
  public:
    GpuResource() : id_(NextId()), alive_(std::make_shared<char>(0)) {}
    GpuResource(const GpuResource&) : GpuResource() {}
    GpuResource& operator=(const GpuResource&) {
        MarkChanged();
        return *this;
    }
    virtual ~GpuResource() = default;

    uint64_t Id() const { return id_; }
    uint32_t Version() const { return version_; }
    std::weak_ptr<const void> LifetimeToken() const { return alive_; }

  protected:
    void MarkChanged() { ++version_; }

  private:
    static uint64_t NextId() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }
    uint64_t id_;
    uint32_t version_ = 1;
    std::shared_ptr<char> alive_;
};

}  // namespace engine
