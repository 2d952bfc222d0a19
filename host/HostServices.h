#pragma once

#include <malloc.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "jni/Entries.h"

/// The folder that holds bin/, lib/ and assets/, wherever the program was started from.
inline std::filesystem::path installFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

/// What a host does for the game library, in the form that the library asks for.
class HostServices {
public:
    HostServices() {
        // Pictures come and go by the megabyte. Left to itself the allocator soon keeps all that it ever had.
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
        mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
    }
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;

    std::map<std::string, std::string> settings;
    std::function<void(const std::string& url)> openUrl;
    std::function<void(bool isError, const std::string& line)> log;

    JavaVM* machine() { return &table; }

private:
    static HostServices& self(void* host) { return *static_cast<HostServices*>(host); }

    JavaVM table{
        this,
        [](void* host, const char* name) { return self(host).settings[name].c_str(); },
        [](void* host, const char* url) { self(host).openUrl(url); },
        [](void* host, bool isError, const char* line) { self(host).log(isError, line); },
    };
};
