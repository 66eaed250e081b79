/*
 * Starts another process of the running program and exchanges lines with it over two pipes, one
 * for orders and one for answers. The constructor puts the numbers of the new process's pipe ends
 * into environment variables, and the static methods, called in that process, find the pipes
 * through them. The starting process calls Tell and ReadAnswer as often as it needs and then
 * Finish. If Finish was not reached, the destructor kills the process.
 */
#include "harness/answering_process.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Orvane::Benchmarks {
namespace {

// The ends of the two pipes that the new process keeps.
constexpr const char* AnswerPipeVariable = "ORVANE_BENCHMARK_ANSWER_PIPE";
constexpr const char* OrderPipeVariable = "ORVANE_BENCHMARK_ORDER_PIPE";

void WriteLine(int pipe, const std::string& line, const char* failure) {
    const std::string text = line + "\n";
    std::size_t written = 0;
    // One write may take only a part of the text. If it takes 4 of 10 bytes, the next call offers
    // the other 6, from offset 4.
    while (written < text.size()) {
        const ssize_t count = write(pipe, text.data() + written, text.size() - written);
        if (count <= 0) {
            throw std::runtime_error(failure);
        }
        written += static_cast<std::size_t>(count);
    }
}

// False at the end of the pipe before a whole line. A letter at a time, since what follows the line is the next
// reader's.
bool ReadLine(int pipe, std::string& line) {
    line.clear();
    char letter = 0;
    // The end of the pipe and a failed read both leave the loop. The line may then hold a part of
    // the text, which both callers discard by throwing.
    while (read(pipe, &letter, 1) == 1) {
        if (letter == '\n') {
            return true;
        }
        line += letter;
    }
    return false;
}

int PipeOf(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value) {
        throw std::runtime_error(std::string("This process was not started by another: ") + variable + " is not set");
    }
    return std::atoi(value);
}

} // namespace

AnsweringProcess::AnsweringProcess(const std::string& benchmark, const Variables& variables) {
    int answerEnds[2];
    int orderEnds[2];
    // Closing on exec keeps this process's ends out of the new one. If that one held the writing
    // end of its own order pipe, it would never see the pipe end when this process goes away.
    if (pipe2(answerEnds, O_CLOEXEC) != 0) {
        throw std::runtime_error("No pipe for a new process");
    }
    if (pipe2(orderEnds, O_CLOEXEC) != 0) {
        // The destructor does not run for an object whose constructor throws, so the open ends are
        // closed by hand, here and after a failed spawn.
        close(answerEnds[0]);
        close(answerEnds[1]);
        throw std::runtime_error("No pipe for a new process");
    }
    answers = answerEnds[0];
    orders = orderEnds[1];
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    // The slash ends the name: "Load" becomes "^Load/", which matches "Load/iterations:1" but not
    // "LoadAll/iterations:1". So the benchmark must be registered with an argument or an option
    // that adds such a suffix.
    std::string filter = "--benchmark_filter=^" + benchmark + "/";
    char* arguments[] = {const_cast<char*>(program.c_str()), filter.data(), nullptr};
    // Every end closes on exec but the new process's two, which a dup2 onto themselves keeps open.
    setenv(AnswerPipeVariable, std::to_string(answerEnds[1]).c_str(), 1);
    setenv(OrderPipeVariable, std::to_string(orderEnds[0]).c_str(), 1);
    for (const auto& [name, value] : variables) {
        setenv(name.c_str(), value.c_str(), 1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, answerEnds[1], answerEnds[1]);
    posix_spawn_file_actions_adddup2(&actions, orderEnds[0], orderEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end of the answer pipe, ReadAnswer would wait forever
    // after the other process died, since the pipe would not end.
    close(answerEnds[1]);
    close(orderEnds[0]);
    // The new process has its own copy of the environment by now. Left set, the variables would
    // make IsAnswering true in this process too.
    unsetenv(AnswerPipeVariable);
    unsetenv(OrderPipeVariable);
    for (const auto& [name, value] : variables) {
        unsetenv(name.c_str());
    }
    if (spawned != 0) {
        child = 0;
        close(answers);
        close(orders);
        throw std::runtime_error("Could not start a new process of " + program);
    }
}

AnsweringProcess::~AnsweringProcess() {
    close(answers);
    close(orders);
    if (child > 0) {
        kill(child, SIGKILL);
        // Collects the killed process, so that it doesn't stay behind as a zombie.
        waitpid(child, nullptr, 0);
    }
}

void AnsweringProcess::Tell(const std::string& line) {
    WriteLine(orders, line, "Could not tell a new process of the benchmark what to do");
}

std::string AnsweringProcess::ReadAnswer() {
    std::string line;
    if (!ReadLine(answers, line)) {
        throw std::runtime_error("A new process of the benchmark ended without an answer");
    }
    return line;
}

void AnsweringProcess::Finish() {
    int status = 0;
    waitpid(child, &status, 0);
    // Cleared before the status is checked: if this throws, the destructor must not signal a
    // process id that was already collected and may belong to another process.
    child = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("A new process of the benchmark failed");
    }
}

bool AnsweringProcess::IsAnswering() {
    return std::getenv(AnswerPipeVariable) != nullptr;
}

void AnsweringProcess::Answer(const std::string& line) {
    WriteLine(PipeOf(AnswerPipeVariable), line, "This process could not answer the one that started it");
}

std::string AnsweringProcess::ReadOrder() {
    std::string line;
    if (!ReadLine(PipeOf(OrderPipeVariable), line)) {
        throw std::runtime_error("The process that started this one went away");
    }
    return line;
}

} // namespace Orvane::Benchmarks
