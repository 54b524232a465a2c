#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;

// Runs answer on the next modal window, from inside its loop, as a user would act on it. A
// test that ends before such a window opened fails, naming what it waited for.
void AnswerNextModal(std::function<void(QWidget*)> answer,
                     const std::string& awaited = "a modal window");
// How a test answers a question box: with one of its buttons, or with the close box.
enum class Answer { Yes, No, Close };

// Runs action, pressing OK on every message box it shows and answering every question
// box as given; returns the texts of both kinds in order, as the boxes show them.
std::vector<std::string> MessagesDuring(const std::function<void()>& action,
                                        Answer answer = Answer::No);

// A modal window that nothing above answers would wait for a player for ever: from now on
// it fails the running test at once, naming its title and text, and is closed. The main of
// the widget tests calls it once.
void FailOnUnansweredModals();
// Fails the running test for each answer still waiting for its window, and drops them.
void FailOnAwaitedModals();
