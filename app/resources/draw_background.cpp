// Draws the window's background picture and icon. The pictures are committed
// beside this program; run it again only to change them:
//   draw_background app/resources
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int Width = 786;
constexpr int Height = 555;
// The picture stands 3 pixels right of the window's left edge.
constexpr int WindowOffsetX = 3;

// The areas of the window that lie in a pressed-in frame, in window coordinates.
constexpr std::array<QRect, 6> Frames{{
    QRect(QPoint(9, 17), QPoint(190, 57)),      // company caption, left
    QRect(QPoint(195, 17), QPoint(376, 57)),    // company caption, right
    QRect(QPoint(9, 63), QPoint(376, 91)),      // product caption
    QRect(QPoint(9, 328), QPoint(376, 544)),    // calculation types
    QRect(QPoint(379, 3), QPoint(783, 512)),    // heading, pages and input screens
    QRect(QPoint(379, 516), QPoint(783, 541)),  // result line
}};

const QColor Paper(236, 227, 206);

// A fixed generator, so that the picture comes out the same on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : engine_(seed) {}
    // Uniform in [0, 1); mt19937's raw output is the same on every platform.
    double Next() { return engine_() / 4294967296.0; }

private:
    std::mt19937 engine_;
};

// Smooth noise on a coarse grid, bilinearly interpolated: the clouding of paper.
std::vector<double> Clouds(Noise& noise, int cell) {
    const int gw = Width / cell + 2;
    const int gh = Height / cell + 2;
    std::vector<double> grid(static_cast<std::size_t>(gw * gh));
    for (double& g : grid) {
        g = noise.Next();
    }
    std::vector<double> out(static_cast<std::size_t>(Width * Height));
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const double fx = double(x) / cell;
            const double fy = double(y) / cell;
            const int ix = int(fx);
            const int iy = int(fy);
            const double tx = fx - ix;
            const double ty = fy - iy;
            auto at = [&](int gx, int gy) { return grid[static_cast<std::size_t>(gy * gw + gx)]; };
            const double top = at(ix, iy) * (1 - tx) + at(ix + 1, iy) * tx;
            const double bottom = at(ix, iy + 1) * (1 - tx) + at(ix + 1, iy + 1) * tx;
            out[static_cast<std::size_t>(y * Width + x)] = top * (1 - ty) + bottom * ty;
        }
    }
    return out;
}

QImage PaperTexture() {
    Noise noise(20030601u);
    const auto large = Clouds(noise, 48);
    const auto small = Clouds(noise, 6);
    QImage image(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * Width + x);
            const double shade =
                (large[i] - 0.5) * 10 + (small[i] - 0.5) * 6 + (noise.Next() - 0.5) * 5;
            auto channel = [&](int c) { return std::clamp(int(std::lround(c + shade)), 0, 255); };
            line[x] = qRgb(channel(Paper.red()), channel(Paper.green()), channel(Paper.blue()));
        }
    }
    // Short faint fibres lying in every direction.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 1400; ++i) {
        const QPointF from(noise.Next() * Width, noise.Next() * Height);
        const double angle = noise.Next() * 2 * M_PI;
        const double length = 4 + noise.Next() * 10;
        const bool dark = noise.Next() < 0.5;
        painter.setPen(QPen(dark ? QColor(150, 130, 100, 28) : QColor(255, 252, 240, 50), 0.8));
        painter.drawLine(from, from + QPointF(std::cos(angle), std::sin(angle)) * length);
    }
    return image;
}

// A flat area pressed into the paper: slightly darker inside, shaded along the
// upper and left edges, lit along the lower and right ones.
void PressFrame(QPainter& painter, QRect frame) {
    frame.translate(-WindowOffsetX, 0);
    painter.fillRect(frame.adjusted(2, 2, -1, -1), QColor(120, 95, 60, 16));
    const std::array<QColor, 2> shadow{QColor(110, 88, 58, 120), QColor(110, 88, 58, 55)};
    const std::array<QColor, 2> light{QColor(255, 253, 245, 200), QColor(255, 253, 245, 90)};
    for (int i = 0; i < 2; ++i) {
        const QRect r = frame.adjusted(i, i, -i, -i);
        painter.setPen(shadow[static_cast<std::size_t>(i)]);
        painter.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
        painter.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
        painter.setPen(light[static_cast<std::size_t>(i)]);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
}

QImage Background() {
    QImage image = PaperTexture();
    QPainter painter(&image);
    for (const QRect& frame : Frames) {
        PressFrame(painter, frame);
    }
    return image;
}

// A pipe in cross-section: the steel wall inside a ring of glass-fibre insulation.
QImage Icon() {
    constexpr int Size = 64;
    QImage icon(Size, Size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(Size / 2.0, Size / 2.0);
    QRadialGradient fibre(centre, 30);
    fibre.setColorAt(0.5, QColor(250, 214, 92));
    fibre.setColorAt(1.0, QColor(214, 160, 40));
    painter.setPen(QPen(QColor(120, 84, 20), 1.5));
    painter.setBrush(fibre);
    painter.drawEllipse(centre, 30, 30);
    painter.setPen(QPen(QColor(190, 140, 40), 1));
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12;
        const QPointF dir(std::cos(a), std::sin(a));
        painter.drawLine(centre + dir * 19, centre + dir * 27);
    }
    painter.setPen(QPen(QColor(60, 60, 66), 1.5));
    painter.setBrush(QColor(150, 156, 166));
    painter.drawEllipse(centre, 17, 17);
    painter.setBrush(QColor(44, 62, 96));
    painter.drawEllipse(centre, 12, 12);
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resource folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool saved = Background().save(folder + "/background.jpg", "JPEG", 82) &&
                       Icon().save(folder + "/icon.png", "PNG");
    if (!saved) {
        std::fprintf(stderr, "could not write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
