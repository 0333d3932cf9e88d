#pragma once

namespace testsupport {

// Heap allocations the process has made so far. A benchmark that calls this links the counting global
// operator new in its place, so a measured loop can be shown to allocate nothing.
long long AllocationCount();

}  // namespace testsupport
