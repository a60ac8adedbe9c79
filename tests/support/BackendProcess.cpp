/*
 * Starts bellhop-backend as a child process, learns its address from the first line it prints, and
 * then measures, pauses or ends it. The process id is the shared state: above 0 there is a child
 * still to be reaped, and 0 means that it is gone. Stop and Kill both reap it and reset the id, so
 * the destructor can call Kill in either case.
 */
#include "tests/support/BackendProcess.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace bellhop {

BackendProcess::BackendProcess(const std::vector<std::string>& options, int fileLimit) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bellhop-backend";
    // Port 0 leaves the choice to the system, so the number is known only from the printed
    // address.
    std::vector<std::string> words{program, "--port", "0"};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    // The pointers lead into `words`, which must stay unchanged until execv.
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    int output[2];
    if (pipe(output) != 0) {
        throw std::runtime_error("the backend cannot be started");
    }
    process_ = fork();
    if (process_ < 0) {
        throw std::runtime_error("the backend cannot be started");
    }
    // The death signal outlasts execv, but it follows the thread that forked, not the whole
    // process. The file limit is set here so that the test itself keeps its own.
    if (process_ == 0) {
        // A test that crashes must not leave the server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        const rlimit files{.rlim_cur = static_cast<rlim_t>(fileLimit), .rlim_max = static_cast<rlim_t>(fileLimit)};
        if (fileLimit > 0 && setrlimit(RLIMIT_NOFILE, &files) != 0) {
            _exit(1);
        }
        execv(program.c_str(), arguments.data());
        // Reached only when execv fails; the parent then reads no address and throws.
        _exit(1);
    }
    // While the parent held this end, a child that died early would leave the read below waiting
    // for ever.
    close(output[1]);
    for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) {
        address_ += c;
    }
    close(output[0]);
    if (address_.empty()) {
        // A constructor that throws gets no destructor call, so the child is ended here.
        Kill();
        throw std::runtime_error("the backend gave no address");
    }
}

BackendProcess::~BackendProcess() {
    Kill();
}

int BackendProcess::Port() const {
    // An address ending in ":8080" gives 8080.
    return std::stoi(address_.substr(address_.rfind(':') + 1));
}

std::size_t BackendProcess::ResidentBytes() const {
    std::ifstream status("/proc/" + std::to_string(process_) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            // The system states this in units of 1024 bytes: "5120 kB" gives 5242880.
            return std::stoull(line.substr(line.find_first_of("0123456789"))) * 1024;
        }
    }
    throw std::runtime_error("the backend's memory cannot be read");
}

double BackendProcess::CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(process_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the program's name, which may hold spaces, start with the state; times are the 12th and 13th.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 0; i < 13 && fields >> field; ++i) {
        // Counted from 0, fields 11 and 12 are user and system time; 250 ticks at 100 a second
        // make 2.5.
        if (i >= 11) {
            ticks += std::stod(field);
        }
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int BackendProcess::Stop(int signal, double wait) {
    // Call this only while the child runs, as an id of 0 would signal the caller's own process
    // group.
    kill(process_, signal);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wait);
    int status = 0;
    while (waitpid(process_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            Kill();
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Already reaped, so the id may pass to another process and must not be used again.
    process_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BackendProcess::Freeze(bool frozen) {
    if (process_ > 0) {
        kill(process_, frozen ? SIGSTOP : SIGCONT);
        // Waits for the change itself, since kill returns before the child has stopped or resumed.
        waitpid(process_, nullptr, frozen ? WUNTRACED : WCONTINUED);
    }
}

void BackendProcess::Kill() {
    // Taking the id out first makes a second call do nothing. SIGKILL also ends a frozen child.
    if (const pid_t process = std::exchange(process_, 0); process > 0) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
}

}  // namespace bellhop
