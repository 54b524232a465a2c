#pragma once

#include <filesystem>
#include <optional>

// Whether any process whose descriptors this user may read has the file open that fd is
// open on, by another descriptor than fd itself: read off the links of every readable
// <proc>/PID/fd. Where file locks are refused, that is how a save still being written is
// told from one a killed game left, since a save holds its file open from its making to its
// renaming. Nothing when the links cannot tell, as where they do not show fd itself.
std::optional<bool> InUseElsewhere(int fd, const std::filesystem::path& proc = "/proc");
