# shellcheck shell=bash
# Shared by run, test and benchmark: the packages they need, and how they build.

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")
missing=()

# Each line names a Debian package, then a check that passes where it is already there.
need_build_tools() {
    need g++ has_command c++
    need make has_command make
    need cmake has_command cmake
    need zlib1g-dev has_header zlib.h
}

need_test_libraries() {
    need libgtest-dev has_header gtest/gtest.h
    need libgmock-dev has_header gmock/gmock.h
}

need_test_tools() {
    need clang has_command clang++
    need libclang-rt-dev has_sanitizers
    need clang-format has_command clang-format
    need clang-tidy has_command clang-tidy
    need ghostscript has_command gs
    need libxml2-utils has_command xmllint
    need poppler-utils has_command pdftoppm
    need qpdf has_command qpdf
}

need() {
    "${@:2}" &>/dev/null || missing+=("$1")
}

has_command() {
    command -v "$1" >/dev/null
}

has_header() {
    c++ -x c++ -E - <<<"#if !__has_include(<$1>)"$'\n#error\n#endif'
}

has_sanitizers() {
    clang++ -x c++ -fsanitize=address,undefined -o /dev/null - <<<'int main() {}'
}

install_missing() {
    ((${#missing[@]} > 0)) || return 0
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    if ! has_command apt-get || ! has_command "${sudo[0]:-apt-get}"; then
        echo "Please install these, or what your system calls them: ${missing[*]}" >&2
        return 1
    fi
    echo "Installing ${missing[*]}" >&2
    quietly "${sudo[@]}" apt-get update
    quietly "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends --no-upgrade "${missing[@]}"
}

# Runs a command, and shows what it printed only if it fails.
quietly() {
    local log
    log=$("$@" 2>&1 </dev/null) && return
    echo "$log" >&2
    return 1
}

# build NAME [CMAKE_OPTION...] brings build/NAME up to date. Callers that overlap take turns.
build() (
    local directory=$root/build/$1
    mkdir -p "$directory"
    exec 9>"$directory/lock"
    if has_command flock; then flock 9; fi
    # CMake refuses a cache that was made before the checkout was moved or copied.
    if ! grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$directory/CMakeCache.txt"; then
        echo "Building in $directory" >&2
        rm -rf "$directory/CMakeCache.txt" "$directory/CMakeFiles"
    fi
    quietly cmake -G "Unix Makefiles" -S "$root" -B "$directory" "${@:2}"
    quietly cmake --build "$directory" --parallel "$(nproc)"
)
