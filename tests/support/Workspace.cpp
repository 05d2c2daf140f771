/*
 * Gives a test its own directory, in which it can place files, read them back and run shell
 * commands. A command goes through files there as well: run() writes it as a script and collects
 * its output with read().
 */
#include "tests/support/Workspace.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/wait.h>

namespace stipplex {

Workspace::Workspace() {
    std::string name = std::filesystem::temp_directory_path() / "stipplex-XXXXXX";
    // mkdtemp replaces the X characters in place, so name then holds the real path.
    if (::mkdtemp(name.data()) == nullptr) {
        std::perror("Cannot make a temporary directory");
        std::abort();
    }
    directory = name;
}

Workspace::~Workspace() {
    // The overload with an error code does not throw for file system errors, which would end the
    // process if they left a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

int Workspace::create(std::string_view name) const {
    // A new file rather than a truncated one, which some file systems write to disk at once.
    std::filesystem::remove(path(name));
    return ::open(path(name).c_str(), O_WRONLY | O_CREAT, 0644);
}

void Workspace::write(std::string_view name, std::string_view bytes) const {
    std::filesystem::remove(path(name));
    std::ofstream(path(name), std::ios::binary) << bytes;
}

std::string Workspace::read(std::string_view name) const {
    std::ostringstream bytes;
    // A file that cannot be opened reads as empty text.
    bytes << std::ifstream(path(name), std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

Outcome Workspace::run(std::string_view command) const {
    write(".command", command);
    const std::string line = "cd '" + directory.string() +
                             "' && PATH='" STIPPLEX_PROGRAM_DIR "':$PATH"
                             " timeout 60 bash -o pipefail .command </dev/null >.out 2>.err";
    const int status = std::system(line.c_str());
    // A command stopped by timeout has status 124; -1 means that the shell itself did not exit
    // normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(".out"), read(".err")};
}

} // namespace stipplex
