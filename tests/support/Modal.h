#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;

// Runs answer on the next modal window, from inside its loop, as a user would act on it.
void AnswerNextModal(std::function<void(QWidget*)> answer);
// How a test answers a question box: with one of its buttons, or with the close box.
enum class Answer { Yes, No, Close };

// Runs action, pressing OK on every message box it shows and answering every question
// box as given; returns the texts of both kinds in order, as the boxes show them.
std::vector<std::string> MessagesDuring(const std::function<void()>& action,
                                        Answer answer = Answer::No);
