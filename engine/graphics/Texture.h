#pragma once

#include <functional>
#include <future>
#include <string>
#include <vector>

#include "engine/graphics/Bitmap.h"

namespace engine {

class WorkerPool;

/// A picture that can be drawn. Its size is known at once; its pixels are fetched from their source when it
/// is first drawn, and again after the GL context was lost.
class Texture {
public:
    /// May run on any thread, and throws if the pixels cannot be had.
    using Source = std::function<Bitmap()>;

    Texture(std::string name, Size size, Source source);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return fileName; }
    Size size() const { return points; }

    /// Starts fetching the pixels in the background, unless they are here or on their way.
    void prefetch(WorkerPool& workers);
    /// The pixels have come, and wait to be uploaded.
    bool isFetched() const;

private:
    friend class Renderer;

    struct Level {
        unsigned id = 0;
        int width = 0;
        int height = 0;
    };

    /// The picture as one GL context holds it.
    struct Upload {
        unsigned context = 0;
        /// At full size, then at half of that and so on as needed. Empty if there is nothing to draw.
        std::vector<Level> levels;
        Box part;
        Coverage coverage;
    };

    bool isUploaded() const;
    Bitmap takePixels();

    std::string fileName;
    Size points;
    Source source;
    std::future<Bitmap> fetching;
    Upload upload;
};

}  // namespace engine
