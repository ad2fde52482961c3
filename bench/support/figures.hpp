#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace quarne::bench {

/// Print one row of the table: what was measured, its target and whether the target is met.
void ReportAtMost(std::string_view figure, double measured, double target, std::string_view unit);
void ReportAtLeast(std::string_view figure, double measured, double target, std::string_view unit);

double MillisecondsOf(const std::function<void()>& work);

/// The sample below which `fraction` of all samples lie: 0.5 is the median, 1 the worst.
double Percentile(std::vector<double> samples, double fraction);

/// How often the calling thread has used operator new.
std::uint64_t AllocationCount();

double ResidentMebibytes();
/// What the program's heap holds in blocks it has not freed: unlike the resident memory, this leaves out the pages
/// that the allocator keeps for later.
double HeapInUseMebibytes();
int ThreadCount();
int FileDescriptorCount();

}  // namespace quarne::bench
