/*
 * Saves pictures to files. write first encodes the whole picture in memory, through QImageWriter
 * or, for GIF, through encodeGif. Only then does it write the bytes through QSaveFile, so a failed
 * encoding leaves the file untouched. encodeGif splits the picture into colour planes, lets giflib
 * reduce them to one palette and streams the GIF into a byte array through appendTo.
 */
#include "data/PictureFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

#include <gif_lib.h>

#include <vector>

namespace PictureFile {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

int appendTo(GifFileType* gif, const GifByteType* bytes, int length)
{
    // UserData is the QByteArray given to EGifOpen; the whole length is reported as written.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

QString gifError(int code)
{
    const char* text = GifErrorString(code);
    return QStringLiteral("GIF: %1").arg(text ? QString::fromLatin1(text) : QString::number(code));
}

} // namespace

QByteArray encodeGif(const QImage& image, QString* error)
{
    if (image.isNull()) {
        setError(error, QStringLiteral("GIF: no picture"));
        return {};
    }
    // RGB888 gives three bytes per pixel; scan lines may be padded, so each row is read through
    // its own pointer.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width();
    const int h = rgb.height();
    const size_t n = size_t(w) * size_t(h);
    std::vector<GifByteType> red(n), green(n), blue(n), indexed(n);
    for (int y = 0; y < h; ++y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            red[i] = line[3 * x];
            green[i] = line[3 * x + 1];
            blue[i] = line[3 * x + 2];
        }
    }
    int colours = 256;
    std::vector<GifColorType> palette(256);
    // colours asks for at most 256 entries; indexed receives each pixel's palette index.
    if (GifQuantizeBuffer(unsigned(w), unsigned(h), &colours, red.data(), green.data(), blue.data(),
                          indexed.data(), palette.data()) == GIF_ERROR) {
        setError(error, QStringLiteral("GIF: the picture cannot be reduced to 256 colours"));
        return {};
    }
    ColorMapObject* map = GifMakeMapObject(256, palette.data());
    if (!map) {
        setError(error, QStringLiteral("GIF: out of memory"));
        return {};
    }

    QByteArray out;
    int code = 0;
    GifFileType* gif = EGifOpen(&out, appendTo, &code);
    if (!gif) {
        GifFreeMapObject(map);
        setError(error, gifError(code));
        return {};
    }
    // One image fills the screen, using the global palette and no local one.
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) != GIF_ERROR &&
              EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) != GIF_ERROR;
    for (int y = 0; ok && y < h; ++y)
        ok = EGifPutLine(gif, indexed.data() + size_t(y) * w, w) != GIF_ERROR;
    // The error is read from the handle before EGifCloseFile frees it.
    if (!ok)
        code = gif->Error;
    int closeCode = 0;
    // A failure on close is reported only when nothing failed before, so the first error is the
    // one returned.
    if (EGifCloseFile(gif, &closeCode) == GIF_ERROR && ok) {
        ok = false;
        code = closeCode;
    }
    GifFreeMapObject(map);
    if (!ok) {
        setError(error, gifError(code));
        return {};
    }
    return out;
}

bool write(const QImage& image, const QString& path, const char* format, QString* error)
{
    if (image.isNull()) {
        setError(error, QStringLiteral("no picture"));
        return false;
    }
    QByteArray bytes;
    // The name is compared without regard to case, so "gif" also takes the giflib path.
    if (qstricmp(format, "GIF") == 0) {
        bytes = encodeGif(image, error);
        if (bytes.isEmpty())
            return false;
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        if (!writer.write(image)) {
            setError(error, writer.errorString());
            return false;
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        setError(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

} // namespace PictureFile
