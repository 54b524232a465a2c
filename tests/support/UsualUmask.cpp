// Every test binary makes its files as a umask of 022 would, whatever the runner's. A user with
// a group of his own often has 002, and a folder his group may write is one the game rightly
// refuses to play in, which a test that makes a play directory does not mean.
#include <sys/stat.h>

namespace {

[[maybe_unused]] const mode_t kRunnersUmask = umask(022);

} // namespace
