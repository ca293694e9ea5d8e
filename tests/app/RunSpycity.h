#pragma once
// Runs the spycity binary as a user would, through the shell, and collects what it printed.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct ProcessResult {
    int exitCode;
    std::string output;
};

// The command line runs as "[prefix] spycity arguments"; a prefix such as xvfb-run wraps the program.
inline ProcessResult Spycity(const std::string& arguments, const std::string& prefix = "") {
    std::string command = prefix + (prefix.empty() ? "" : " ") + std::string(SPYCITY_BINARY) + " " + arguments + " 2>&1";
    ProcessResult run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
