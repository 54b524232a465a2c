#include "vcl/Fonts.h"

#include <QFontDatabase>
#include <QHash>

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
    return result;
}
