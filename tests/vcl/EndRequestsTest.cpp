#include "vcl/EndRequests.h"
#include "tests/support/Modal.h"
#include "vcl/Form.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <csignal>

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

// A message box or dialog open at the time does not hold the request back.
TEST(EndRequestsTest, ComesThroughAModalLoop) {
    TForm form(100, 50);
    const TEndRequests requests([&] { form.SetModalResult(mrOk); });
    AnswerNextModal([](QWidget*) { raise(SIGTERM); });
    EXPECT_EQ(form.ShowModal(), mrOk);
}

} // namespace
