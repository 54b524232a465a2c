#include "vcl/ScreenOpening.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A message Qt gave while the screen opened, with copies of its context's texts.
struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

// Qt's handler takes no state of its own, so the opening's is the process's.
std::vector<HeldMessage> held;
std::string lineWithoutScreen;

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // A fatal message before the application exists is the platform failing to open.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", lineWithoutScreen.c_str());
        std::_Exit(1);
    }
    const auto copy = [](const char* field) { return std::string(field ? field : ""); };
    held.push_back({type, copy(context.file), copy(context.function), copy(context.category),
                    context.line, text});
}

} // namespace

std::unique_ptr<TApplication> OpenApplication(int& argc, char** argv,
                                              const std::string& withoutScreen) {
    lineWithoutScreen = withoutScreen;
    const QtMessageHandler previous = qInstallMessageHandler(HoldOrEnd);
    auto application = std::make_unique<TApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.c_str(), message.line,
                                         message.function.c_str(), message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
    return application;
}
