#pragma once

// A Qt translator with a few fixed translations, installed in the application while it lives.

#include <QByteArray>
#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QTranslator>

#include <utility>

class Fixed_translations : public QTranslator
{
public:
    // Each entry: "context|source" and its translation.
    explicit Fixed_translations(QMap<QByteArray, QString> translations)
        : translations_(std::move(translations))
    {
        QCoreApplication::installTranslator(this);
    }
    ~Fixed_translations() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return translations_.value(QByteArray(context) + '|' + source);
    }
    bool isEmpty() const override { return false; }

private:
    QMap<QByteArray, QString> translations_;
};
