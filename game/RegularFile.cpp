#include "game/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::FILE* OpenRegularFile(const std::string& path) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat opened = {};
    // Checked on the opened file, so nothing can be swapped in between the test and the read.
    const bool regular = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
    std::FILE* file = regular ? fdopen(fd, "rb") : nullptr;
    if (!file) close(fd);
    return file;
}
