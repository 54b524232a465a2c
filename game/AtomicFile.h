#pragma once

#include <string>
#include <string_view>

// Replaces the file at path by one holding bytes, or leaves it exactly as it was.
// The bytes go to a temporary file beside it, which is flushed to disk and then
// renamed over the target, so a crash leaves the old file or the new one, whole.
bool ReplaceFile(const std::string& path, std::string_view bytes);
