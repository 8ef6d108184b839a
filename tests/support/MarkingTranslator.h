#pragma once

#include <QByteArrayList>
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// A translation that marks every text it translates, so that a test sees
// which texts go through the translation (and which stay as stored).
// Installed for its lifetime. With `contexts`, only texts of those contexts
// are marked; the others stay untranslated.
class MarkingTranslator final : public QTranslator
{
public:
    enum class Mark
    {
        Prefix,   // "EN:合同编号"
        Brackets, // "EN[合同编号]"
        Context,  // "[ContractCommands]合同编号": the context too
    };

    explicit MarkingTranslator(Mark mark = Mark::Prefix, QByteArrayList contexts = {})
        : m_mark(mark), m_contexts(std::move(contexts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!m_contexts.isEmpty() && !m_contexts.contains(QByteArray(context)))
            return QString();
        const QString source = QString::fromUtf8(sourceText);
        switch (m_mark) {
        case Mark::Brackets:
            return QStringLiteral("EN[%1]").arg(source);
        case Mark::Context:
            return QStringLiteral("[%1]%2").arg(QLatin1String(context), source);
        case Mark::Prefix:
            break;
        }
        return QStringLiteral("EN:") + source;
    }

private:
    Mark m_mark;
    QByteArrayList m_contexts;
};
