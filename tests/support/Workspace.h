#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace stipplex {

/// How a shell command ended, and what it wrote.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

/// A temporary directory, removed with all that is in it when this object goes.
class Workspace {
public:
    Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    ~Workspace();

    std::filesystem::path path(std::string_view name) const { return directory / name; }

    /// Makes the file empty and returns a descriptor for writing it, which the caller closes.
    int create(std::string_view name) const;

    void write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;

    /// Runs a bash command in the directory, with the converter of this build on its PATH. A
    /// command that hangs is killed.
    Outcome run(std::string_view command) const;

private:
    std::filesystem::path directory;
};

} // namespace stipplex
