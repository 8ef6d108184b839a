#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// A translation that marks every text it translates: "EN:" before the
// source text. Installed for its lifetime, so that a test sees which texts
// go through the translation (and which stay as stored).
class MarkingTranslator final : public QTranslator
{
public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        return QStringLiteral("EN:") + QString::fromUtf8(sourceText);
    }
};
