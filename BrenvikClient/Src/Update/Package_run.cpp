#include "Update/Package_run.h"

#include <boost/filesystem/operations.hpp>

#include <QtGlobal>

namespace fs = boost::filesystem;

namespace Update
{

namespace
{

// Removes the package file and the folder it unpacked into at destruction; a failure is logged.
class Package_files
{
public:
    explicit Package_files(const fs::path& package) : package_(package) {}
    ~Package_files()
    {
        remove(package_);
        try
        {
            remove(package_folder(package_));
        }
        catch (...)
        {
            // A package without a usable stem unpacked nowhere.
        }
    }
    Package_files(const Package_files&) = delete;
    Package_files& operator=(const Package_files&) = delete;

private:
    static void remove(const fs::path& path) noexcept
    {
        boost::system::error_code error;
        fs::remove_all(path, error);
        if (error)
            qWarning("The update's %s was not removed: %s", path.string().c_str(), error.message().c_str());
    }

    fs::path package_;
};

} // namespace

Package_run::Package_run(Service_provider& context, const Install_options& options,
                         std::uint64_t unpack_budget)
    : context_(context), budget_{unpack_budget}, options_(options)
{
    options_.budget = &budget_;
}

void Package_run::install(const fs::path& package)
{
    const Package_files files(package);
    install_update_package(package, context_, options_);
}

} // namespace Update
