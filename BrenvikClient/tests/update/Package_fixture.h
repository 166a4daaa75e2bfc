#pragma once

#include "Update/Package_installer.h"

#include "Update_context.h"
#include "Zip_builder.h"

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <string>

// A package file in the work folder "work" of the context's folder.
class Package_installation : public ::testing::Test
{
protected:
    boost::filesystem::path write_package(const std::string& file_name, const Zip_builder& zip)
    {
        const boost::filesystem::path path = work() / file_name;
        boost::filesystem::create_directories(work());
        zip.write(path);
        return path;
    }

    // A package whose command file holds the commands inside a root element.
    boost::filesystem::path write_commands(const std::string& file_name, const std::string& commands)
    {
        const std::string stem = file_name.substr(0, file_name.rfind('.'));
        return write_package(file_name,
                             Zip_builder().file(stem + ".xml", "<Commands>" + commands + "</Commands>"));
    }

    void install(const boost::filesystem::path& package)
    {
        Update::install_update_package(package, *update.context());
    }

    std::string localization(const char* file) const
    {
        return Brenvik::Testing::Temporary_folder::read(update.localization_dir() / file);
    }
    std::string nations() const
    {
        return Brenvik::Testing::Temporary_folder::read(update.user_dir() / "Nations.xml");
    }
    boost::filesystem::path work() const { return update.program.root() / "work"; }

    Update_context update;
};
