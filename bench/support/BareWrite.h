#pragma once
// The baseline of a save: the bytes written to a temporary file with write, flushed with fsync and renamed
// over the target, with no check or log beyond what the calls need. With syncFolder the folder is flushed
// too, which makes the rename itself survive a power cut, as the engine's save does.
#include <filesystem>
#include <string_view>

bool BareWrite(const std::filesystem::path& path, std::string_view bytes, bool syncFolder = false);
