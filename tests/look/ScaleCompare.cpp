// Compares a window drawn at a scale with the same window drawn at 1×, magnified, away from
// its texts: each device pixel must show the 1× pixel it magnifies, pixel i of 1× covering the
// device pixels from round(i × scale) to before round((i + 1) × scale), as Qt rounds the edges
// of a filled rectangle. The texts are where a run with recoloured text differs from a plain
// one, at either scale, and two 1× pixels round that.
//
// Usage: scale_compare SCALE ONE_X ONE_X_RECOLOURED SCALED SCALED_RECOLOURED NAME...
// compares NAME.png of the four directories for each NAME, prints a line per window and
// fails if any differs; a differing window leaves NAME-differs.png in SCALED, the faults red.
#include <QDir>
#include <QImage>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The 1× pixel that each device pixel magnifies, along one side.
std::vector<int> OneXPixels(int oneX, double scale) {
    std::vector<int> shown;
    for (int i = 0; i < oneX; ++i)
        for (int pixel = qRound(i * scale); pixel < qRound((i + 1) * scale); ++pixel)
            shown.push_back(i);
    return shown;
}

struct Images {
    QImage oneX, oneXRecoloured, scaled, scaledRecoloured;
};

// The 1× pixel that a map from device pixels to 1× pixels gives device pixel i.
int Mapped(const std::vector<int>& map, int i) {
    return map[static_cast<std::size_t>(i)];
}

// The 1× pixels near a text, where a text drawn at the device's resolution may differ.
class TextMask {
public:
    explicit TextMask(const Images& images, const std::vector<int>& columns,
                      const std::vector<int>& rows)
        : size_(images.oneX.size()),
          near_(static_cast<std::size_t>(size_.width() * size_.height()), false) {
        const auto add = [this](const QImage& plain, const QImage& recoloured, auto column,
                                auto row) {
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x)
                    if (plain.pixel(x, y) != recoloured.pixel(x, y)) MarkAround(column(x), row(y));
        };
        const auto same = [](int i) { return i; };
        add(images.oneX, images.oneXRecoloured, same, same);
        add(
            images.scaled, images.scaledRecoloured, [&](int x) { return Mapped(columns, x); },
            [&](int y) { return Mapped(rows, y); });
    }

    bool Near(int x, int y) const { return near_[Index(x, y)]; }

private:
    void MarkAround(int x, int y) {
        for (int dy = -kMargin; dy <= kMargin; ++dy)
            for (int dx = -kMargin; dx <= kMargin; ++dx)
                if (QRect(QPoint(), size_).contains(x + dx, y + dy))
                    near_[Index(x + dx, y + dy)] = true;
    }

    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y * size_.width() + x);
    }

    static constexpr int kMargin = 2;
    QSize size_;
    std::vector<bool> near_;
};

QImage Load(const QString& dir, const QString& name) {
    return QImage(QDir(dir).filePath(name + ".png")).convertToFormat(QImage::Format_RGB32);
}

// The count of device pixels that differ, marked red on a copy of the scaled image.
int Faults(const Images& images, const std::vector<int>& columns, const std::vector<int>& rows,
           QImage& marked) {
    const TextMask mask(images, columns, rows);
    int faults = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x) {
            const int i = Mapped(columns, x), j = Mapped(rows, y);
            if (mask.Near(i, j) || images.scaled.pixel(x, y) == images.oneX.pixel(i, j)) continue;
            marked.setPixel(x, y, qRgb(255, 0, 0));
            ++faults;
        }
    return faults;
}

bool Comparable(const Images& images, const std::vector<int>& columns,
                const std::vector<int>& rows) {
    return !images.oneX.isNull() && images.oneXRecoloured.size() == images.oneX.size() &&
           images.scaled.size() == QSize(int(columns.size()), int(rows.size())) &&
           images.scaledRecoloured.size() == images.scaled.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: scale_compare SCALE ONE_X ONE_X_RECOLOURED SCALED "
                             "SCALED_RECOLOURED NAME...\n");
        return 2;
    }
    const double scale = std::stod(argv[1]);
    int failed = 0;
    for (int i = 6; i < argc; ++i) {
        const QString name = argv[i];
        const Images images{Load(argv[2], name), Load(argv[3], name), Load(argv[4], name),
                            Load(argv[5], name)};
        const auto columns = OneXPixels(images.oneX.width(), scale);
        const auto rows = OneXPixels(images.oneX.height(), scale);
        if (!Comparable(images, columns, rows)) {
            std::printf("%-6s x%-5s missing or of the wrong size\n", argv[i], argv[1]);
            ++failed;
            continue;
        }
        QImage marked = images.scaled;
        const int faults = Faults(images, columns, rows, marked);
        std::printf("%-6s x%-5s %d pixels differ\n", argv[i], argv[1], faults);
        if (faults == 0) continue;
        marked.save(QDir(argv[4]).filePath(name + "-differs.png"));
        ++failed;
    }
    return failed == 0 ? 0 : 1;
}
