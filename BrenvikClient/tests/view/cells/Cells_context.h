#pragma once

#include "Program_context.h"

#include <boost/filesystem/operations.hpp>

#include <QImage>
#include <QString>

// The program context of the cell builders, with one flag folder ("DEU", a red square, for the
// nation code "GER").
class Cells_context : public Program_context
{
public:
    Cells_context() : Program_context(german_nation())
    {
        const boost::filesystem::path flags = data_dir() / "Flags" / "DEU";
        boost::filesystem::create_directories(flags);
        QImage flag(16, 16, QImage::Format_ARGB32);
        flag.fill(Qt::red);
        flag.save(QString::fromStdString((flags / "16.png").string()));
    }

private:
    static Program_options german_nation()
    {
        Program_options options;
        options.nations = "<Nations><Nation IbuCode3=\"GER\" IsoCode3=\"DEU\"/></Nations>";
        return options;
    }
};
