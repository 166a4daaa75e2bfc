#pragma once

#include "Update/Package_installer.h"

#include <boost/filesystem/path.hpp>

#include <cstdint>

struct Service_provider;

namespace Update
{

// The installations of one update run, one package after another. Each package's archive and the
// folder it unpacks into are removed as soon as its installation has ended, so that the work
// folder holds one package at a time; all packages together may unpack to at most the budget.
// Neither copyable nor assignable.
class Package_run
{
public:
    static constexpr std::uint64_t default_unpack_budget = std::uint64_t(1) << 30;

    // context must outlive the run. options.budget is replaced by the run's own budget.
    Package_run(Service_provider& context, const Install_options& options,
                std::uint64_t unpack_budget = default_unpack_budget);

    Package_run(const Package_run&) = delete;
    Package_run& operator=(const Package_run&) = delete;

    // Installs the downloaded package (install_update_package), then removes it and its folder,
    // also when the installation fails. Throws what the installation throws; past the budget
    // Update_error, whose message says that the packages together unpack to too much.
    void install(const boost::filesystem::path& package);

private:
    Service_provider& context_;
    Unpack_budget budget_;
    Install_options options_;
};

} // namespace Update
