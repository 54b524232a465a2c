// Widget tests share one application object, on the offscreen platform unless told
// otherwise, so they need no display. A modal window that a test does not answer fails it.
#include "tests/support/Modal.h"
#include "vcl/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication application(argc, argv);
    Application->Initialize();
    Application->SetTitle("Грохты");
    testing::InitGoogleTest(&argc, argv);
    FailOnUnansweredModals();
    return RUN_ALL_TESTS();
}
