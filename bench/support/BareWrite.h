#pragma once
// The baseline of a save: the bytes written to a temporary file with write, flushed with fsync and renamed
// over the target, with no check or log beyond what the calls need.
#include <filesystem>
#include <string_view>

bool BareWrite(const std::filesystem::path& path, std::string_view bytes);
