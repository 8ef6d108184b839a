#include "platform/LegacyText.h"

#include <QStringDecoder>
#include <QTextCodec>

namespace LegacyText {

bool isValidUtf8(const QByteArray& bytes)
{
    // In pieces, so that a large file is never held twice as text. A piece
    // ends before a character's continuation bytes, so no character is cut
    // but one the file itself cuts off at its end.
    constexpr qsizetype piece = 1 << 20;
    const QByteArrayView all(bytes);
    for (qsizetype at = 0; at < all.size();) {
        qsizetype end = qMin(all.size(), at + piece);
        for (int back = 0;
             back < 3 && end < all.size() && end > at + 1 && (quint8(all.at(end)) & 0xC0) == 0x80;
             ++back)
            --end;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString ignored = decoder.decode(all.sliced(at, end - at));
        Q_UNUSED(ignored);
        if (decoder.hasError())
            return false;
        at = end;
    }
    return true;
}

QString decode(const QByteArray& bytes)
{
    if (isValidUtf8(bytes)) {
        QByteArray data = bytes;
        if (data.startsWith("\xEF\xBB\xBF"))
            data.remove(0, 3);
        return QString::fromUtf8(data);
    }
    if (QTextCodec* gbk = QTextCodec::codecForName("GBK"))
        return gbk->toUnicode(bytes);
    return QString::fromLatin1(bytes);
}

} // namespace LegacyText
