#pragma once

namespace Orvane {

// Starts the program over, once, with the C library's heap on the kernel's large pages, where the kernel gives those
// only to memory that asks for them. A frame reaches into tens of megabytes of heap, and what the driver does between
// two frames leaves little of it in the caches: with small pages most reads from beyond them also miss the address
// translations. Returns where the program goes on as it is: the heap asks already, the kernel gives large pages to
// all memory or to none, the program runs under valgrind (a new start would leave it), or the start failed.
void StartOverWithLargeHeapPages(char** argv);

} // namespace Orvane
