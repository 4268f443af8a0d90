#include "program_icon.h"

#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <vector>

namespace forms::qt {
namespace {

// The source pixels an output pixel covers along one axis, each with the length it covers, in
// units where a source pixel is `size` long and an output pixel `n` long (n source pixels and
// size output pixels span the same n × size units).
struct Span {
    int index;
    int length;
};

std::vector<std::vector<Span>> spansOf(int n, int size)
{
    std::vector<std::vector<Span>> spans(static_cast<std::size_t>(size));
    for (int out = 0; out < size; ++out) {
        const int start = out * n, end = start + n;
        for (int i = start / size; i <= (end - 1) / size; ++i)
            spans[static_cast<std::size_t>(out)].push_back(
                {i, std::min(end, i * size + size) - std::max(start, i * size)});
    }
    return spans;
}

QImage scaled(const QImage &picture, int size)
{
    const int n = picture.width();
    const auto spans = spansOf(n, size);
    const long long area = static_cast<long long>(n) * n;
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            long long alpha = 0, red = 0, green = 0, blue = 0;
            for (const Span &sy : spans[static_cast<std::size_t>(y)]) {
                const auto *source =
                    reinterpret_cast<const QRgb *>(picture.constScanLine(sy.index));
                for (const Span &sx : spans[static_cast<std::size_t>(x)]) {
                    const QRgb colour = source[sx.index];
                    if (qAlpha(colour) == 0)
                        continue;
                    const long long weight = static_cast<long long>(sx.length) * sy.length;
                    alpha += weight;
                    red += weight * qRed(colour);
                    green += weight * qGreen(colour);
                    blue += weight * qBlue(colour);
                }
            }
            if (alpha == 0) {
                row[x] = 0;
                continue;
            }
            const auto channel = [alpha](long long sum) {
                return static_cast<int>((2 * sum + alpha) / (2 * alpha));
            };
            row[x] = qRgba(channel(red), channel(green), channel(blue),
                           static_cast<int>((2 * 255 * alpha + area) / (2 * area)));
        }
    }
    return image;
}

} // namespace

QIcon programIconAtEverySize(const char *const xpm[])
{
    const QImage picture = QImage(xpm).convertToFormat(QImage::Format_ARGB32);
    QIcon icon;
    for (int size : programIconSizes) {
        // Kept unpremultiplied: the window's icon property carries straight alpha, and a
        // premultiplied copy would round the partly transparent edges' colours on the way.
        icon.addPixmap(QPixmap::fromImage(scaled(picture, size), Qt::NoFormatConversion));
    }
    return icon;
}

} // namespace forms::qt
