#pragma once

#include <string>
#include <string_view>

// How a save ended: written, or with the errno of the step that failed, for the message.
struct SaveOutcome {
    int error = 0;
    explicit operator bool() const { return error == 0; }
};

// Replaces the file at path by one holding bytes, or leaves it exactly as it was.
// The bytes go to a temporary file beside it, which is flushed to disk and then
// renamed over the target, so a crash leaves the old file or the new one, whole.
// The new file keeps the old one's permissions where the file system keeps any, and on one
// that refuses locks it is written all the same; a file this user may not write is
// left as it is and the save fails, as writing it in place would. A symbolic link of
// this user's is followed: the file it leads to is replaced, beside itself, and the
// link stays. A named pipe or any other special file is replaced by a plain file and
// never written through. A file of several hard links loses them: the new file is one.
SaveOutcome ReplaceFile(const std::string& path, std::string_view bytes);
// The file that ReplaceFile(path) replaces: path, or where the player's links from it lead;
// path itself when they lead nowhere it could save.
std::string SaveTargetOf(const std::string& path);
