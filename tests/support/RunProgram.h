#pragma once
#include <string>
#include <vector>

struct ProgramResult {
    int status = -1;
    std::string out, err;
};

// Runs a program with an argument vector (no shell) and collects its output. `extraEnv` entries
// ("NAME=value") are added to this process's environment; variables named in `unsetEnv` are left out.
ProgramResult runProgram(const std::string& path, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv = {},
                         const std::vector<std::string>& unsetEnv = {});
