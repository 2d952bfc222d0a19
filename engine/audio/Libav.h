#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace engine {

/// The calls that the decoder makes, looked up when the first sound is decoded. Linking them instead would
/// put the loading of some 130 shared libraries before the first frame. Throws if one is missing.
class Libav {
    class Library {
    public:
        Library(const std::string& name, int version)
            : handle(dlopen((name + ".so." + std::to_string(version)).c_str(), RTLD_LAZY)) {
            if (!handle) throw std::runtime_error(dlerror());
        }

        template <typename Function>
        Function* find(const char* name) const {
            void* address = dlsym(handle, name);
            if (!address) throw std::runtime_error(std::string(name) + " is missing");
            return reinterpret_cast<Function*>(address);
        }

    private:
        void* handle;  // Never closed: the codecs keep tables for the life of the process.
    };

    Library util{"libavutil", LIBAVUTIL_VERSION_MAJOR};
    Library codec{"libavcodec", LIBAVCODEC_VERSION_MAJOR};
    Library format{"libavformat", LIBAVFORMAT_VERSION_MAJOR};
    Library resample{"libswresample", LIBSWRESAMPLE_VERSION_MAJOR};

public:
// NOLINTNEXTLINE(bugprone-macro-parentheses): `name` is being declared.
#define CALL(library, name) decltype(::name)* const name = library.find<decltype(::name)>(#name)
    CALL(util, av_frame_alloc);
    CALL(util, av_frame_free);
    CALL(util, av_log_set_level);
    CALL(util, av_rescale_q);
    CALL(util, av_strerror);
    CALL(codec, av_packet_alloc);
    CALL(codec, av_packet_free);
    CALL(codec, av_packet_unref);
    CALL(codec, avcodec_alloc_context3);
    CALL(codec, avcodec_free_context);
    CALL(codec, avcodec_open2);
    CALL(codec, avcodec_parameters_to_context);
    CALL(codec, avcodec_receive_frame);
    CALL(codec, avcodec_send_packet);
    CALL(format, av_find_best_stream);
    CALL(format, av_read_frame);
    CALL(format, avformat_close_input);
    CALL(format, avformat_find_stream_info);
    CALL(format, avformat_open_input);
    CALL(resample, swr_alloc_set_opts2);
    CALL(resample, swr_convert);
    CALL(resample, swr_free);
    CALL(resample, swr_get_out_samples);
    CALL(resample, swr_init);
#undef CALL

    // The libraries' own remarks would bury the one line that names a damaged file.
    Libav() {
        av_log_set_level(AV_LOG_QUIET);
    }
};

}  // namespace engine
