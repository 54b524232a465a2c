#pragma once

#include <QColor>
#include <QImage>

#include <QRect>

#include <cstdint>
#include <string>
#include <vector>

class QWidget;

// Colours as 0xRRGGBB; clBtnFace stands for the button face of the game's own look,
// the same on every desktop.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x800000;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0xFF0000;
inline constexpr TColor clYellow = 0xFFFF00;
inline constexpr TColor clBlue = 0x0000FF;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBtnFace = 0xFF00000F;

QColor ToQColor(TColor color);

// The picture in the file, read in the format its name ends in ("xpm", "png"); null if it is
// not one.
QImage ReadPicture(const std::string& path);

// A font by pixel height, as the layouts give them.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11;
    bool Bold = false;
    TColor Color = clBlack;
};

// A picture in memory, with a few words on what it shows for those who cannot see it.
class TBitmap {
public:
    TBitmap() = default;
    explicit TBitmap(QImage image) : image_(std::move(image)) {}
    static TBitmap FromResource(const std::string& path);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull(); }
    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }
    const std::string& Description() const { return description_; }
    void SetDescription(std::string description) { description_ = std::move(description); }

    bool operator==(const TBitmap& other) const { return image_ == other.image_; }

private:
    QImage image_;
    std::string description_;
};

// The drawing surface of an image control.
class TCanvas {
public:
    TCanvas(TBitmap& surface, QWidget& owner) : surface_(surface), owner_(owner) {}
    // Paints picture with its top-left corner at (x, y), over whatever is there.
    void Draw(int x, int y, const TBitmap& picture);
    bool Drawn() const { return drawn_; }
    // The descriptions of the pictures still in sight, in reading order, joined by commas.
    std::string Description() const;
    // Forgets what was drawn, when the surface gets a new picture of its own.
    void Forget();

private:
    void Remember(int x, int y, const TBitmap& picture);

    struct Shown {
        QRect place;
        std::string description;
    };

    TBitmap& surface_;
    QWidget& owner_;
    std::vector<Shown> shown_;
    bool drawn_ = false;
};
