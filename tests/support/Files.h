/*
 * Reads a whole file as raw bytes; one that can't be opened gives an empty string.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string bytesOf(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}
