#pragma once

#include <string>
#include <string_view>

// Replaces the file at path by one holding bytes, or leaves it exactly as it was.
// The bytes go to a temporary file beside it, which is flushed to disk and then
// renamed over the target, so a crash leaves the old file or the new one, whole.
// The new file keeps the old one's permissions; a file this user may not write is
// left as it is and the save fails, as writing it in place would. Whatever else lies
// at path, a named pipe or a symbolic link, is replaced by a plain file and never
// written through.
bool ReplaceFile(const std::string& path, std::string_view bytes);
