#include "vcl/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {

// Ordered stand-ins; each has Cyrillic letters in their usual upright shapes, so a Russian
// text never mixes faces and reads at a glance. Comic Neue, which fontconfig offers for
// Comic Sans MS, has no Cyrillic and is skipped. Andika is friendly and proportional, so the
// spaced-out title and the gaps in the best result keep their width.
const std::vector<QString>& StandInsFor(const QString& name) {
    static const std::vector<QString> casual{"Andika", "DejaVu Sans"};
    static const std::vector<QString> plain{"Liberation Sans", "DejaVu Sans"};
    return name == "Comic Sans MS" ? casual : plain;
}

bool IsInstalled(const QString& family) {
    // Qt lists the font database at the first font anyway; a match would also load a face.
    return QFontDatabase::hasFamily(family);
}

QString Resolve(const QString& name) {
    if (IsInstalled(name)) return name;
    for (const QString& standIn : StandInsFor(name))
        if (IsInstalled(standIn)) return standIn;
    return name;
}

// Sees every event of the application: the one that says its font has changed, and each
// window's polish before it is first shown.
class FontKeeper : public QObject {
public:
    explicit FontKeeper(const QFont& font) : QObject(qApp), font_(font) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::ApplicationFontChange &&
            QApplication::font() != font_)
            QApplication::setFont(font_);
        // A window's own font is what its widgets take, whatever faces a theme gives their
        // kinds; a window that chose its own keeps it.
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Polish && window && window->isWindow() &&
            !window->testAttribute(Qt::WA_SetFont))
            window->setFont(font_);
        return false;
    }

private:
    const QFont font_;
};

} // namespace

QString FaceFor(const std::string& name) {
    static QHash<QString, QString> resolved;
    const QString key = QString::fromStdString(name);
    auto it = resolved.find(key);
    if (it == resolved.end()) it = resolved.insert(key, Resolve(key));
    return *it;
}

QFont ToQFont(const TFont& font) {
    QFont result(FaceFor(font.Name));
    result.setPixelSize(font.Height);
    result.setBold(font.Bold);
    result.setResolveMask(QFont::AllPropertiesResolved);
    return result;
}

void KeepApplicationFont(const QFont& font) {
    // One keeper at a time: two with different fonts would put theirs back in turn for ever.
    static QPointer<FontKeeper> keeper;
    delete keeper;
    // Set with no class named, it also drops the faces a theme gave menus, boxes and hints.
    QApplication::setFont(font);
    keeper = new FontKeeper(font);
}
