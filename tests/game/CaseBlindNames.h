#pragma once

// While one lives, stat in this process finds a file of the current directory under any
// spelling of its name that differs only in the case of ASCII letters, as exFAT does (linked
// into a test, the stat defined beside it stands in for the C library's). The directory
// still lists each file under the letters it was made with.
class CaseBlindNames {
public:
    CaseBlindNames();
    ~CaseBlindNames();
    CaseBlindNames(const CaseBlindNames&) = delete;
    CaseBlindNames& operator=(const CaseBlindNames&) = delete;
};
