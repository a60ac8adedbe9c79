#include "tests/support/BackendProcess.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace bellhop {

BackendProcess::BackendProcess(const std::vector<std::string>& options) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bellhop-backend";
    std::vector<std::string> words{program, "--port", "0"};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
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
    if (process_ == 0) {
        // A test that crashes must not leave the server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execv(program.c_str(), arguments.data());
        _exit(1);
    }
    close(output[1]);
    for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) {
        address_ += c;
    }
    close(output[0]);
    if (address_.empty()) {
        Kill();
        throw std::runtime_error("the backend gave no address");
    }
}

BackendProcess::~BackendProcess() {
    Kill();
}

int BackendProcess::Port() const {
    return std::stoi(address_.substr(address_.rfind(':') + 1));
}

std::size_t BackendProcess::ResidentBytes() const {
    std::ifstream status("/proc/" + std::to_string(process_) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stoull(line.substr(line.find_first_of("0123456789"))) * 1024;
        }
    }
    throw std::runtime_error("the backend's memory cannot be read");
}

void BackendProcess::Freeze(bool frozen) {
    if (process_ > 0) {
        kill(process_, frozen ? SIGSTOP : SIGCONT);
        waitpid(process_, nullptr, frozen ? WUNTRACED : WCONTINUED);
    }
}

void BackendProcess::Kill() {
    if (const pid_t process = std::exchange(process_, 0); process > 0) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
}

}  // namespace bellhop
