#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;

// Runs answer on the next modal window, from inside its loop, as a user would act on it.
void AnswerNextModal(std::function<void(QWidget*)> answer);
// Runs action, pressing OK on every message box it shows; returns their texts in order.
std::vector<std::string> MessagesDuring(const std::function<void()>& action);
