/*
 * Reads the process's own time, allocations, memory, threads and descriptors, and prints figures
 * as rows of a table with a verdict on each target. The global operator new is replaced here to
 * feed AllocationCount, so the whole program that links this allocates through malloc.
 */
#include "support/figures.hpp"

#include "base/clock.hpp"
#include "base/format.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// One counter for each thread, so background work does not show in the caller's figure and no
// atomic is needed.
thread_local std::uint64_t allocations = 0;
}

// malloc may answer null to a request for 0 bytes, which would look like exhausted memory, so at
// least 1 byte is asked for.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace quarne::bench {
namespace {

void Report(std::string_view figure, double measured, std::string_view relation, double target, std::string_view unit,
            bool met) {
    const auto row = base::Format("{0,-72} {1,14} {2,16}  {3}", figure, base::Format("{0:0.###} {1}", measured, unit),
                                  base::Format("{0} {1:0.###} {2}", relation, target, unit), met ? "met" : "MISSED");
    std::puts(row.c_str());
    std::fflush(stdout);
}

}  // namespace

void ReportAtMost(std::string_view figure, double measured, double target, std::string_view unit) {
    // A NaN, such as Percentile gives for no samples, fails this comparison and is printed as
    // MISSED.
    Report(figure, measured, "<=", target, unit, measured <= target);
}

void ReportAtLeast(std::string_view figure, double measured, double target, std::string_view unit) {
    Report(figure, measured, ">=", target, unit, measured >= target);
}

double MillisecondsOf(const std::function<void()>& work) {
    const double start = base::MonotonicSeconds();
    work();
    return (base::MonotonicSeconds() - start) * 1000;
}

double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty())
        return std::nan("");
    std::ranges::sort(samples);
    // Takes the nearest rank without interpolating: 0.5 of 5 samples gives 2.5, rounded up to rank
    // 3, hence index 2. The clamp keeps a fraction of 0 at the first sample.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

std::uint64_t AllocationCount() {
    return allocations;
}

double ResidentMebibytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double HeapInUseMebibytes() {
#if defined(__GLIBC__)
    const auto heap = mallinfo2();
    // glibc counts blocks that it maps one by one apart from those in its arenas, so both are
    // added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
#else
    return 0;
#endif
}

namespace {
int EntriesOf(const char* folder) {
    const auto entries = std::filesystem::directory_iterator(folder);
    return static_cast<int>(std::distance(begin(entries), end(entries)));
}
}  // namespace

int ThreadCount() {
    return EntriesOf("/proc/self/task");
}

int FileDescriptorCount() {
    return EntriesOf("/proc/self/fd");
}

}  // namespace quarne::bench
