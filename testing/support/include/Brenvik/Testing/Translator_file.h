#pragma once

#include <QString>

#include <vector>

namespace Brenvik::Testing
{

// One message of a Qt translator file.
struct Translated_text
{
    QString context;
    QString source;
    QString translation;
};

// Writes a Qt translator file (".qm") at path, compiled by lrelease from the messages. Fails the
// current test when lrelease cannot make it.
void write_translator_file(const QString& path, const std::vector<Translated_text>& messages);

} // namespace Brenvik::Testing
