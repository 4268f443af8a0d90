#include "program_icon.h"

#include <QImage>
#include <QPixmap>

namespace forms::qt {

QIcon programIconOf(std::span<const IconPicture> pictures)
{
    QIcon icon;
    for (const IconPicture &picture : pictures) {
        // Read in place: the pixels are the program's constants. Kept unpremultiplied: a
        // premultiplied copy would round the partly transparent edges' colours on the way.
        const QImage image(reinterpret_cast<const uchar *>(picture.pixels), picture.size,
                           picture.size, picture.size * 4, QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    }
    return icon;
}

} // namespace forms::qt
