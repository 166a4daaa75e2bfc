#pragma once

#include "Platform/Zip_archive.h"

#include <QString>

// The text of the entry name of the archive (its first MiB); empty when there is no such entry.
inline QString read_entry(const QString& archive, const QString& name)
{
    const Platform::Zip_archive zip(archive);
    for (const auto& entry : zip.entries())
        if (entry.name == name)
            return QString::fromUtf8(zip.read(entry, 1 << 20));
    return QString();
}
