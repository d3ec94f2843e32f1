#pragma once
#include <string>
#include <vector>

struct ProgramResult {
    int status = -1;
    std::string out, err;
};

// Runs a program with an argument vector (no shell) and collects its output.
ProgramResult runProgram(const std::string& path, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv = {});
