#pragma once

#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace Orvane::Benchmarks {

// A new process of this program that runs one benchmark that only such a process registers, and talks with the one
// that started it in lines: orders to it, answers from it. What it prints goes nowhere.
class AnsweringProcess {
public:
    using Variables = std::vector<std::pair<std::string, std::string>>;

    // Runs the benchmark of that name, with these variables of the environment set.
    explicit AnsweringProcess(const std::string& benchmark, const Variables& variables = {});
    AnsweringProcess(const AnsweringProcess&) = delete;
    AnsweringProcess& operator=(const AnsweringProcess&) = delete;
    // Kills the process if it has not finished.
    ~AnsweringProcess();

    void Tell(const std::string& line);
    // Waits for the process's next answer.
    std::string ReadAnswer();
    // Waits for the process to end, which it must do of itself and without a failure.
    void Finish();

    // In the new process: whether this is one, so that it registers the benchmarks that only it runs.
    static bool IsAnswering();
    static void Answer(const std::string& line);
    // Waits for the next order.
    static std::string ReadOrder();

private:
    pid_t child = 0;
    int orders = -1;
    int answers = -1;
};

} // namespace Orvane::Benchmarks
