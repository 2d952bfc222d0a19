/*
 * Fetches a picture's pixels from their source, on a worker ahead of time or on the caller's
 * thread when they are needed, and tells whether the current GL context already holds them.
 */
#include "engine/graphics/Texture.h"

#include "engine/core/Platform.h"
#include "engine/core/WorkerPool.h"
#include "engine/graphics/Renderer.h"

namespace engine {

Texture::Texture(std::string name, Size size, Source source)
    : fileName(std::move(name)), points(size), source(std::move(source)) {}

Texture::~Texture() {
    // Ids from a context that is gone mean nothing in the present one, so they are left alone.
    if (isUploaded()) Renderer::release(*this, 0);
}

bool Texture::isUploaded() const {
    return upload.context != 0 && upload.context == renderer().context();
}

void Texture::prefetch(WorkerPool& workers) {
    if (!source || isUploaded() || fetching.valid()) return;
    const auto task = std::make_shared<std::packaged_task<Bitmap()>>(source);
    fetching = task->get_future();
    workers.add([task] { (*task)(); });
}

bool Texture::isFetched() const {
    return fetching.valid() && fetching.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Taking the result empties the future, so the next call runs the source anew. After a failure the
// source is dropped, and later calls return an empty bitmap without reporting again.
Bitmap Texture::takePixels() {
    try {
        if (source) return fetching.valid() ? fetching.get() : source();
    } catch (const std::exception& error) {
        reportDamagedAsset(fileName, error.what());
        source = nullptr;
    }
    return {};
}

}  // namespace engine
