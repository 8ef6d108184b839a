#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Pictures written to files (the image window, the chart's picture): any
// format Qt writes, and GIF through giflib, the picture reduced to a palette
// of 256 colours.
namespace PictureFile {

// The picture as a GIF stream; empty (with the reason) on failure.
QByteArray encodeGif(const QImage& image, QString* error = nullptr);

// Writes the picture in `format` ("BMP", "JPEG", "PNG" or "GIF") under a temporary
// name beside `path` and renames it into place when complete.
bool write(const QImage& image, const QString& path, const char* format, QString* error = nullptr);

} // namespace PictureFile
