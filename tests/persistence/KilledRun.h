// Runs the twofold binary in script mode under ptrace, counting the renames by which it
// replaces its files, and kills it (SIGKILL) at a chosen one: as the call begins, with the new
// content written beside the file, or as it returns, with the file replaced.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "corpus/ScriptRecorder.h"

namespace twofold::testing {

struct KillPoint {
    // Counted from 0 over every rename of the run.
    int rename = 0;
    // False: killed as the rename begins; true: as it returns.
    bool replaced = false;
};

struct TracedRun {
    // False when the system refuses to trace the binary.
    bool traced = false;
    bool killed = false;
    // The exit code of a run that was not killed.
    int exitCode = -1;
    // The destination of each rename, in order.
    std::vector<std::string> renamed;
    // How many renames came before the first line the script printed; -1 without output.
    int renamesBeforeOutput = -1;
};

namespace killed_run_detail {

inline std::string ReadTraceeText(pid_t pid, uint64_t address) {
    char buffer[4096] = {};
    iovec local{buffer, sizeof buffer - 1};
    iovec remote{reinterpret_cast<void*>(address), sizeof buffer - 1};
    if (process_vm_readv(pid, &local, 1, &remote, 1, 0) < 0) return {};
    return buffer;
}

// The destination path of a rename family call, or none for any other call.
inline std::optional<std::string> RenameDestination(pid_t pid, const __ptrace_syscall_info& info) {
    switch (info.entry.nr) {
#ifdef SYS_rename
        // Newer architectures leave out the older rename calls.
        case SYS_rename:
            return ReadTraceeText(pid, info.entry.args[1]);
#endif
#ifdef SYS_renameat
        case SYS_renameat:
#endif
        case SYS_renameat2:
            return ReadTraceeText(pid, info.entry.args[3]);
        default:
            return std::nullopt;
    }
}

}  // namespace killed_run_detail

// Runs `twofold --headless --script SCRIPT --data-dir DATA` with its output in outFile. At the
// kill point, atKill runs while the binary is stopped there, then the binary is killed.
inline TracedRun RunKilled(const std::string& script, const std::string& data,
                           const std::string& outFile, std::optional<KillPoint> kill,
                           const std::function<void()>& atKill = {}) {
    using namespace killed_run_detail;
    TracedRun run;
    if (!kill) RecordScript({"--headless", "--script", script, "--data-dir", data}, "");
    std::vector<std::string> args{TWOFOLD_BINARY, "--headless", "--script",
                                  script,         "--data-dir", data};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return run;
    if (pid == 0) {
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(out, 1);
        dup2(null, 2);
        // The leak check cannot run in a traced process.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
        raise(SIGSTOP);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFSTOPPED(status)) {
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    run.traced = true;
    bool inRename = false;
    int signal = 0;
    for (;;) {
        if (ptrace(PTRACE_SYSCALL, pid, nullptr, signal) != 0) break;
        signal = 0;
        if (waitpid(pid, &status, 0) < 0) break;
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return run;
        }
        if (!WIFSTOPPED(status)) continue;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            // The trap that follows exec is the tracer's own; other signals go on to the binary.
            if (WSTOPSIG(status) != SIGTRAP) signal = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0) continue;
        bool killHere = false;
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
            if (info.entry.nr == SYS_write && info.entry.args[0] == 1 &&
                run.renamesBeforeOutput < 0) {
                run.renamesBeforeOutput = static_cast<int>(run.renamed.size());
            }
            const std::optional<std::string> destination = RenameDestination(pid, info);
            inRename = destination.has_value();
            if (inRename) {
                run.renamed.push_back(*destination);
                killHere = kill && !kill->replaced &&
                           kill->rename == static_cast<int>(run.renamed.size()) - 1;
            }
        } else if (info.op == PTRACE_SYSCALL_INFO_EXIT && inRename) {
            inRename = false;
            killHere =
                kill && kill->replaced && kill->rename == static_cast<int>(run.renamed.size()) - 1;
        }
        if (killHere) {
            if (atKill) atKill();
            ::kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            run.killed = true;
            return run;
        }
    }
    ::kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return run;
}

}  // namespace twofold::testing
