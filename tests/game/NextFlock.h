#pragma once

#include <functional>

// Runs step once, just before the next flock this process calls (linked into a test, the
// flock defined beside it stands in for the C library's): for what another game does in
// the moment between opening a lock file and locking it.
void BeforeNextFlock(std::function<void()> step);
