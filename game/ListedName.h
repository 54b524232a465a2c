#pragma once

#include <string>

// The name under which the current directory lists the file that fileName opens. That is
// fileName itself, unless the file system matched it regardless of letter case (exFAT,
// FAT): then the directory lists the file under the letters it was made with. A file
// system in user space keeps one node for each spelling of a name, so two spellings of one
// file are two files to the kernel's locks; the listed name is one for all of them.
std::string ListedName(const std::string& fileName);
