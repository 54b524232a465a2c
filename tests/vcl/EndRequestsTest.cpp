#include "vcl/EndRequests.h"
#include "tests/support/Modal.h"
#include "tests/support/Pidfd.h"
#include "vcl/Form.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The handler only wakes the event loop; the call comes once the loop runs again.
TEST(EndRequestsTest, EachSignalBecomesOneCallFromTheEventLoop) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        int ends = 0;
        const TEndRequests requests([&] { ++ends; });
        raise(signal);
        EXPECT_EQ(ends, 0) << "called from inside the signal handler";
        QCoreApplication::processEvents();
        EXPECT_EQ(ends, 1);
    }
}

// A signal that comes while the game waits on the system, as a save waits on the disk,
// lets that call go on: it is neither cut short nor failed.
TEST(EndRequestsTest, CallUnderWayGoesOnThroughTheSignal) {
    int ends = 0;
    const TEndRequests requests([&] { ++ends; });
    int slow[2];
    ASSERT_EQ(pipe(slow), 0);
    // Through a pidfd: once this process has ended, its id may name another.
    const int parent = PidfdOpen(getpid());
    ASSERT_GE(parent, 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        usleep(100'000);
        PidfdSignal(parent, SIGTERM);
        usleep(100'000);
        _exit(write(slow[1], "y", 1) == 1 ? 0 : 1);
    }
    close(slow[1]);
    char byte = 0;
    EXPECT_EQ(read(slow[0], &byte, 1), 1) << "the read failed: " << std::strerror(errno);
    close(slow[0]);
    waitpid(child, nullptr, 0);
    close(parent);
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1);
}

// A message box or dialog open at the time does not hold the request back.
TEST(EndRequestsTest, ComesThroughAModalLoop) {
    TForm form(100, 50);
    const TEndRequests requests([&] { form.SetModalResult(mrOk); });
    AnswerNextModal([](QWidget*) { raise(SIGTERM); });
    EXPECT_EQ(form.ShowModal(), mrOk);
}

} // namespace
